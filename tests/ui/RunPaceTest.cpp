// A run you can watch: its speed, one generation at a time, and the chart of
// its populations, through the window.
#include "tests/ui/FormFixture.h"
#include "tests/CpuTime.h"
#include "tests/RandomPicture.h"

#include "life/LifeRun.h"
#include "life/PopulationChartWindow.h"

#include <QActionGroup>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

// Adds the Speed menu and the one-generation action, found by name, seeds every test with the same
// random picture, and starts runs with no practical limit whose pause callback fires on a timer.
class RunPaceTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        Speed1 = Find<QMenu>("Speed1");
        Step1 = Find<QAction>("Step1");
        // Each test starts from RandomPicture(320, 240, 9), so the chart test can replay the same
        // picture with LifeRun.
        Seed();
    }
    void Seed() { Picture().CopyRect(0, 0, RandomPicture(320, 240, 9), {0, 0, 320, 240}); }
    void ChooseSpeed(int rate)
    {
        // Rate 0 picks SpeedMax and any other rate picks SpeedTo followed by the rate, e.g. 10
        // gives SpeedTo10.
        const QString name = rate == 0 ? QString("SpeedMax") : QString("SpeedTo%1").arg(rate);
        Find<QAction>(name.toUtf8().constData())->trigger();
    }

    // Start with no limit to speak of; `during` runs every `everyMs` in the
    // pauses (a timer of 0 would keep a waiting run busy itself).
    void RunFor(std::function<void()> during, int everyMs = 0)
    {
        // A limit of 0 falls back to the default, so each test ends the run itself.
        Edit2->setText("0");
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, during);
        timer.start(everyMs);
        Execute("LifeStart");
    }

    QMenu* Speed1 = nullptr;
    QAction* Step1 = nullptr;
};

TEST_F(RunPaceTest, TheRunMenuHoldsSpeedOneGenerationAndTheChart)
{
    QList<QString> names;
    // Submenus are listed by their menu's objectName, so Speed1 appears under the same name as the
    // plain actions.
    for (QAction* item : Find<QMenu>("R1")->actions())
        names << (item->menu() ? item->menu()->objectName() : item->objectName());
    ASSERT_GE(names.size(), 5);
    EXPECT_EQ(names.mid(0, 5), (QList<QString>{"Start1", "Break1", "Speed1", "Step1", "Chart1"}));
    EXPECT_EQ(Speed1->title(), "速度(&V)");
    QStringList captions;
    for (QAction* item : Speed1->actions()) {
        captions << item->text();
        EXPECT_TRUE(item->isCheckable());
        EXPECT_TRUE(item->actionGroup() != nullptr && item->actionGroup()->isExclusive());
    }
    EXPECT_EQ(captions, (QStringList{"最大", "1000 世代/秒", "100 世代/秒", "30 世代/秒", "10 世代/秒", "1 世代/秒"}));
    // The first item, the maximum speed, is checked at start.
    EXPECT_TRUE(Speed1->actions().front()->isChecked());
    EXPECT_EQ(Step1->text(), "1世代進める(&G)");
    EXPECT_EQ(Step1->shortcut(), QKeySequence("Ctrl+G"));
    EXPECT_EQ(Find<QAction>("Chart1")->text(), "個体数グラフ(&P)");
}

TEST_F(RunPaceTest, OneGenerationFollowsStartsLockAndTheSpeedStaysOpenDuringARun)
{
    bool stepDuring = true, speedDuring = false;
    RunFor([&] {
        stepDuring = Step1->isEnabled();
        // Both the submenu and an item inside it must stay enabled while the run goes on.
        speedDuring = Speed1->menuAction()->isEnabled() && Speed1->actions().back()->isEnabled();
        Execute("LifeBreak");
    });
    EXPECT_FALSE(stepDuring);
    EXPECT_TRUE(speedDuring);
    EXPECT_TRUE(Step1->isEnabled());
}

TEST_F(RunPaceTest, OneGenerationIsARunWithALimitOfOne)
{
    // A second window runs Start with a limit of 1 from the same picture and generation; it serves
    // as the reference for the Ctrl+G step.
    TForm1 reference;
    reference.show();
    Raster& other = PictureOf(reference);
    other = Picture();
    SetGeneration(41);
    reference.CommandsForTests().Run.SetGeneration(41);

    QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
    FindControl<QLineEdit>(reference, "Edit2")->setText("1");
    reference.ExecuteForTests("LifeStart");

    // Picture, count and all five readout panels must match the reference: one step equals a run
    // limited to 1.
    EXPECT_TRUE(Picture() == other);
    EXPECT_EQ(Generation(), 42);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Panel(StatusBar2, i), FindControl<TStatusBar>(reference, "StatusBar2")->PanelText(i)) << i;
    // The lock was applied and released; one undo step.
    EXPECT_TRUE(Start1->isEnabled());
    EXPECT_FALSE(Break1->isEnabled());
    // One undo takes the count back to 41, so the whole step is a single undo step.
    Find<QAction>("Undo1")->trigger();
    EXPECT_EQ(Generation(), 41);
}

TEST_F(RunPaceTest, TenAGenerationsSecondMakesTwentyInTwoSecondsAndIdlesBetween)
{
    ChooseSpeed(10);
    QElapsedTimer clock;
    double cpuAtStart = 0;
    RunFor([&] {
        // The clock and the CPU baseline start at the first pause, after the run has begun, so
        // setup time is left out.
        if (!clock.isValid()) {
            clock.start();
            cpuAtStart = ProcessCpuSeconds();
        }
        if (clock.elapsed() >= 2000) Execute("LifeBreak");
    }, 50);
    const double cpu = ProcessCpuSeconds() - cpuAtStart;
    EXPECT_NEAR(Generation(), 20, 2);
    // Under 0.6 s of CPU in 2 s of wall time shows the waits idle rather than spin.
    EXPECT_LT(cpu, 0.6) << "busy between generations";
}

TEST_F(RunPaceTest, TheSpeedMayChangeDuringARun)
{
    ChooseSpeed(1);
    QElapsedTimer clock;
    clock.start();
    RunFor([&] {
        if (Generation() == 1) ChooseSpeed(0); // as fast as it goes from the next generation on
        if (Generation() == 200) Execute("LifeBreak");
    });
    EXPECT_EQ(Generation(), 200);
    EXPECT_LT(clock.elapsed(), 5000); // one wait of a second at most, then no more
}

TEST_F(RunPaceTest, BreakAndCloseEndAWaitAtOnce)
{
    ChooseSpeed(1);
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "Break");
        QElapsedTimer clock;
        SetGeneration(0);
        bool asked = false;
        // Sent while the run waits for its second generation.
        QTimer::singleShot(300, [&] {
            asked = true;
            if (close) form->close();
            else Execute("LifeBreak");
        });
        clock.start();
        Edit2->setText("0");
        Execute("LifeStart");
        EXPECT_TRUE(asked);
        EXPECT_EQ(Generation(), 1);
        // Under 900 ms shows the wait was cut short instead of running out its full second.
        EXPECT_LT(clock.elapsed(), 900);
    }
}

TEST_F(RunPaceTest, TheChartHoldsTheCountsOfEveryGenerationOfTheRun)
{
    Raster copy = Picture();
    // Replays the same picture with LifeRun at thresholds of 128 to get the expected count after
    // each step.
    LifeRun reference(copy, 320, 240, 1, Thresholds{128, 128, 128});
    Edit2->setText("25");
    Execute("LifeStart");
    const PopulationHistory& history = form->CommandsForTests().Run.Populations();
    // An exact history keeps one bucket per generation: 25 buckets, bucket g - 1 starting at
    // generation g and holding the count after that step.
    ASSERT_TRUE(history.Exact());
    ASSERT_EQ(history.Buckets().size(), 25u);
    for (int g = 1; g <= 25; ++g) {
        const PopulationBucket& bucket = history.Buckets()[g - 1];
        EXPECT_EQ(bucket.First, g);
        EXPECT_EQ(bucket.AtFirst, reference.Step()) << g;
    }
    // The window shows the same history; a fill starts a new one.
    Find<QAction>("Chart1")->trigger();
    PopulationChartWindow* chart = form->CommandsForTests().Run.Chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), "個体数グラフ");
    Execute("ImageClear");
    // history refers into the run itself, so the clear shows through it.
    EXPECT_TRUE(history.Empty());
}
