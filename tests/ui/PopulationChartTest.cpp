// The window "個体数グラフ": what it draws from the history of a run, how often,
// its CSV and PNG, its memory over a long run, and where it opens.
#include "life/ChartStyle.h"
#include "life/LifeRun.h"
#include "life/PopulationChartWindow.h"
#include "tests/RandomPicture.h"
#include "tests/TempFolder.h"
#include "tests/ui/FormFixture.h"

#include <QAccessible>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QElapsedTimer>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScreen>
#include <QTest>

#include <fstream>
#include <iterator>

class PopulationChartTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // A main window with room beside it on the offscreen screen.
        const QRect screen = form->screen()->availableGeometry();
        // The main window takes half the available width and two thirds of the height, 10 pixels
        // in from the corner, which leaves the right half free for the chart to open beside it.
        form->setGeometry(screen.left() + 10, screen.top() + 10, screen.width() / 2, screen.height() * 2 / 3);
        // Pending events are processed so that the new geometry is applied before the chart window
        // is created.
        Application()->ProcessMessages();
        // The chart is given the fixture's history, which is declared before it and so outlives
        // it, together with the form; the last test still expects the chart to have no parent
        // widget.
        chart = std::make_unique<PopulationChartWindow>(history, form.get());
    }
    void TearDown() override
    {
        // The chart is destroyed first, while the form it was given still exists.
        chart.reset();
        FormTest::TearDown();
    }

    // The counts of a real run, generation 1 onwards, as the run control gives them.
    std::vector<Population> RunCounts(int generations)
    {
        // The fixed arguments make the same picture on every run, so the counts can be reproduced.
        Raster picture = RandomPicture(64, 48, 21);
        LifeRun run(picture, 64, 48, 1, {128, 100, 160});
        std::vector<Population> counts;
        // Each Step gives the counts after one generation, so element i belongs to generation i +
        // 1.
        for (int g = 0; g < generations; ++g) counts.push_back(run.Step());
        return counts;
    }

    static std::string ReadFile(const std::string& name)
    {
        // Binary mode reads the bytes as written, with no newline translation, so the CSV can be
        // compared exactly.
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    PopulationHistory history;
    std::unique_ptr<PopulationChartWindow> chart;
};

TEST_F(PopulationChartTest, SeriesAreTheCountsOfEachGenerationInThePanelsOrder)
{
    const std::vector<Population> counts = RunCounts(40);
    for (std::size_t i = 0; i < counts.size(); ++i) history.Record(std::int64_t(i) + 1, counts[i]);
    chart->show();
    chart->Refresh();

    const auto& styles = ChartSeries();
    // The four series follow the order of the ChartSeries styles: each takes its caption, its pen
    // colour built from the style's red, green and blue parts, and, for its y values, the
    // Population field that the style's member pointer selects.
    for (std::size_t s = 0; s < 4; ++s) {
        SCOPED_TRACE(styles[s].Name);
        QLineSeries* series = chart->Series()[s];
        EXPECT_EQ(series->name().toStdString(), styles[s].Caption);
        EXPECT_EQ(series->pen().color(), QColor(RedOf(styles[s].Colour), GreenOf(styles[s].Colour), BlueOf(styles[s].Colour)));
        const QList<QPointF> points = series->points();
        ASSERT_EQ(points.size(), qsizetype(counts.size()));
        for (std::size_t g = 0; g < counts.size(); ++g) {
            EXPECT_EQ(points[qsizetype(g)].x(), double(g + 1));
            EXPECT_EQ(points[qsizetype(g)].y(), double(counts[g].*styles[s].Field)) << "generation " << g + 1;
        }
    }
    EXPECT_EQ(chart->Series()[0]->name(), "生存");
    // With only 40 generations the bands' upper series stay empty, because no generations need
    // merging.
    for (QAreaSeries* band : chart->Bands()) EXPECT_EQ(band->upperSeries()->count(), 0) << "every generation drawn as it is";
    EXPECT_TRUE(chart->Chart()->legend()->isVisible());
}

TEST_F(PopulationChartTest, CurvesOnTopOfEachOtherStayDistinguishable)
{
    std::set<std::pair<qreal, QList<qreal>>> looks;
    for (QLineSeries* series : chart->Series()) {
        const QPen pen = series->pen();
        // The key is the pen width plus the dash pattern, empty for a solid line, so a set of size
        // 4 means no two series share both.
        looks.insert({pen.widthF(), pen.style() == Qt::SolidLine ? QList<qreal>{} : pen.dashPattern()});
    }
    EXPECT_EQ(looks.size(), 4u) << "each series its own width or dashes";
}

TEST_F(PopulationChartTest, AxesAreTitledInJapaneseWithThousandsSeparators)
{
    // Generation 0 to 12,000 with constant counts, so the axis ranges and labels must reach 12,000
    // and 30,000 and print them with commas.
    for (std::int64_t g = 0; g <= 12'000; ++g) history.Record(g, {30'000, 10'000, 12'000, 8'000});
    chart->show();
    chart->Refresh();
    EXPECT_EQ(chart->GenerationAxis()->titleText(), "世代");
    EXPECT_EQ(chart->PopulationAxis()->titleText(), "生存セル数");
    EXPECT_TRUE(chart->GenerationAxis()->categoriesLabels().contains("10,000")) << chart->GenerationAxis()->categoriesLabels().join(' ').toStdString();
    EXPECT_TRUE(chart->PopulationAxis()->categoriesLabels().contains("30,000")) << chart->PopulationAxis()->categoriesLabels().join(' ').toStdString();
    EXPECT_GE(chart->PopulationAxis()->max(), 30'000);
    EXPECT_LE(chart->GenerationAxis()->min(), 0);
    EXPECT_GE(chart->GenerationAxis()->max(), 12'000);
}

TEST_F(PopulationChartTest, DrawsNoMoreOftenThanTheScreenShowsAndOnlyWhatChanged)
{
    chart->show();
    Application()->ProcessMessages();
    int redraws = 0;
    // Each pointsReplaced on the first series counts as one redraw.
    QObject::connect(chart->Series()[0], &QXYSeries::pointsReplaced, [&] { ++redraws; });

    // A fast run: a generation, a refresh and a turn of the message loop, thousands of times.
    QElapsedTimer clock;
    clock.start();
    for (std::int64_t g = 1; g <= 3'000; ++g) {
        history.Record(g, {int(g % 97) * 3, int(g % 97), int(g % 97), int(g % 97)});
        chart->Refresh();
        Application()->ProcessMessages();
    }
    // The frame length comes from the screen's refresh rate, falling back to 60 Hz when the
    // reported rate is 1 or less; at 60 Hz this is about 16.7 ms.
    const double frameMs = 1000.0 / (chart->screen()->refreshRate() > 1 ? chart->screen()->refreshRate() : 60.0);
    // One point a pixel column, at the column's middle generation.
    const double column = 4'000.0 / chart->width() * 2;
    auto lastDrawn = [&] {
        const QList<QPointF> points = chart->Series()[0]->points();
        return points.isEmpty() ? -1.0 : points.back().x();
    };
    // Waits up to 2 s for a draw that includes the final generations, since the last draw may be
    // held back until its frame ends.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastDrawn() > 3'000.0 - column; }, 2'000))
        << "the last generations are drawn once their frame is over: " << lastDrawn();
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(redraws, 1);
    // At most one redraw per elapsed frame plus 2: for example, 500 ms at 60 Hz allows 32.
    EXPECT_LE(redraws, int(double(elapsed) / frameMs) + 2) << elapsed << " ms";

    // Once the plot has taken the last labels' width, nothing changes and nothing is drawn.
    auto drawsOnRefresh = [&] {
        const int before = redraws;
        chart->Refresh();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !chart->DrawingPending(); }, 5'000));
        return redraws != before;
    };
    // Up to three refreshes may still draw while the axis labels settle their width; the loop
    // stops at the first refresh that draws nothing.
    for (int i = 0; i < 3 && drawsOnRefresh(); ++i) {
    }
    const int drawn = redraws;
    EXPECT_FALSE(drawsOnRefresh()) << "nothing changed, nothing drawn";

    // Closed, it draws nothing; the history goes on and reopening shows all of it.
    chart->close();
    // While the window is closed, 1,000 more generations are recorded and each is refreshed, but
    // none may be drawn.
    for (std::int64_t g = 3'001; g <= 4'000; ++g) {
        history.Record(g, {3, 1, 1, 1});
        chart->Refresh();
    }
    // Two frames plus 20 ms gives any draw that was wrongly scheduled time to happen.
    QTest::qWait(int(2 * frameMs) + 20);
    EXPECT_EQ(redraws, drawn);
    chart->show();
    Application()->ProcessMessages();
    // Showing the window again draws at least once, and the points then span generation 1 to
    // 4,000, each end within a column.
    EXPECT_GE(redraws, drawn + 1);
    EXPECT_NEAR(chart->Series()[0]->points().back().x(), 4'000.0, column);
    EXPECT_NEAR(chart->Series()[0]->points().front().x(), 1.0, column);
}

TEST_F(PopulationChartTest, AMillionGenerationsKeepTheHistoryAndTheSeriesBounded)
{
    chart->show();
    for (std::int64_t g = 0; g < 1'000'000; ++g) {
        history.Record(g, {int(g % 1000) * 3, int(g % 1000), int(g % 1000), int(g % 1000)});
        // Refreshing only every 100,000 generations leaves most of the history to be merged at the
        // final draw.
        if (g % 100'000 == 0) chart->Refresh();
    }
    // DrawNow draws at once instead of waiting for a frame, so the checks below see the whole run.
    chart->DrawNow();
    EXPECT_LE(history.MemoryBytes(), history.MemoryBound());
    EXPECT_LE(history.MemoryBound(), 512u * 1024);
    // The series stay bounded by the window: at most one point per pixel column, plus one.
    for (QLineSeries* series : chart->Series()) EXPECT_LE(series->count(), chart->width() + 1) << "a point a pixel column";
    EXPECT_GT(chart->Series()[1]->points().back().x(), 999'999.0 - 1'000'000.0 / chart->width() * 2);
    // The second count cycles through 0 to 999 and so has a mean of 499.5; each column averages
    // many whole cycles, so it stays within 100 of that.
    for (const QPointF& p : chart->Series()[1]->points()) ASSERT_NEAR(p.y(), 499.5, 100) << "the means of the columns";
    // With merged columns the second band's upper series is filled, holding each column's largest
    // value, while its lower series holds the smallest.
    QAreaSeries* red = chart->Bands()[1];
    ASSERT_GT(red->upperSeries()->count(), 0);
    for (QLegendMarker* marker : chart->Chart()->legend()->markers())
        EXPECT_EQ(marker->isVisible(), marker->series()->type() == QAbstractSeries::SeriesTypeLine) << "the legend names the lines";
    double most = 0, least = 1e9;
    for (const QPointF& p : red->upperSeries()->points()) most = std::max(most, p.y());
    for (const QPointF& p : red->lowerSeries()->points()) least = std::min(least, p.y());
    // The exact 999 and 0 show that merging keeps the extremes rather than averaging them away.
    EXPECT_EQ(most, 999.0) << "the extremes survive the merging";
    EXPECT_EQ(least, 0.0);
    EXPECT_LE(red->upperSeries()->count(), chart->width() + 1);
}

TEST_F(PopulationChartTest, SavesItsDataAsCsvAndTheChartAsPngThroughTheFileDialogs)
{
    history.Record(0, {6, 1, 2, 3});
    history.Record(1, {1200, 400, 400, 400});
    chart->show();
    TempFolder folder;
    // Queued answers for the save dialog: the CSV path, the PNG path, then nullopt for the cancel
    // further on.
    dialogs->SaveNames = {folder.File("counts.csv"), folder.File("chart.png"), std::nullopt};
    FindControl<QAction>(*chart, "PopulationSaveCsv")->trigger();
    FindControl<QAction>(*chart, "PopulationSavePng")->trigger();
    ASSERT_EQ(dialogs->SaveRequests.size(), 2u);
    EXPECT_EQ(dialogs->SaveRequests[0].DefaultExt, "csv");
    EXPECT_EQ(dialogs->SaveRequests[1].DefaultExt, "png");
    // A header line followed by one line per recorded generation, in recording order.
    EXPECT_EQ(ReadFile(folder.File("counts.csv")), "generation,total,red,green,blue\n0,6,1,2,3\n1,1200,400,400,400\n");
    const QImage png(QString::fromStdString(folder.File("chart.png")), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_GE(png.width(), 300);
    EXPECT_TRUE(dialogs->Messages.empty());

    // Cancelled: nothing written. A name that cannot be made: the error box, the old file kept.
    FindControl<QAction>(*chart, "PopulationSaveCsv")->trigger();
    EXPECT_EQ(dialogs->SaveRequests.size(), 3u);
    // An existing folder's path cannot be written as a file, so the save fails and shows exactly
    // one error box.
    dialogs->SaveNames = {folder.Path().string()};
    FindControl<QAction>(*chart, "PopulationSaveCsv")->trigger();
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->Messages[0].Caption, "Pixolen");
    EXPECT_EQ(dialogs->Messages[0].Icon, MessageIcon::Error);
}

TEST_F(PopulationChartTest, IsATopLevelWindowBesideTheMainWindow)
{
    chart->show();
    Application()->ProcessMessages();
    EXPECT_TRUE(chart->isWindow());
    EXPECT_EQ(chart->parentWidget(), nullptr);
    EXPECT_EQ(chart->windowTitle(), "個体数グラフ");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(chart.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    // The chart's frame must not overlap the main window's frame, yet must stay within the
    // available screen area.
    EXPECT_FALSE(chart->frameGeometry().intersects(form->frameGeometry()))
        << "chart " << chart->frameGeometry().x() << "," << chart->frameGeometry().y() << " main "
        << form->frameGeometry().width();
    EXPECT_TRUE(form->screen()->availableGeometry().contains(chart->frameGeometry()));
    // Without WA_QuitOnClose, closing the chart does not end the application.
    EXPECT_FALSE(chart->testAttribute(Qt::WA_QuitOnClose));
}
