// The wiring of the window in one place: each subsystem's commands built with
// just the controls and editor-state fields they may touch, each control's
// events wired straight to the commands that handle them, and the few
// handlers that combine several subsystems.
#include "app/Unit1.h"

#include "io/ClipboardCommands.h"
#include "io/Diagnostics.h"
#include "io/FileCommands.h"
#include "io/HelpCommands.h"
#include "life/RunControl.h"
#include "platform/Application.h"
#include "platform/ListBox.h"
#include "raster/AreaCommands.h"
#include "raster/FillCommands.h"
#include "raster/HistoryCommands.h"
#include "tools/PaletteCommands.h"
#include "tools/PenCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

void TForm1::CreateCommands()
{
    area_ = std::make_unique<AreaCommands>(AreaControls{
        .ListBox1 = ListBox1, .Edit6 = Edit6, .Edit7 = Edit7, .ComboBox1 = ComboBox1, .Image1 = Image1,
        .nStretch = nStretch, .BaseWidth = BaseWidth, .BaseHeight = BaseHeight});
    run_ = std::make_unique<RunControl>(RunControls{
        .Edit2 = Edit2, .Edit3 = Edit3, .Edit4 = Edit4, .Edit5 = Edit5,
        .TrackBar1 = TrackBar1, .TrackBar2 = TrackBar2, .TrackBar3 = TrackBar3,
        .ListBox1 = ListBox1, .Edit6 = Edit6, .Edit7 = Edit7, .Button2 = Button2, .ComboBox1 = ComboBox1,
        .Button8 = Button8, .Edit9 = Edit9, .UpDown1 = UpDown1,
        .SpeedButton1 = SpeedButton1, .SpeedButton2 = SpeedButton2, .SpeedButton3 = SpeedButton3,
        .New1 = New1, .Open1 = Open1, .Save1 = Save1, .SaveAs1 = SaveAs1, .MenuEdit1 = MenuEdit1,
        .Undo1 = Undo1, .Redo1 = Redo1, .Start1 = Start1, .Break1 = Break1, .Step1 = Step1,
        .ToolButton6 = ToolButton6, .ToolButton11 = ToolButton11,
        .Image1 = Image1, .StatusBar2 = StatusBar2, .StopRequest = StopRequest, .nStretch = nStretch,
        .StartAfterThisRun = [this] {
            QTimer::singleShot(0, this, [this] {
                if (isVisible()) LifeStart.Execute();
            });
        },
        .MainWindow = this});
    fills_ = std::make_unique<FillCommands>(FillControls{
        .Image1 = Image1, .Generation = *run_, .PenColor = PenColor, .BackColor = BackColor, .nStretch = nStretch});
    pen_ = std::make_unique<PenCommands>(PenControls{
        .Image1 = Image1, .StatusBar1 = StatusBar1, .Edit9 = Edit9, .penimage = penimage, .backimage = backimage,
        .PenColor = PenColor, .BackColor = BackColor, .PenSize = PenSize, .nStretch = nStretch});
    palette_ = std::make_unique<PaletteCommands>(PaletteControls{
        .pallete = pallete, .penimage = penimage, .StatusBar1 = StatusBar1, .PenColor = PenColor, .PenSize = PenSize});
    files_ = std::make_unique<FileCommands>(FileControls{.Image1 = Image1, .StatusBar1 = StatusBar1, .Open1 = Open1});
    clipboard_ = std::make_unique<ClipboardCommands>(ClipboardControls{
        .Image1 = Image1, .Edit6 = Edit6, .Edit7 = Edit7,
        .ReplacePicture = [this](Raster pasted) { history_->ReplacePicture(std::move(pasted)); }});
    help_ = std::make_unique<HelpCommands>(HelpControls{.AboutBox = AboutBox, .MainWindow = this});
    diagnostics_ = std::make_unique<Diagnostics>(DiagnosticsControls{.Image1 = Image1, .pallete = pallete});
    history_ = std::make_unique<HistoryCommands>(HistoryControls{
        .Image1 = Image1, .Undo1 = Undo1, .Redo1 = Redo1, .ComboBox1 = ComboBox1, .Edit6 = Edit6, .Edit7 = Edit7,
        .Generation = *run_, .nStretch = nStretch});
}

std::function<void()> TForm1::AsStep(std::function<void()> handler, bool keepsArea)
{
    const StepKeeps keeps = keepsArea ? StepKeeps::PictureAndArea : StepKeeps::Picture;
    return [this, handler = std::move(handler), keeps] { history_->Record(handler, keeps); };
}

namespace {

// A control's event runs its handler on the commands that hold it, through
// the error report as the message loop does.
template <class Commands>
auto Handler(Commands* commands, void (Commands::*handler)())
{
    return [commands, handler] { Dispatch([&] { (commands->*handler)(); }); };
}

} // namespace

void TForm1::ConnectEvents()
{
    AreaCommands* area = area_.get();
    connect(ComboBox1, &QComboBox::currentTextChanged, this, Handler(area, &AreaCommands::ComboBox1Change));
    // The list box runs its handlers through the error report itself.
    auto* list = static_cast<TListBox*>(ListBox1);
    list->OnClick = [area] { area->ListBox1Click(); };
    list->OnDblClick = [area] { area->ListBox1DblClick(); };
    connect(Button2, &QPushButton::clicked, this, [this] { ImageResize.Execute(); });
    connect(Button8, &QPushButton::clicked, this, [this] { ImageZoom.Execute(); });

    RunControl* run = run_.get();
    connect(TrackBar1, &QSlider::valueChanged, this, Handler(run, &RunControl::TrackBar1Change));
    connect(TrackBar2, &QSlider::valueChanged, this, Handler(run, &RunControl::TrackBar2Change));
    connect(TrackBar3, &QSlider::valueChanged, this, Handler(run, &RunControl::TrackBar3Change));
    connect(Edit3, &QLineEdit::textChanged, this, Handler(run, &RunControl::Edit3Change));
    connect(Edit4, &QLineEdit::textChanged, this, Handler(run, &RunControl::Edit4Change));
    connect(Edit5, &QLineEdit::textChanged, this, Handler(run, &RunControl::Edit5Change));

    PenCommands* pen = pen_.get();
    connect(Edit9, &QLineEdit::textChanged, this, Handler(pen, &PenCommands::Edit9Change));
    connect(SpeedButton1, &QToolButton::clicked, this, Handler(pen, &PenCommands::SpeedButton1Click));
    connect(SpeedButton2, &QToolButton::clicked, this, Handler(pen, &PenCommands::SpeedButton2Click));
    connect(SpeedButton3, &QToolButton::clicked, this, Handler(pen, &PenCommands::SpeedButton3Click));
    // The picture controls run their handlers through the error report themselves.
    penimage->OnDblClick = [pen] { pen->penimageDblClick(); };
    backimage->OnDblClick = [pen] { pen->backimageDblClick(); };
    // A stroke, press to release, is one undo step.
    HistoryCommands* history = history_.get();
    Image1->OnMouseDown = [pen, history](MouseButton b, ShiftState s, int x, int y) {
        history->BeginStroke();
        pen->Image1MouseDown(b, s, x, y);
    };
    Image1->OnMouseMove = [pen](ShiftState s, int x, int y) { pen->Image1MouseMove(s, x, y); };
    Image1->OnMouseUp = [pen, history](MouseButton b, ShiftState s, int x, int y) {
        pen->Image1MouseUp(b, s, x, y);
        history->EndStroke();
    };

    PaletteCommands* palette = palette_.get();
    pallete->OnMouseDown = [palette](MouseButton b, ShiftState s, int x, int y) {
        palette->palleteMouseDown(b, s, x, y);
    };
    pallete->OnMouseMove = [palette](ShiftState s, int x, int y) { palette->palleteMouseMove(s, x, y); };
}

WindowCommands TForm1::CommandsForTests()
{
    return {*area_, *fills_, *run_, *pen_, *palette_, *files_, *clipboard_, *help_, *diagnostics_, *history_};
}

// A new picture is a new name, then a cleared area, with nothing to undo.
void TForm1::FileNewExecute()
{
    if (!ChangesSavedOrDiscarded()) return;
    files_->FileNewExecute();
    fills_->ImageClearExecute();
    history_->StartNewHistory();
}

// The file named on the command line opens as Open opens it, once the window is up.
void TForm1::OpenAfterStartUp(const std::string& name)
{
    QTimer::singleShot(0, this, [this, name] {
        Dispatch([&] {
            if (files_->OpenFileNamed(name)) history_->StartNewHistory();
        });
    });
}

// A pasted picture is a new picture, at generation 0.
void TForm1::ImagePasteExecute()
{
    if (!clipboard_->ImagePasteExecute()) return;
    run_->ResetGeneration();
    // A run's area and work picture belong to the picture it started on; the
    // run ends after this pause and leaves the pasted picture as it is.
    if (run_->Running()) run_->LifeBreakExecute();
}

void TForm1::FileExitExecute() { close(); }

void TForm1::dragEnterEvent(QDragEnterEvent* event) { files_->dragEnterEvent(event); }

void TForm1::dropEvent(QDropEvent* event)
{
    const std::string name = files_->TakeDroppedFile(event);
    if (!name.empty()) Dispatch([&] { FormDropFile(name); });
}
