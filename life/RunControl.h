#pragma once
// The Start and Break commands, the run lock, the threshold controls, and the
// generation with the five read-outs of StatusBar2, which nothing else writes.
// Built by the main window with the controls and the editor-state fields a
// run may touch.
#include "platform/Image.h"
#include "platform/StatusBar.h"
#include "platform/UpDown.h"
#include "raster/GenerationCounter.h"

#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;

struct RunControls {
    // The limit and the thresholds
    QLineEdit *Edit2, *Edit3, *Edit4, *Edit5;
    QSlider *TrackBar1, *TrackBar2, *TrackBar3;
    // What else the run lock holds still
    QListWidget* ListBox1;
    QLineEdit *Edit6, *Edit7;
    QPushButton* Button2;
    QComboBox* ComboBox1;
    QPushButton* Button8;
    QLineEdit* Edit9;
    TUpDown* UpDown1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QAction *New1, *Open1, *Save1, *SaveAs1;
    QMenu* MenuEdit1;
    QAction *Undo1, *Redo1; // only disabled: the history enables them once the run's step has ended
    QAction *Start1, *Break1;
    QToolButton *ToolButton6, *ToolButton11;
    // The picture and the read-outs
    TImage* Image1;
    TStatusBar* StatusBar2;
    bool& StopRequest;
    const int& nStretch;
    // Runs Start again once the message loop has the window back, unless it closed.
    std::function<void()> StartAfterThisRun;
};

class RunControl : public GenerationCounter, private RunControls {
public:
    explicit RunControl(const RunControls& controls) : RunControls(controls) {}

    // The read-outs' bare labels, before any generation is counted.
    void ShowReadoutLabels();
    int CurrentGeneration() const override { return Generation; }
    void SetGeneration(int count) override;

    void ApplyRunLock(bool locked);
    void LifeStartExecute();
    void LifeBreakExecute();
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    bool Running() const { return running_; }

private:
    Raster& Picture() { return Image1->Picture(); }
    int AreaWidth() const { return Image1->width(); }
    int AreaHeight() const { return Image1->height(); }
    void ShowGenerationText();

    int Generation = 0; // generations computed since the last reset
    bool running_ = false;
    bool startAfterRun_ = false; // a Start that came in the pause where Break ended the run
};
