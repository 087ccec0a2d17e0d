// The Start and Break commands, the run lock, and the threshold controls.
#include "life/RunControl.h"

#include "life/LifeRun.h"
#include "life/PopulationChartWindow.h"
#include "platform/Application.h"
#include "base/StrConv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <utility>

namespace {

constexpr int DefaultLimit = 100000;

std::string TextOf(const QLineEdit* box) { return box->text().toStdString(); }

} // namespace

RunControl::RunControl(const RunControls& controls) : RunControls(controls) {}

RunControl::~RunControl() = default;

void RunControl::ShowReadoutLabels()
{
    const char* labels[5] = {"世代:", "生存:", "赤:", "緑:", "青:"};
    for (int i = 0; i < 5; ++i) StatusBar2->SetPanelText(i, labels[i]);
}

void RunControl::ShowGenerationText()
{
    StatusBar2->SetPanelText(0, FormatInt("世代:%6d ", Generation));
}

void RunControl::SetGeneration(int count)
{
    Generation = count;
    ShowGenerationText();
    // A new picture starts a new chart; a count set back by undo starts one
    // at the next generation recorded.
    if (count == 0) {
        populations_.Reset();
        if (chart_) chart_->Refresh();
    }
}

void RunControl::ShowPopulations(const Population& counts)
{
    StatusBar2->SetPanelText(1, FormatInt("生存:%6d ", counts.Total));
    StatusBar2->SetPanelText(2, FormatInt("赤:%6d ", counts.Red));
    StatusBar2->SetPanelText(3, FormatInt("緑:%6d ", counts.Green));
    StatusBar2->SetPanelText(4, FormatInt("青:%6d ", counts.Blue));
    populations_.Record(Generation, counts);
    if (chart_) chart_->Refresh();
}

void RunControl::LifeChartExecute()
{
    if (!chart_) chart_ = std::make_unique<PopulationChartWindow>(populations_, MainWindow);
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

void RunControl::ApplyRunLock(bool locked)
{
    // The settings of a run, the area and the cell size; Start and Break swap.
    auto settings = [this](bool enabled) {
        Edit2->setEnabled(enabled);
        for (QSlider* s : {TrackBar1, TrackBar2, TrackBar3}) s->setEnabled(enabled);
        for (QLineEdit* e : {Edit3, Edit4, Edit5}) e->setEnabled(enabled);
        ListBox1->setEnabled(enabled);
        Edit6->setEnabled(enabled);
        Edit7->setEnabled(enabled);
        Button2->setEnabled(enabled);
        ComboBox1->setEnabled(enabled);
        Button8->setEnabled(enabled);
        Edit9->setEnabled(enabled);
        UpDown1->setEnabled(enabled);
        for (QToolButton* b : {SpeedButton2, SpeedButton1, SpeedButton3}) b->setEnabled(enabled);
        for (QAction* item : {New1, Open1, Save1, SaveAs1}) item->setEnabled(enabled);
        MenuEdit1->menuAction()->setEnabled(enabled);
        Start1->setEnabled(enabled);
        Step1->setEnabled(enabled);
    };
    if (locked) {
        for (QAction* item : {Undo1, Redo1}) item->setEnabled(false);
        ToolButton6->setEnabled(false);
        ToolButton11->setEnabled(true);
        settings(false);
        Break1->setEnabled(true);
    } else {
        settings(true);
        ToolButton6->setEnabled(true);
        Break1->setEnabled(false);
        ToolButton11->setEnabled(false);
    }
}

void RunControl::LifeStartExecute()
{
    Run(StrToIntDef(TextOf(Edit2), 0));
}

void RunControl::LifeStepExecute()
{
    Run(1);
}

void RunControl::Run(int limit)
{
    if (running_) {
        // No second run inside this one; but a Start let through after a
        // Break in the same pause comes back once this run has ended.
        if (StopRequest && Start1->isEnabled()) startAfterRun_ = true;
        return;
    }
    // Read before locking, so a box that holds no integer leaves nothing locked.
    const Thresholds thresholds{StrToInt(TextOf(Edit3)), StrToInt(TextOf(Edit4)), StrToInt(TextOf(Edit5))};
    StopRequest = false; // a Break after the last run must not cut this one short
    ApplyRunLock(true);
    running_ = true;
    struct EndOfRun { // also when the run cannot be made (no memory for it)
        bool& running;
        ~EndOfRun() { running = false; }
    } endOfRun{running_};

    const int W = AreaWidth(), H = AreaHeight();
    const int n = nStretch;
    Raster& picture = Picture();
    const int pictureWidth = picture.Width(), pictureHeight = picture.Height();
    LifeRun run(picture, W, H, n, thresholds); // the frame and the work picture
    if (limit < 1) limit = DefaultLimit;

    pace_.Start();
    for (int done = 0; done < limit; ++done) {
        const Population counts = run.Step(); // computes and shows
        ++Generation;
        ShowGenerationText();
        ShowPopulations(counts);
        if (n == 1) Image1->repaint();
        else Image1->update();
        Application()->ProcessMessages();
        // The last generation is not waited after: the run is over.
        if (!StopRequest && done + 1 < limit) pace_.WaitForNextGeneration();
        if (StopRequest) {
            StopRequest = false;
            break;
        }
        // A paste in the pause may have replaced the picture; the run's area
        // and work picture no longer fit it, so the run ends here.
        if (Picture().Width() != pictureWidth || Picture().Height() != pictureHeight) break;
    }
    if (ToolButton11->isEnabled()) ApplyRunLock(false); // an end by the limit releases the lock as Break does
    if (std::exchange(startAfterRun_, false)) StartAfterThisRun();
}

void RunControl::LifeBreakExecute()
{
    StopRequest = true;
    ApplyRunLock(false);
    pace_.Wake();
}

namespace {

void SliderToBox(const QSlider* slider, QLineEdit* box)
{
    box->setText(QString::fromStdString(IntToStr(slider->value())));
}

void BoxToSlider(const QLineEdit* box, QSlider* slider)
{
    slider->setValue(StrToIntDef(TextOf(box), 0)); // clamped; a change writes back into the box
}

} // namespace

void RunControl::TrackBar1Change() { SliderToBox(TrackBar1, Edit3); }
void RunControl::TrackBar2Change() { SliderToBox(TrackBar2, Edit4); }
void RunControl::TrackBar3Change() { SliderToBox(TrackBar3, Edit5); }
void RunControl::Edit3Change() { BoxToSlider(Edit3, TrackBar1); }
void RunControl::Edit4Change() { BoxToSlider(Edit4, TrackBar2); }
void RunControl::Edit5Change() { BoxToSlider(Edit5, TrackBar3); }
