#pragma once
// Undo and redo: the window side of the picture's history. The window records
// each change as one step around the command that makes it; this class keeps
// the history, gives back the picture with the generation (and, for the steps
// that change them, the cell size and the area), enables the two menu items,
// and tells whether the picture differs from what was last opened or saved.
#include "platform/Image.h"
#include "raster/GenerationCounter.h"
#include "raster/PictureHistory.h"

#include <cstdint>
#include <functional>

class QAction;
class QComboBox;
class QLineEdit;

struct HistoryControls {
    TImage* Image1; // holds the picture; the area is its size
    QAction *Undo1, *Redo1;
    QComboBox* ComboBox1;
    QLineEdit *Edit6, *Edit7;
    GenerationCounter& Generation;
    int& nStretch;
};

// What a step gives back besides the picture and the generation.
enum class StepKeeps { Picture, PictureAndArea };

class HistoryCommands : private HistoryControls {
public:
    explicit HistoryCommands(const HistoryControls& controls);

    // One step around `change`: what it draws into the picture, the generation
    // before and after, and with PictureAndArea the cell size and the area.
    // A step begun inside another one (a fill during a run) joins it.
    void Record(const std::function<void()>& change, StepKeeps keeps = StepKeeps::Picture);
    // The whole picture replaced (a paste): the old one is kept by move, not copied.
    void ReplacePicture(Raster replacement);
    // A pen stroke: one step from the press to the release.
    void BeginStroke();
    void EndStroke();

    void EditUndoExecute();
    void EditRedoExecute();

    // New and Open: nothing before can be taken back, and the picture is as saved.
    void StartNewHistory();
    void MarkSaved();
    bool Modified() const { return history_.Revision() != savedRevision_; }

    const PictureHistory& History() const { return history_; }

private:
    Raster& Picture() { return Image1->Picture(); }
    StepState Now(StepKeeps keeps) const;
    void GiveBack(const StepState& state);
    void ShowWhatCanBeDone();

    PictureHistory history_;
    std::uint64_t savedRevision_ = 0;
    bool strokeOpen_ = false;
};
