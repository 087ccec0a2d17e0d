// Undo and redo of the picture, with the generation and the area.
#include "raster/HistoryCommands.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

HistoryCommands::HistoryCommands(const HistoryControls& controls)
    : HistoryControls(controls), savedRevision_(history_.Revision())
{
    ShowWhatCanBeDone();
}

StepState HistoryCommands::Now(StepKeeps keeps) const
{
    StepState state;
    state.Generation = Generation.CurrentGeneration();
    if (keeps == StepKeeps::PictureAndArea) {
        state.CellSize = nStretch;
        state.AreaWidth = Image1->width();
        state.AreaHeight = Image1->height();
    }
    return state;
}

void HistoryCommands::Record(const std::function<void()>& change, StepKeeps keeps)
{
    history_.BeginStep(Picture(), Now(keeps));
    ShowWhatCanBeDone();
    // Ended also when the change fails part-way: what it drew can be taken back.
    struct EndOfStep {
        HistoryCommands& self;
        StepKeeps keeps;
        ~EndOfStep()
        {
            self.history_.EndStep(self.Now(keeps));
            self.ShowWhatCanBeDone();
        }
    } end{*this, keeps};
    change();
}

void HistoryCommands::ReplacePicture(Raster replacement)
{
    history_.ReplacePicture(Picture(), std::move(replacement));
    Image1->update();
}

void HistoryCommands::BeginStroke()
{
    // A release that never came (it went to a message box) ends the last stroke here.
    if (strokeOpen_) EndStroke();
    history_.BeginStep(Picture(), Now(StepKeeps::Picture));
    strokeOpen_ = true;
    ShowWhatCanBeDone();
}

void HistoryCommands::EndStroke()
{
    if (!strokeOpen_) return;
    strokeOpen_ = false;
    history_.EndStep(Now(StepKeeps::Picture));
    ShowWhatCanBeDone();
}

void HistoryCommands::GiveBack(const StepState& state)
{
    // A step that kept the count leaves its read-out as it stands.
    if (state.Generation != Generation.CurrentGeneration()) Generation.SetGeneration(int(state.Generation));
    if (state.CellSize > 0) {
        nStretch = state.CellSize;
        // The drop-down shows the cell size; its change refills the presets for it.
        ComboBox1->setCurrentText(QString::number(state.CellSize));
        Edit6->setText(QString::number(state.AreaWidth / state.CellSize));
        Edit7->setText(QString::number(state.AreaHeight / state.CellSize));
        Image1->resize(state.AreaWidth, state.AreaHeight);
    }
    Image1->update();
}

void HistoryCommands::EditUndoExecute()
{
    if (const auto state = history_.Undo(Picture())) GiveBack(*state);
    ShowWhatCanBeDone();
}

void HistoryCommands::EditRedoExecute()
{
    if (const auto state = history_.Redo(Picture())) GiveBack(*state);
    ShowWhatCanBeDone();
}

void HistoryCommands::StartNewHistory()
{
    strokeOpen_ = false;
    history_.Clear();
    MarkSaved();
}

void HistoryCommands::MarkSaved()
{
    savedRevision_ = history_.Revision();
    ShowWhatCanBeDone();
}

void HistoryCommands::ShowWhatCanBeDone()
{
    Undo1->setEnabled(history_.CanUndo());
    Redo1->setEnabled(history_.CanRedo());
}
