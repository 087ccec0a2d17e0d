// The main window's construction, start-up defaults and shutdown.
#include "app/Unit1.h"

#include "io/ClipboardCommands.h"
#include "io/Diagnostics.h"
#include "io/FileCommands.h"
#include "io/HelpCommands.h"
#include "life/RunControl.h"
#include "raster/AreaCommands.h"
#include "raster/FillCommands.h"
#include "raster/HistoryCommands.h"
#include "tools/PaletteCommands.h"
#include "tools/PenCommands.h"

#include "platform/Application.h"
#include "base/Paths.h"
#include "base/StrConv.h"
#include "platform/DigitsOnly.h"
#include "platform/WindowFrame.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QToolButton>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QScrollArea>


QWidget* CreateClientArea(QWidget* parent);

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("Form1");
    setWindowTitle("Pixolen");
    QFont font;
    font.setFamilies({"ＭＳ Ｐゴシック", "MS PGothic", "Noto Sans CJK JP"});
    font.setPixelSize(12);
    setFont(font);
    PlaceByOuterGeometry(this, QRect(209, 101, 416, 513)); // frame and caption included
    setAcceptDrops(true); // a dropped file opens as Open does

    ClientArea = CreateClientArea(this);
    setCentralWidget(ClientArea);
    CreateCommandTable();
    CreateMenus();
    CreateToolBars();
    CreatePages();
    CreateDrawingArea();
    CreateCommands();
    ConnectEvents();
    FollowClientAreaSize();
    // The client area gets its final size from the window's layout.
    ClientArea->resize(width(), height() - MainMenu1->sizeHint().height());
    LayOutClientArea();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    ToolButton11->setEnabled(false);
    Break1->setEnabled(false);
    area_->FillPresetList(7);
    Application()->HelpFile = ExtractFilePath(Application()->ExeName()) + "Pixolen.hlp";
    files_->FileNewExecute(); // the default name, shown
    // The limit and threshold boxes take digits only, as typed; pasted text goes in as it is.
    for (QLineEdit* box : {Edit2, Edit3, Edit4, Edit5}) AcceptTypedDigitsOnly(box);
    // The run control counts from generation 0 from its construction on.
    TakeMargins();
    FitScrollBox();
    Image1->move(0, 0);
    nStretch = StrToIntDef(ComboBox1->currentText().toStdString(), 0);
    palette_->DrawPalette();
    PenColor = clWhite;
    BackColor = clBlack;
    // The first use of the drawing surface's picture: this clear creates the
    // 4000 x 3000 Raster.
    fills_->ImageClearExecute();
    run_->ShowReadoutLabels();
    {
        const QSignalBlocker quiet(ListBox1); // the click handler is called once, below
        ListBox1->setCurrentRow(0);
    }
    area_->ListBox1Click();
    BaseWidth = Image1->width();
    BaseHeight = Image1->height();
    area_->ImageResizeExecute(); // the area: the size fields times the cell size
    pen_->DrawSwatches();
}

void TForm1::FormClose()
{
    StopRequest = true;
    run_->WakeWaitingRun();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Dispatch([this] { FormResize(); });
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // The up-down puts its position into the pen size field when first shown.
    Dispatch([this] {
        UpDown1->SetPosition(UpDown1->Position());
        pen_->Edit9Change();
    });
}

namespace {

// The character a key types: its text, but for Ctrl with a letter the control
// character it stands for, which not every platform puts into the text.
QString TypedCharacter(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return QString(QChar(char16_t(event->key() - Qt::Key_A + 1)));
    return event->text();
}

} // namespace

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Only characters typed while the window itself has the focus; keys that a
    // focused control left unused come here too and are not ours. The window's
    // own focus child counts whether or not the window is active. Enter,
    // Backspace, Esc and Ctrl with a letter type characters too.
    // A menu item's shortcut belongs to its command, also while the item is
    // disabled (nothing to undo, a run holding it): it types no character.
    for (const QAction* item : ShortcutItems())
        for (const QKeySequence& keys : item->shortcuts())
            if (keys == QKeySequence(event->keyCombination())) return;
    const QWidget* focus = focusWidget();
    const QString key = TypedCharacter(event);
    if (!key.isEmpty() && (focus == nullptr || focus == this)) {
        Dispatch([&] { diagnostics_->FormKeyPress(key); });
        return;
    }
    QMainWindow::keyPressEvent(event);
}
