#pragma once
// The Start and Break commands, the run lock, the threshold controls, and the
// generation with the five read-outs of StatusBar2, which nothing else writes.
// Built by the main window with the controls and the editor-state fields a
// run may touch.
#include "platform/Image.h"
#include "platform/StatusBar.h"
#include "platform/UpDown.h"
#include "life/PopulationHistory.h"
#include "life/RunPace.h"
#include "raster/GenerationCounter.h"

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;
class QToolButton;
class PopulationChartWindow;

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
    QAction *Start1, *Break1, *Step1;
    QToolButton *ToolButton6, *ToolButton11;
    // The picture and the read-outs
    TImage* Image1;
    TStatusBar* StatusBar2;
    bool& StopRequest;
    const int& nStretch;
    // Runs Start again once the message loop has the window back, unless it closed.
    std::function<void()> StartAfterThisRun;
    QWidget* MainWindow; // the population chart opens beside it
};

class RunControl : public GenerationCounter, private RunControls {
public:
    explicit RunControl(const RunControls& controls);
    ~RunControl();

    // The read-outs' bare labels, before any generation is counted.
    void ShowReadoutLabels();
    int CurrentGeneration() const override { return Generation; }
    void SetGeneration(int count) override;

    void ApplyRunLock(bool locked);
    void LifeStartExecute();
    void LifeBreakExecute();
    void LifeStepExecute(); // one generation, as Start with a limit of 1
    void LifeChartExecute(); // opens the population chart
    // 0: as fast as the engine goes; takes effect at the next generation.
    void SetGenerationsPerSecond(int rate) { pace_.SetGenerationsPerSecond(rate); }
    // A close sets the stop request; a run waiting for its next generation
    // sees it at once.
    void WakeWaitingRun() { pace_.Wake(); }
    const PopulationHistory& Populations() const { return populations_; }
    PopulationChartWindow* Chart() const { return chart_.get(); } // null until first opened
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
    void Run(int limit);
    void ShowPopulations(const Population& counts);

    int Generation = 0; // generations computed since the last reset
    bool running_ = false;
    bool startAfterRun_ = false; // a Start that came in the pause where Break ended the run
    RunPace pace_;
    // The counts since the generation was last set to 0, kept while the chart is closed.
    PopulationHistory populations_;
    std::unique_ptr<PopulationChartWindow> chart_;
};
