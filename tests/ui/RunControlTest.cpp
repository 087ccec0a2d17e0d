// Start, Break, the run lock and the threshold controls through the window.
#include "tests/ui/FormFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// Adds to FormTest a way to start a run with a generation limit and a callback in its pauses, and
// a snapshot of the run lock's controls to compare with the pattern expected while running or
// idle.
class RunControlTest : public FormTest {
protected:
    // Runs Start with `during` called in the pauses between generations.
    void Run(const char* limit, std::function<void()> during = nullptr)
    {
        // Edit2 holds the generation limit read by LifeStart; the tests also pass zero, empty,
        // negative and oversized text here.
        Edit2->setText(limit);
        // The timer lives only for this call; at interval 0 it fires whenever the event loop runs,
        // and the tests rely on that loop running in the pauses between generations, before
        // Execute returns.
        QTimer timer;
        if (during) {
            QObject::connect(&timer, &QTimer::timeout, during);
            timer.start(0);
        }
        // Execute returns only once the run has ended, so with a limit of 0 the callback must end
        // it itself, by a Break or by closing the window.
        Execute("LifeStart");
    }

    // Every control of the run lock with whether it is enabled.
    std::vector<std::pair<std::string, bool>> LockState() const
    {
        std::vector<std::pair<std::string, bool>> state;
        // The order here must match Expected's, because the tests compare the two vectors whole;
        // reordering either side fails every comparison.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ToolButton6, Edit2, ToolButton11, TrackBar1, TrackBar2, TrackBar3,
                 Edit3, Edit4, Edit5, ListBox1, Edit6, Edit7, Button2,
                 ComboBox1, Button8, Edit9, UpDown1, SpeedButton2, SpeedButton1,
                 SpeedButton3})
            state.emplace_back(w->objectName().toStdString(), w->isEnabled());
        for (QAction* a : {New1, Open1, Save1, SaveAs1})
            state.emplace_back(a->objectName().toStdString(), a->isEnabled());
        // MenuEdit1 is a menu, so its state is read from the action that shows it in the menu bar.
        state.emplace_back("MenuEdit1", MenuEdit1->menuAction()->isEnabled());
        for (QAction* a : {Start1, Break1}) state.emplace_back(a->objectName().toStdString(), a->isEnabled());
        return state;
    }

    // Builds the lock pattern in LockState's order: with running true everything is disabled
    // except ToolButton11 and Break1, and with running false every flag is reversed.
    static std::vector<std::pair<std::string, bool>> Expected(bool running)
    {
        std::vector<std::pair<std::string, bool>> state;
        for (const char* name : {"ToolButton6", "Edit2"}) state.emplace_back(name, !running);
        state.emplace_back("ToolButton11", running);
        for (const char* name : {"TrackBar1", "TrackBar2", "TrackBar3", "Edit3", "Edit4", "Edit5", "ListBox1", "Edit6",
                                 "Edit7", "Button2", "ComboBox1", "Button8", "Edit9", "UpDown1", "SpeedButton2",
                                 "SpeedButton1", "SpeedButton3", "New1", "Open1", "Save1", "SaveAs1", "MenuEdit1"})
            state.emplace_back(name, !running);
        state.emplace_back("Start1", !running);
        state.emplace_back("Break1", running);
        return state;
    }
};

TEST_F(RunControlTest, TheLockIsAppliedDuringARunAndReleasedByBreak)
{
    std::vector<std::pair<std::string, bool>> during;
    bool outsideTheLock = false;
    Run("0", [&] {
        during = LockState();
        // These controls lie outside the lock and must stay enabled while the run goes on.
        outsideTheLock = ToolButton12->isEnabled() && ToolButton7->isEnabled() &&
                         ToolButton8->isEnabled() && Exit1->isEnabled() && Dump1->isEnabled() &&
                         pallete->isEnabled() && Image1->isEnabled();
        // Breaking in the first pause ends the run after its first generation, which the count of
        // 1 below checks.
        Execute("LifeBreak");
    });
    EXPECT_EQ(during, Expected(true));
    EXPECT_TRUE(outsideTheLock);
    EXPECT_EQ(LockState(), Expected(false));
    EXPECT_EQ(Generation(), 1);
    EXPECT_FALSE(State().StopRequest);
}

TEST_F(RunControlTest, LimitsRunExactlyOrFallBackTo100000)
{
    Run("5");
    EXPECT_EQ(Generation(), 5);
    EXPECT_EQ(LockState(), Expected(false)); // the end by the limit releases the lock
    // The count carries over from the first run, so the panel shows the total, 5 + 5 = 10, and not
    // this run's 5.
    Run("5");
    // The number is right-aligned in six characters and followed by a space, as the 3 in the
    // readout test shows.
    EXPECT_EQ(StatusBar2->PanelText(0), "世代:    10 ");

    // The test only proves that each of these limits lets the run get past 12, so Break at 12 ends
    // it.
    for (const char* limit : {"0", "", "-3", "99999999999"}) {
        // Reset so each case counts from 0 and not from the previous case's 12.
        SetGeneration(0);
        Run(limit, [&] {
            if (Generation() == 12) Execute("LifeBreak");
        });
        EXPECT_EQ(Generation(), 12) << limit;
    }
}

TEST_F(RunControlTest, ReadoutsShowTheGenerationAndThePopulations)
{
    // A green blinker, value 200: three cells alive in green only.
    Raster& p = Picture();
    // Rects exclude their right and bottom edges, so each one fills a single pixel: x 10 to 12 on
    // row 10, a horizontal blinker.
    for (int x = 10; x <= 12; ++x) p.FillRect({x, 10, x + 1, 11}, RGB(0, 200, 0));
    Run("3");
    EXPECT_EQ(StatusBar2->PanelText(0), "世代:     3 ");
    // Only the green channel holds live cells, so red and blue read 0 and the total equals green's
    // 3.
    EXPECT_EQ(StatusBar2->PanelText(1), "生存:     3 ");
    EXPECT_EQ(StatusBar2->PanelText(2), "赤:     0 ");
    EXPECT_EQ(StatusBar2->PanelText(3), "緑:     3 ");
    EXPECT_EQ(StatusBar2->PanelText(4), "青:     0 ");
    // After an odd number of generations the blinker stands upright.
    EXPECT_EQ(p.Pixel(11, 9), RGB(0, 200, 0));
    EXPECT_EQ(p.Pixel(11, 11), RGB(0, 200, 0));
    // The old left end at (10, 10) is dead and black.
    EXPECT_EQ(p.Pixel(10, 10), 0u);
}

TEST_F(RunControlTest, ThresholdsAt255LeaveEveryCellBlack)
{
    // The random command fills the area first, so the all-black result cannot come from an already
    // black picture.
    Execute("ImageCRandom");
    // With all three thresholds at 255 no cell survives a single generation.
    for (QLineEdit* box : {Edit3, Edit4, Edit5}) box->setText("255");
    Run("1");
    EXPECT_EQ(StatusBar2->PanelText(1), "生存:     0 ");
    // Checks the whole 320 by 240 area; ASSERT stops at the first pixel that is not black.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(Picture().Pixel(x, y), 0u);
}

TEST_F(RunControlTest, AThresholdThatIsNoIntegerReportsAndLocksNothing)
{
    // The slider already sits at 0, so nothing writes the box back and it stays empty; the run
    // then reads a non-integer.
    Edit3->setText("");
    EXPECT_EQ(Edit3->text(), ""); // the slider is already at 0
    // All white, so any frame drawn would show at (0, 0).
    Picture().FillRect({0, 0, 320, 240}, clWhite);
    Run("5");
    // Exactly one error dialog appears and the run never starts: the lock stays released and no
    // generation is counted.
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->Messages[0].Caption, "Pixolen");
    EXPECT_EQ(dialogs->Messages[0].Text, "'' は整数ではありません.");
    EXPECT_EQ(dialogs->Messages[0].Icon, MessageIcon::Error);
    EXPECT_EQ(LockState(), Expected(false));
    EXPECT_EQ(Generation(), 0);
    EXPECT_EQ(Picture().Pixel(0, 0), clWhite); // no frame drawn
}

TEST_F(RunControlTest, ABreakAfterTheRunDoesNotCutTheNextOneShort)
{
    Run("2");
    // This Break comes after the run has ended, so it leaves StopRequest set with nothing to stop.
    Execute("LifeBreak");
    EXPECT_TRUE(State().StopRequest);
    // The new Start clears that stale request, so all 4 generations run: 2 + 4 = 6.
    Run("4");
    EXPECT_EQ(Generation(), 6);
    EXPECT_FALSE(State().StopRequest);
}

TEST_F(RunControlTest, ClearDuringARunRestartsTheCount)
{
    std::vector<std::string> seen;
    Run("0", [&] {
        seen.push_back(StatusBar2->PanelText(0));
        // ToolButton12 stays enabled outside the lock; clicking it at generation 3 resets the
        // count, so the next pause shows 1 and not 4.
        if (Generation() == 3) QTest::mouseClick(ToolButton12, Qt::LeftButton);
        if (seen.size() == 5) Execute("LifeBreak");
    });
    EXPECT_EQ(seen[2], "世代:     3 ");
    EXPECT_EQ(seen[3], "世代:     1 ");
}

TEST_F(RunControlTest, StartInsideARunStartsNoSecondRun)
{
    int pauses = 0;
    Run("3", [&] {
        ++pauses;
        // A nested Start in a pause must start nothing; otherwise the count would pass the limit
        // of 3.
        Execute("LifeStart");
    });
    EXPECT_EQ(Generation(), 3);
    // There is at least one pause per generation, so the nested Start was attempted each time.
    EXPECT_GE(pauses, 3);
}

// Break and Start clicked in the same pause: the run ends after the generation
// shown, and the Start, enabled by the Break, runs once afterwards.
TEST_F(RunControlTest, AStartAfterABreakInOnePauseRunsOnceTheRunHasEnded)
{
    Run("5", [&] {
        // Acts once: once ToolButton11 is disabled, later pauses skip.
        if (Generation() != 2 || !ToolButton11->isEnabled()) return;
        QTest::mouseClick(ToolButton11, Qt::LeftButton);
        // The Break has re-enabled ToolButton6, so this click is accepted, but its run waits until
        // the message loop runs after the current run.
        QTest::mouseClick(ToolButton6, Qt::LeftButton);
    });
    EXPECT_EQ(Generation(), 2);
    EXPECT_EQ(LockState(), Expected(false));
    Application()->ProcessMessages(); // the message loop takes the Start up
    // The queued Start runs its full limit of 5 from generation 2: 2 + 5 = 7.
    EXPECT_EQ(Generation(), 7);
    EXPECT_EQ(LockState(), Expected(false));
    Application()->ProcessMessages();
    EXPECT_EQ(Generation(), 7); // once
}

TEST_F(RunControlTest, APasteThatChangesThePictureSizeEndsTheRun)
{
    Run("0", [&] {
        if (Generation() == 2) {
            // Swapping in a 200 by 150 picture and area mid-run ends the run after generation 2
            // and releases the lock.
            Image1->SetPicture(Raster(200, 150));
            SetAreaSize(200, 150);
        }
    });
    EXPECT_EQ(Generation(), 2);
    EXPECT_EQ(LockState(), Expected(false));
}

TEST_F(RunControlTest, ClosingTheWindowEndsTheRunWithoutAnError)
{
    Run("0", [&] {
        // Closing the window ends the run in the same pause, with no error dialog.
        if (Generation() == 2) form->close();
    });
    EXPECT_EQ(Generation(), 2);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs->Messages.empty());
}

TEST_F(RunControlTest, SlidersAndBoxesFollowEachOther)
{
    Edit3->setText("300");
    // 300 is above the slider's top of 255, so the box is written back as 255.
    EXPECT_EQ(Edit3->text(), "255");
    EXPECT_EQ(TrackBar1->value(), 255);
    Edit3->setText("");
    // Here the slider moves from 255 to 0, so the box is rewritten as 0, unlike the earlier test
    // where the slider was already at 0.
    EXPECT_EQ(Edit3->text(), "0");
    EXPECT_EQ(TrackBar1->value(), 0);
    // The link works both ways: moving a slider writes its box, and typing in a box moves its
    // slider.
    TrackBar2->setValue(77);
    EXPECT_EQ(Edit4->text(), "77");
    Edit5->setText("42");
    EXPECT_EQ(TrackBar3->value(), 42);
    EXPECT_EQ(Edit5->text(), "42");
}
