// The wiring of the window in one place: each subsystem's commands built with
// just the controls and editor-state fields they may touch, and every handler
// a forwarder to them or a composition of them.
#include "app/Unit1.h"

#include "io/ClipboardCommands.h"
#include "io/Diagnostics.h"
#include "io/FileCommands.h"
#include "io/HelpCommands.h"
#include "life/RunControl.h"
#include "raster/AreaCommands.h"
#include "raster/FillCommands.h"
#include "tools/PaletteCommands.h"
#include "tools/PenCommands.h"
#include "platform/Application.h"

#include <QTimer>

void TForm1::CreateCommands()
{
    area_ = std::make_unique<AreaCommands>(AreaControls{
        .ListBox1 = ListBox1, .Edit6 = Edit6, .Edit7 = Edit7, .ComboBox1 = ComboBox1, .Image1 = Image1,
        .nStretch = nStretch, .BaseWidth = BaseWidth, .BaseHeight = BaseHeight});
    fills_ = std::make_unique<FillCommands>(FillControls{
        .Image1 = Image1, .StatusBar2 = StatusBar2, .Generation = Generation, .PenColor = PenColor,
        .BackColor = BackColor, .nStretch = nStretch});
    run_ = std::make_unique<RunControl>(RunControls{
        .Edit2 = Edit2, .Edit3 = Edit3, .Edit4 = Edit4, .Edit5 = Edit5,
        .TrackBar1 = TrackBar1, .TrackBar2 = TrackBar2, .TrackBar3 = TrackBar3,
        .ListBox1 = ListBox1, .Edit6 = Edit6, .Edit7 = Edit7, .Button2 = Button2, .ComboBox1 = ComboBox1,
        .Button8 = Button8, .Edit9 = Edit9, .UpDown1 = UpDown1,
        .SpeedButton1 = SpeedButton1, .SpeedButton2 = SpeedButton2, .SpeedButton3 = SpeedButton3,
        .New1 = New1, .Open1 = Open1, .Save1 = Save1, .SaveAs1 = SaveAs1, .MenuEdit1 = MenuEdit1,
        .Start1 = Start1, .Break1 = Break1, .ToolButton6 = ToolButton6, .ToolButton11 = ToolButton11,
        .Image1 = Image1, .StatusBar2 = StatusBar2, .Generation = Generation, .StopRequest = StopRequest,
        .nStretch = nStretch, .ShowGenerationText = [this] { ShowGenerationText(); },
        .StartAfterThisRun = [this] {
            QTimer::singleShot(0, this, [this] {
                if (isVisible()) LifeStart.Execute();
            });
        }});
    pen_ = std::make_unique<PenCommands>(PenControls{
        .Image1 = Image1, .StatusBar1 = StatusBar1, .Edit9 = Edit9, .penimage = penimage, .backimage = backimage,
        .PenColor = PenColor, .BackColor = BackColor, .PenSize = PenSize, .nStretch = nStretch});
    palette_ = std::make_unique<PaletteCommands>(PaletteControls{
        .pallete = pallete, .penimage = penimage, .StatusBar1 = StatusBar1, .PenColor = PenColor, .PenSize = PenSize});
    files_ = std::make_unique<FileCommands>(
        FileControls{.Image1 = Image1, .StatusBar1 = StatusBar1, .Open1 = Open1, .FileName = FileName});
    clipboard_ = std::make_unique<ClipboardCommands>(ClipboardControls{.Image1 = Image1, .Edit6 = Edit6, .Edit7 = Edit7});
    help_ = std::make_unique<HelpCommands>(HelpControls{.AboutBox = AboutBox});
    diagnostics_ = std::make_unique<Diagnostics>(DiagnosticsControls{.Image1 = Image1, .pallete = pallete});
}

// Size, cell size and zoom
void TForm1::FillPresetList(int count) { area_->FillPresetList(count); }
void TForm1::ListBox1Click() { area_->ListBox1Click(); }
void TForm1::ListBox1DblClick() { area_->ListBox1DblClick(); }
void TForm1::ImageResizeExecute() { area_->ImageResizeExecute(); }
void TForm1::ImageZoomExecute() { area_->ImageZoomExecute(); }
void TForm1::ComboBox1Change() { area_->ComboBox1Change(); }

// Fills
void TForm1::ShowGenerationText() { fills_->ShowGenerationText(); }
void TForm1::ImageClearExecute() { fills_->ImageClearExecute(); }
void TForm1::ImageRandomExecute() { fills_->ImageRandomExecute(); }
void TForm1::ImageCRandomExecute() { fills_->ImageCRandomExecute(); }

// Run control
void TForm1::ApplyRunLock(bool locked) { run_->ApplyRunLock(locked); }
void TForm1::LifeStartExecute() { run_->LifeStartExecute(); }
void TForm1::LifeBreakExecute() { run_->LifeBreakExecute(); }
bool TForm1::Running() const { return run_->Running(); }
void TForm1::TrackBar1Change() { run_->TrackBar1Change(); }
void TForm1::TrackBar2Change() { run_->TrackBar2Change(); }
void TForm1::TrackBar3Change() { run_->TrackBar3Change(); }
void TForm1::Edit3Change() { run_->Edit3Change(); }
void TForm1::Edit4Change() { run_->Edit4Change(); }
void TForm1::Edit5Change() { run_->Edit5Change(); }

// Pen, swatches, background
void TForm1::PenStamp(int x, int y) { pen_->PenStamp(x, y); }
void TForm1::DrawSwatches() { pen_->DrawSwatches(); }
void TForm1::Image1MouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    pen_->Image1MouseDown(button, shift, x, y);
}
void TForm1::Image1MouseMove(ShiftState shift, int x, int y) { pen_->Image1MouseMove(shift, x, y); }
void TForm1::Image1MouseUp(MouseButton button, ShiftState shift, int x, int y)
{
    pen_->Image1MouseUp(button, shift, x, y);
}
void TForm1::Edit9Change() { pen_->Edit9Change(); }
void TForm1::SpeedButton1Click() { pen_->SpeedButton1Click(); }
void TForm1::SpeedButton2Click() { pen_->SpeedButton2Click(); }
void TForm1::SpeedButton3Click() { pen_->SpeedButton3Click(); }
void TForm1::penimageDblClick() { pen_->penimageDblClick(); }
void TForm1::backimageDblClick() { pen_->backimageDblClick(); }

// Palette strip
void TForm1::DrawPalette() { palette_->DrawPalette(); }
void TForm1::palleteMouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    palette_->palleteMouseDown(button, shift, x, y);
}
void TForm1::palleteMouseMove(ShiftState shift, int x, int y) { palette_->palleteMouseMove(shift, x, y); }

// Files: a new picture is a new name, then a cleared area.
void TForm1::ShowFileName() { files_->ShowFileName(); }
void TForm1::FileNewExecute()
{
    files_->FileNewExecute();
    ImageClearExecute();
}
void TForm1::FileOpenExecute() { files_->FileOpenExecute(); }
void TForm1::OpenFileNamed(const std::string& name) { files_->OpenFileNamed(name); }
void TForm1::FileSaveExecute() { files_->FileSaveExecute(); }
void TForm1::FileSaveAsExecute() { files_->FileSaveAsExecute(); }
void TForm1::FormDropFile(const std::string& name) { files_->FormDropFile(name); }
void TForm1::OpenAfterStartUp(const std::string& name)
{
    QTimer::singleShot(0, this, [this, name] { Dispatch([&] { OpenFileNamed(name); }); });
}
void TForm1::dragEnterEvent(QDragEnterEvent* event) { files_->dragEnterEvent(event); }
void TForm1::dropEvent(QDropEvent* event) { files_->dropEvent(event); }

// Clipboard and capture: a pasted picture is a new picture, at generation 0.
void TForm1::ImageCopyExecute() { clipboard_->ImageCopyExecute(); }
void TForm1::ImagePasteExecute()
{
    if (!clipboard_->ImagePasteExecute()) return;
    Generation = 0;
    ShowGenerationText();
    // A run's area and work picture belong to the picture it started on; the
    // run ends after this pause and leaves the pasted picture as it is.
    if (run_->Running()) LifeBreakExecute();
}
void TForm1::ImageHCExecute() { clipboard_->ImageHCExecute(); }

// Help, about, exit
void TForm1::HelpContentsExecute() { help_->HelpContentsExecute(); }
void TForm1::HelpIndexExecute() { help_->HelpIndexExecute(); }
void TForm1::HelpAboutExecute() { help_->HelpAboutExecute(); }
void TForm1::FileExitExecute() { close(); }

// Diagnostics
void TForm1::PaletteDumpExecute() { diagnostics_->PaletteDumpExecute(); }
void TForm1::FormKeyPress(const QString& key) { diagnostics_->FormKeyPress(key); }
