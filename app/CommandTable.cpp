// The command table and the menus and toolbars that name its actions.
#include "app/Icons.h"
#include "app/Unit1.h"
#include "io/ClipboardCommands.h"
#include "io/Diagnostics.h"
#include "io/FileCommands.h"
#include "io/HelpCommands.h"
#include "life/RunControl.h"
#include "raster/AreaCommands.h"
#include "raster/FillCommands.h"
#include "raster/HistoryCommands.h"
#include "platform/Application.h"
#include "platform/CoolBar.h"

#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

namespace {

// Builds the TAction by aggregate initialisation, so the five arguments fill its fields in their
// declared order. An image of -1 means no picture, and ImageList1 turns it into an empty icon.
TAction MakeAction(const char* name, const char* caption, const char* hint, int image, std::function<void()> handler)
{
    return {name, caption, hint, image, std::move(handler)};
}

// The standard edit commands act on whichever text field has the focus.
template <class Operation>
std::function<void()> OnFocusedEdit(Operation operation)
{
    // The lambda keeps its own copy of the operation and looks up the focus at each call, not when
    // the table is built. If nothing has the focus, or the focused widget is not a QLineEdit,
    // qobject_cast yields null and the command does nothing.
    return [operation] {
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) operation(edit);
    };
}

// The handler of the commands that `owner` will hold once the window has built
// them (the controls they work on come after the command table).
template <class Commands>
std::function<void()> On(const std::unique_ptr<Commands>& owner, void (Commands::*handler)())
{
    // Captures the unique_ptr itself by reference, not the object it holds, so the pointer is read
    // afresh at each call. The owner must be filled before the first of its commands runs, and the
    // reference lasts as long as the window that owns the unique_ptr.
    return [&owner, handler] { ((*owner).*handler)(); };
}

} // namespace

// Binds every command's handler to this window or to one of its helper objects. The menus, the
// toolbars and the picture page's buttons read captions, hints and image indexes from these
// actions, so they need this table built first.
void TForm1::CreateCommandTable()
{
    // Turns a member function of the window into a void() handler bound to this window; the File
    // commands and ImagePaste go through it.
    auto on = [this](void (TForm1::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // The first argument is also the name ExecuteForTests matches against, so it must be unique
    // among the actions.
    FileNew = MakeAction("FileNew", "新規作成(&N)", "ファイルの新規作成します", IconNew, on(&TForm1::FileNewExecute));
    FileOpen = MakeAction("FileOpen", "開く(&O)", "ファイルを開きます", IconOpen, on(&TForm1::FileOpenExecute));
    FileSave = MakeAction("FileSave", "保存(&S)", "ファイルを保存します", IconSave, on(&TForm1::FileSaveExecute));
    FileSaveAs = MakeAction("FileSaveAs", "名前を付けて保存(&A)", "名前を変えてファイルを保存します", -1,
                            on(&TForm1::FileSaveAsExecute));
    FileExit = MakeAction("FileExit", "終了(&X)", "このプログラムを終了します", IconExit, on(&TForm1::FileExitExecute));
    HelpContents = MakeAction("HelpContents", "目次(&C)", "ヘルプを表示します", IconHelp,
                              On(help_, &HelpCommands::HelpContentsExecute));
    HelpIndex = MakeAction("HelpIndex", "索引(&I)", "ヘルプインデクスを表示します", -1, On(help_, &HelpCommands::HelpIndexExecute));
    HelpAbout = MakeAction("HelpAbout", "ﾊﾞｰｼﾞｮﾝ情報(&A)", "このプログラムについて", -1, On(help_, &HelpCommands::HelpAboutExecute));
    // These three act on the focused text field, not on the picture; ImageCopy and ImagePaste are
    // the picture's clipboard commands.
    EditCut1 = MakeAction("EditCut1", "切り取り(&T)", "切り取り", IconCut, OnFocusedEdit([](QLineEdit* e) { e->cut(); }));
    EditCopy1 = MakeAction("EditCopy1", "コピー(&C)", "コピー", IconCopy, OnFocusedEdit([](QLineEdit* e) { e->copy(); }));
    EditPaste1 = MakeAction("EditPaste1", "貼り付け(&P)", "貼り付け", IconPaste, OnFocusedEdit([](QLineEdit* e) { e->paste(); }));
    EditUndo = MakeAction("EditUndo", "元に戻す(&U)", "直前の操作を取り消します", -1,
                          On(history_, &HistoryCommands::EditUndoExecute));
    EditRedo = MakeAction("EditRedo", "やり直し(&R)", "取り消した操作をやり直します", -1,
                          On(history_, &HistoryCommands::EditRedoExecute));
    ImagePaste = MakeAction("ImagePaste", "貼付(&P)", "クリップボードから貼り付けます", IconPaste,
                            AsStep(on(&TForm1::ImagePasteExecute), true));
    ImageCopy = MakeAction("ImageCopy", "ｺﾋﾟｰ(&C)", "クリップボードへコピーします", IconCopy,
                           On(clipboard_, &ClipboardCommands::ImageCopyExecute));
    ImageClear = MakeAction("ImageClear", "ｸﾘｱ(&D)", "イメージをクリアします", IconClear, AsStep(On(fills_, &FillCommands::ImageClearExecute)));
    LifeStart = MakeAction("LifeStart", "開始(&S)", "開始します", IconStart, AsStep(On(run_, &RunControl::LifeStartExecute)));
    LifeBreak = MakeAction("LifeBreak", "中断(&B)", "中断します", IconBreak, On(run_, &RunControl::LifeBreakExecute));
    LifeStep = MakeAction("LifeStep", "1世代進める(&G)", "1世代だけ進めます", -1,
                          AsStep(On(run_, &RunControl::LifeStepExecute)));
    LifeChart = MakeAction("LifeChart", "個体数グラフ(&P)", "生存セル数の推移をグラフで表示します", -1,
                           On(run_, &RunControl::LifeChartExecute));
    PaletteDump = MakeAction("PaletteDump", "ﾀﾞﾝﾌﾟ", "", -1, AsStep(On(diagnostics_, &Diagnostics::PaletteDumpExecute)));
    ImageRandom = MakeAction("ImageRandom", "ﾗﾝﾀﾞﾑ(&R)", "ランダム描画します", IconRandom,
                             AsStep(On(fills_, &FillCommands::ImageRandomExecute)));
    ImageCRandom = MakeAction("ImageCRandom", "色ﾗﾝﾀﾞﾑ(&I)", "カラーでランダム描画します", IconColorRandom,
                              AsStep(On(fills_, &FillCommands::ImageCRandomExecute)));
    ImageResize = MakeAction("ImageResize", "変更(&C)", "イメージサイズを変更します", -1,
                             On(area_, &AreaCommands::ImageResizeExecute));
    ImageHC = MakeAction("ImageHC", "ﾊｰﾄﾞｺﾋﾟｰ(&H)", "スクリーンキをイメージに貼り付けます", -1,
                         AsStep(On(clipboard_, &ClipboardCommands::ImageHCExecute)));
    Option = MakeAction("Option", "ｵﾌﾟｼｮﾝ(&O)", "オプションを設定します", -1, nullptr);
    ImageZoom = MakeAction("ImageZoom", "拡縮(&Z)", "拡大、縮小します", -1, AsStep(On(area_, &AreaCommands::ImageZoomExecute), true));

    // The standard edit commands are reached only through their shortcuts.
    struct EditShortcut { const TAction* action; QKeySequence keys; const char* name; };
    // Each entry pairs an edit command with the platform's standard key sequence for it, and with
    // the object name its shortcut action gets.
    for (const EditShortcut& e : {EditShortcut{&EditCut1, QKeySequence::Cut, "EditCut1"},
                                  EditShortcut{&EditCopy1, QKeySequence::Copy, "EditCopy1"},
                                  EditShortcut{&EditPaste1, QKeySequence::Paste, "EditPaste1"}}) {
        // Parented to the window, so Qt deletes it together with the window.
        auto* shortcut = new QAction(this);
        shortcut->setObjectName(e.name);
        shortcut->setShortcut(e.keys);
        // WindowShortcut makes the keys work only while this window is active. addAction below
        // attaches the action to the window, and a QAction's shortcut works only once the action
        // belongs to a visible widget, even though it sits in no menu.
        shortcut->setShortcutContext(Qt::WindowShortcut);
        const TAction* action = e.action;
        // The lambda copies a pointer to the window's own TAction member, so the keys run whatever
        // handler that action holds. The window is the connection's context object, so the
        // connection ends with it.
        connect(shortcut, &QAction::triggered, this, [action] { action->Execute(); });
        addAction(shortcut);
    }
}

// Searches all 27 actions that the command table makes, compares their Name with the argument, and
// runs the first match only.
void TForm1::ExecuteForTests(const QString& actionName)
{
    for (const TAction* action : {&FileNew, &FileOpen, &FileSave, &FileSaveAs, &FileExit, &HelpContents, &HelpIndex,
                                  &HelpAbout, &EditCut1, &EditCopy1, &EditPaste1, &EditUndo, &EditRedo, &ImagePaste, &ImageCopy, &ImageClear,
                                  &LifeStart, &LifeBreak, &LifeStep, &LifeChart, &PaletteDump, &ImageRandom, &ImageCRandom, &ImageResize,
                                  &ImageHC, &Option, &ImageZoom})
        if (action->Name == actionName) {
            action->Execute();
            return;
        }
    // A name that matches no action throws std::invalid_argument, and the message includes that
    // name.
    throw std::invalid_argument("no action named " + actionName.toStdString());
}

// Builds the menu bar from the actions made by CreateCommandTable. AddMenuItem's result for each
// item is kept in a member, so the shortcuts below can be set on it.
void TForm1::CreateMenus()
{
    // QMainWindow::menuBar creates the bar on its first call and returns that same bar on every
    // later call.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    // ImageList1 returns an empty QIcon for an index outside its range. Actions made with -1, such
    // as FileSaveAs, therefore show no picture.
    auto icon = [](const TAction& a) { return ImageList1(a.ImageIndex); };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* line = menu->addSeparator();
        line->setObjectName(name);
        return line;
    };

    File1 = MainMenu1->addMenu("ﾌｧｲﾙ(&F)");
    File1->setObjectName("File1");
    New1 = AddMenuItem(File1, "New1", FileNew, icon(FileNew));
    Open1 = AddMenuItem(File1, "Open1", FileOpen, icon(FileOpen));
    Save1 = AddMenuItem(File1, "Save1", FileSave, icon(FileSave));
    SaveAs1 = AddMenuItem(File1, "SaveAs1", FileSaveAs, icon(FileSaveAs));
    N1 = separator(File1, "N1");
    Exit1 = AddMenuItem(File1, "Exit1", FileExit, icon(FileExit));

    MenuEdit1 = MainMenu1->addMenu("編集(&E)");
    MenuEdit1->setObjectName("MenuEdit1");
    Undo1 = AddMenuItem(MenuEdit1, "Undo1", EditUndo, icon(EditUndo));
    Redo1 = AddMenuItem(MenuEdit1, "Redo1", EditRedo, icon(EditRedo));
    N4 = separator(MenuEdit1, "N4");
    Copy2 = AddMenuItem(MenuEdit1, "Copy2", ImageCopy, icon(ImageCopy));
    Paste2 = AddMenuItem(MenuEdit1, "Paste2", ImagePaste, icon(ImagePaste));
    N2 = separator(MenuEdit1, "N2");
    C1 = AddMenuItem(MenuEdit1, "C1", ImageClear, icon(ImageClear));
    D1 = AddMenuItem(MenuEdit1, "D1", ImageRandom, icon(ImageRandom));
    I2 = AddMenuItem(MenuEdit1, "I2", ImageCRandom, icon(ImageCRandom));

    R1 = MainMenu1->addMenu("実行(&R)");
    R1->setObjectName("R1");
    Start1 = AddMenuItem(R1, "Start1", LifeStart, icon(LifeStart));
    Break1 = AddMenuItem(R1, "Break1", LifeBreak, icon(LifeBreak));
    // addMenu appends at the end of R1, so calling this here puts the speed submenu between Break
    // and Step. It also needs R1 to exist already.
    CreateSpeedMenu();
    Step1 = AddMenuItem(R1, "Step1", LifeStep, icon(LifeStep));
    Chart1 = AddMenuItem(R1, "Chart1", LifeChart, icon(LifeChart));
    N5 = separator(R1, "N5");
    Option1 = AddMenuItem(R1, "Option1", Option, icon(Option));
    N3 = separator(R1, "N3");
    Dump1 = AddMenuItem(R1, "Dump1", PaletteDump, icon(PaletteDump));

    Help1 = MainMenu1->addMenu("ヘルプ");
    Help1->setObjectName("Help1");
    Contents1 = AddMenuItem(Help1, "Contents1", HelpContents, icon(HelpContents));
    Index1 = AddMenuItem(Help1, "Index1", HelpIndex, icon(HelpIndex));
    About1 = AddMenuItem(Help1, "About1", HelpAbout, icon(HelpAbout));

    // The shortcuts people expect; each follows its item's enabled state, so
    // the run lock holds them too.
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    Contents1->setShortcut(QKeySequence(Qt::Key_F1));
    Step1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // Each item that ShortcutItems returns gets the same window-wide context as the edit
    // shortcuts.
    for (QAction* item : ShortcutItems())
        item->setShortcutContext(Qt::WindowShortcut);
}

// The run's speed: as fast as it goes (the default), or a number of
// generations a second; not kept between starts of the program.
void TForm1::CreateSpeedMenu()
{
    Speed1 = R1->addMenu("速度(&V)");
    Speed1->setObjectName("Speed1");
    // A QActionGroup is exclusive by default, so checking one speed unchecks the others. The group
    // is a child of Speed1 and is deleted with it.
    auto* choices = new QActionGroup(Speed1);
    const std::pair<const char*, int> speeds[] = {{"最大", 0},         {"1000 世代/秒", 1000}, {"100 世代/秒", 100},
                                                  {"30 世代/秒", 30}, {"10 世代/秒", 10},     {"1 世代/秒", 1}};
    for (const auto& [caption, rate] : speeds) {
        QAction* item = Speed1->addAction(caption);
        // The object name follows the rate: 30 gives "SpeedTo30", and 0 gives "SpeedMax".
        item->setObjectName(rate == 0 ? QString("SpeedMax") : QString("SpeedTo%1").arg(rate));
        item->setCheckable(true);
        // Only the rate-0 entry starts checked.
        item->setChecked(rate == 0);
        choices->addAction(item);
        // Each item's lambda holds its own copy of the rate, while run_ is read only when the item
        // is triggered. Picking "10 世代/秒" therefore calls SetGenerationsPerSecond(10).
        connect(item, &QAction::triggered, this, [this, rate] { run_->SetGenerationsPerSecond(rate); });
    }
}

void TForm1::CreateToolBars()
{
    // The band container is a main window of its own inside the client area,
    // so Qt's toolbar floating and docking works on its two bands.
    auto* coolBar = new TCoolBar(ClientArea);
    // When the bands change, the client area is laid out again. LayOutClientArea gives the
    // container at least its size-hint height, so the container's height follows the rows its
    // bands need.
    coolBar->OnBandsChanged = [this] { LayOutClientArea(); };
    CoolBar1 = coolBar;
    CoolBar1->setObjectName("CoolBar1");
    auto icon = [](const TAction& a) { return ImageList1(a.ImageIndex); };

    ToolBar1 = new QToolBar(CoolBar1);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setWindowTitle("ToolBar1");
    // The minimum heights, 29 here and 26 for ToolBar2, are also the floor that CoolBar1DockDrop
    // uses for a bar's height after it is docked again.
    ToolBar1->setMinimumHeight(29);
    ToolBar1->setIconSize({16, 16});
    ToolBar1->setContentsMargins(4, 0, 0, 0);
    ToolButton1 = AddToolButton(ToolBar1, "ToolButton1", FileExit, icon(FileExit));
    ToolButton2 = AddToolButton(ToolBar1, "ToolButton2", FileNew, icon(FileNew));
    ToolButton3 = AddToolButton(ToolBar1, "ToolButton3", FileOpen, icon(FileOpen));
    ToolButton4 = AddToolButton(ToolBar1, "ToolButton4", FileSave, icon(FileSave));
    // addSeparator returns the separator as a QAction, which is kept under a button's name.
    ToolButton5 = ToolBar1->addSeparator();
    ToolButton5->setObjectName("ToolButton5");
    ToolButton7 = AddToolButton(ToolBar1, "ToolButton7", ImageCopy, icon(ImageCopy));
    ToolButton8 = AddToolButton(ToolBar1, "ToolButton8", ImagePaste, icon(ImagePaste));
    ToolButton9 = ToolBar1->addSeparator();
    ToolButton9->setObjectName("ToolButton9");
    ToolButton10 = AddToolButton(ToolBar1, "ToolButton10", HelpContents, icon(HelpContents));

    ToolBar2 = new QToolBar(CoolBar1);
    ToolBar2->setObjectName("ToolBar2");
    ToolBar2->setWindowTitle("ToolBar2");
    ToolBar2->setMinimumHeight(26);
    ToolBar2->setIconSize({16, 16});
    ToolButton6 = AddToolButton(ToolBar2, "ToolButton6", LifeStart, icon(LifeStart));
    ToolButton11 = AddToolButton(ToolBar2, "ToolButton11", LifeBreak, icon(LifeBreak));
    ToolButton12 = AddToolButton(ToolBar2, "ToolButton12", ImageClear, icon(ImageClear));
    ToolButton13 = AddToolButton(ToolBar2, "ToolButton13", ImageRandom, icon(ImageRandom));
    ToolButton14 = AddToolButton(ToolBar2, "ToolButton14", ImageCRandom, icon(ImageCRandom));

    // Both bars may float, but they may dock only in the container's top area. This is why, on its
    // return, a bar always lands among the two bands.
    for (QToolBar* bar : {ToolBar1, ToolBar2}) {
        bar->setMovable(true);
        bar->setFloatable(true);
        bar->setAllowedAreas(Qt::TopToolBarArea);
        CoolBar1->addToolBar(Qt::TopToolBarArea, bar);
        // Queued: the container finishes placing the dropped toolbar first.
        connect(
            bar, &QToolBar::topLevelChanged, this,
            [this, bar](bool floating) {
                // Only a bar that has come back from floating is handled. A bar that has just been
                // torn off (floating is true) is left as it is.
                if (!floating) Dispatch([&] { CoolBar1DockDrop(bar); });
            },
            Qt::QueuedConnection);
    }
    // These are the starting sizes of the two bands; their heights equal the minimums set above.
    ToolBar1->resize(205, 29);
    ToolBar2->resize(189, 26);
}
