// The SVG population chart of pixolen-life: readable axes, curves that stay
// visible on top of each other, the shortest runs, and a bounded size.
#include "cli/PopulationChart.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// open_memstream collects everything written into a growing malloc'd buffer. bytes and size are
// valid only after fclose, and the buffer must then be freed.
std::string ChartOf(int first, const std::vector<Population>& counts)
{
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&bytes, &size);
    // The first argument is the generation number of counts[0].
    WritePopulationChart(out, first, counts);
    std::fclose(out);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

// What the chart holds, read back as XML.
struct ReadChart {
    bool wellFormed = false;
    // If two polylines share a class, the later one overwrites the earlier.
    std::map<std::string, QXmlStreamAttributes> lines; // polyline per series class
    std::map<std::string, int> dots;                   // circles per series class
    int bands = 0;                                     // polygons: a count's least to most
    std::vector<std::string> texts;

    explicit ReadChart(const std::string& svg)
    {
        QXmlStreamReader xml(QByteArray::fromStdString(svg));
        std::string group;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            // When a group closes, the group name is reset. Circles outside any <g> are then
            // counted under the empty class.
            if (token == QXmlStreamReader::EndElement && xml.name() == u"g") group.clear();
            if (token != QXmlStreamReader::StartElement) continue;
            // An element with no class attribute gives an empty string here.
            const std::string cls = xml.attributes().value("class").toString().toStdString();
            if (xml.name() == u"polyline") lines[cls] = xml.attributes();
            if (xml.name() == u"g") group = cls;
            if (xml.name() == u"circle") ++dots[group];
            if (xml.name() == u"polygon") ++bands;
            // readElementText reads up to the text element's end tag, so the loop goes on after
            // the label.
            if (xml.name() == u"text") texts.push_back(xml.readElementText().toStdString());
        }
        // Any parse error stops the loop at atEnd and stays in hasError.
        wellFormed = !xml.hasError();
    }
    int PointsOf(const std::string& series) const
    {
        const QString points = lines.at(series).value("points").toString().trimmed();
        // Points are "x,y" pairs separated by single spaces. An empty attribute gives 0, because
        // splitting "" would give one empty item.
        return points.isEmpty() ? 0 : int(points.split(' ').size());
    }
};

// Each channel cycles from 0 to 499 and the total is 3 times it. For example, g = 507 gives {21,
// 7, 7, 7}.
Population CountsOf(int g) { return {3 * (g % 500), g % 500, g % 500, g % 500}; }

// The class names of the four series, in the chart's order.
const char* const SeriesNames[] = {"total", "red", "green", "blue"};

} // namespace

TEST(PopulationChartSvg, ShortRunsGiveAValidChartWithTheirPoints)
{
    // Zero generations means an empty vector, and the chart must still be valid XML with four
    // empty lines.
    for (int generations : {0, 1, 2, 12}) {
        SCOPED_TRACE(generations);
        std::vector<Population> counts;
        // Counts start at g = 7, so even the first point is not zero.
        for (int g = 0; g < generations; ++g) counts.push_back(CountsOf(g + 7));
        const ReadChart chart(ChartOf(0, counts));
        ASSERT_TRUE(chart.wellFormed);
        for (const char* name : SeriesNames) {
            ASSERT_TRUE(chart.lines.count(name)) << name;
            EXPECT_EQ(chart.PointsOf(name), generations) << name;
            EXPECT_EQ(chart.dots.count(name) ? chart.dots.at(name) : 0, generations) << name << ": each point a dot";
        }
        // A short run has no two generations sharing a pixel column, so there are no min-to-max
        // polygons.
        EXPECT_EQ(chart.bands, 0) << "every generation drawn as it is";
    }
}

TEST(PopulationChartSvg, CurvesOnTopOfEachOtherStayDistinguishable)
{
    // Every channel the same count: the four curves coincide.
    std::vector<Population> counts(50, Population{300, 100, 100, 100});
    const ReadChart chart(ChartOf(1, counts));
    std::set<std::string> looks;
    for (const char* name : SeriesNames) {
        const QXmlStreamAttributes& a = chart.lines.at(name);
        // A series' look is its stroke width plus its dash pattern. Four different looks are
        // required.
        looks.insert(a.value("stroke-width").toString().toStdString() + "/" +
                     a.value("stroke-dasharray").toString().toStdString());
    }
    EXPECT_EQ(looks.size(), 4u) << "each series its own width or dashes";
}

TEST(PopulationChartSvg, AxisLabelsHaveThousandsSeparators)
{
    std::vector<Population> counts;
    // Populations run from 10,000 to 12,499, so the population axis needs five-digit labels.
    for (int g = 0; g < 2500; ++g) counts.push_back({3 * (10000 + g), 10000 + g, 10000 + g, 10000 + g});
    const ReadChart chart(ChartOf(0, counts));
    auto has = [&](const char* label) { return std::find(chart.texts.begin(), chart.texts.end(), label) != chart.texts.end(); };
    EXPECT_TRUE(has("2,500") || has("2,000")) << "generation axis";
    EXPECT_TRUE(has("10,000")) << "population axis";
    // Four zeros in a row, such as in "10000", would mean a label without separators.
    for (const std::string& t : chart.texts) EXPECT_EQ(t.find("0000"), std::string::npos) << t;
}

TEST(PopulationChartSvg, AMillionGenerationsGiveABoundedChart)
{
    std::vector<Population> thousand, million;
    for (int g = 0; g < 1'000; ++g) thousand.push_back(CountsOf(g));
    // The counts still cycle through 0 to 499, so each pixel column spans many different values.
    for (int g = 0; g < 1'000'000; ++g) million.push_back(CountsOf(g));
    const std::string small = ChartOf(0, thousand), large = ChartOf(0, million);
    const ReadChart chart(large);
    ASSERT_TRUE(chart.wellFormed);
    // The plot area is at most 561 columns wide, which allows at most one point per column for
    // each series.
    for (const char* name : SeriesNames) EXPECT_LE(chart.PointsOf(name), 561) << "a point a pixel column";
    // When generations share a column, each series gets one polygon from its lowest to its highest
    // count.
    EXPECT_EQ(chart.bands, 4) << "each count's least and most where generations share a column";
    // A thousand and a million generations should give charts of similar size, with 4096 bytes of
    // slack.
    EXPECT_LE(large.size(), 2 * small.size() + 4096) << "no more than a chart of a thousand";
    EXPECT_LT(large.size(), 200'000u);
    // The generation axis must reach the million, written with separators.
    EXPECT_NE(std::find(chart.texts.begin(), chart.texts.end(), "1,000,000"), chart.texts.end());
}
