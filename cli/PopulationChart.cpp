/*
 * Writes populations as CSV lines, and as an 800 by 480 SVG chart drawn from a PopulationHistory.
 * The chart asks the history for columns to fit the plot's width. It scales both axes to their
 * tick values, then writes in drawing order: background, grid and tick labels, axes, bands, lines
 * with their dots, and the legend. Names, colours and dashes come from ChartSeries. Traces are
 * built in ChartSeries order, so the bands, lines and legend entries match by index.
 */
#include "cli/PopulationChart.h"

#include "life/ChartStyle.h"

#include <algorithm>
#include <string>

void WriteStatsHeader(std::FILE* out)
{
    std::fputs("generation,total,red,green,blue\n", out);
}

void WriteStatsLine(std::FILE* out, int generation, const Population& counts)
{
    std::fprintf(out, "%d,%d,%d,%d,%d\n", generation, counts.Total, counts.Red, counts.Green, counts.Blue);
}

namespace {

constexpr double ChartWidth = 800, ChartHeight = 480;
constexpr double Left = 90, Right = 150, Top = 40, Bottom = 60; // margins round the plot area
// With the margins above, the plot area is 560 by 380.
constexpr double PlotWidth = ChartWidth - Left - Right, PlotHeight = ChartHeight - Top - Bottom;
constexpr double Inset = 8; // the first and last generations keep clear of the plot's edges
// Up to this many generations each point gets a dot too, so that a run of
// one generation still shows its counts.
constexpr std::size_t MarkedPoints = 40;

std::string Hex(TColor c)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
    return text;
}

std::string StrokeOf(const SeriesStyle& s)
{
    char text[128];
    std::snprintf(text, sizeof text, "stroke=\"%s\" stroke-width=\"%g\"", Hex(s.Colour).c_str(), s.Width);
    std::string stroke = text;
    // Only a positive gap adds a dash pattern; a series with Gap 0 is drawn solid.
    if (s.Gap > 0) {
        std::snprintf(text, sizeof text, " stroke-dasharray=\"%g,%g\"", s.Dash, s.Gap);
        stroke += text;
    }
    return stroke;
}

} // namespace

void WritePopulationChart(std::FILE* out, const PopulationHistory& history)
{
    const std::vector<PopulationBucket> columns = history.Columns(std::size_t(PlotWidth));
    int top = 0;
    // The y scale is set by the largest Total among the columns' maxima.
    for (const PopulationBucket& c : columns) top = std::max(top, c.Max.Total);
    const std::vector<std::int64_t> xTicks = AxisTicks(history.FirstGeneration(), history.LastGeneration(), 8);
    const std::vector<std::int64_t> yTicks = AxisTicks(0, top, 8);
    // The axes run from the first tick to the last, so the data is placed between those tick
    // values.
    const double x0 = double(xTicks.front()), x1 = double(xTicks.back()), yMax = double(yTicks.back());
    // X maps x0 to 98 and x1 to 642, keeping the Inset clear of each edge. Y maps 0 to 420 and
    // yMax to 40, so half of yMax lands at 230.
    auto X = [&](double g) { return Left + Inset + (g - x0) / (x1 - x0) * (PlotWidth - 2 * Inset); };
    auto Y = [&](double v) { return Top + PlotHeight - v / yMax * PlotHeight; };

    std::fprintf(out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\" "
                 "font-family=\"sans-serif\" font-size=\"12\">\n"
                 "<title>Living cells per generation</title>\n"
                 "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n",
                 ChartWidth, ChartHeight, ChartWidth, ChartHeight);
    std::fprintf(out, "<text x=\"%g\" y=\"24\" text-anchor=\"middle\" font-size=\"15\">Living cells per generation</text>\n",
                 Left + PlotWidth / 2);

    // Grid and tick labels, with thousands separators.
    std::fputs("<g stroke=\"#dddddd\" stroke-width=\"1\">\n", out);
    for (std::int64_t v : yTicks)
        std::fprintf(out, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", Left, Y(double(v)), Left + PlotWidth,
                     Y(double(v)));
    std::fputs("</g>\n<g text-anchor=\"end\">\n", out);
    for (std::int64_t v : yTicks)
        std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%s</text>\n", Left - 6, Y(double(v)) + 4, WithThousands(v).c_str());
    std::fputs("</g>\n<g text-anchor=\"middle\">\n", out);
    for (std::int64_t g : xTicks)
        std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%s</text>\n", X(double(g)), Top + PlotHeight + 18,
                     WithThousands(g).c_str());
    std::fputs("</g>\n", out);

    // Axes and their titles.
    std::fprintf(out,
                 "<g stroke=\"black\" stroke-width=\"1.5\">\n"
                 "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n"
                 "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n</g>\n",
                 Left, Top, Left, Top + PlotHeight, Left, Top + PlotHeight, Left + PlotWidth, Top + PlotHeight);
    std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">generation</text>\n", Left + PlotWidth / 2,
                 ChartHeight - 16);
    std::fprintf(out, "<text x=\"18\" y=\"%.1f\" text-anchor=\"middle\" transform=\"rotate(-90 18 %.1f)\">living cells</text>\n",
                 Top + PlotHeight / 2, Top + PlotHeight / 2);

    std::vector<ChartTrace> traces;
    for (const SeriesStyle& s : ChartSeries()) traces.push_back(TraceOf(columns, s.Field));

    // Where generations were merged, each count's band from its least to its
    // most, under the lines.
    for (std::size_t i = 0; i < traces.size(); ++i) {
        const ChartTrace& t = traces[i];
        if (t.High.empty()) continue;
        std::fprintf(out, "<polygon class=\"%s-range\" fill=\"%s\" fill-opacity=\"0.22\" stroke=\"none\" points=\"",
                     ChartSeries()[i].Name, Hex(ChartSeries()[i].Colour).c_str());
        for (const ChartPoint& p : t.High) std::fprintf(out, "%.1f,%.1f ", X(p.Generation), Y(p.Value));
        for (auto p = t.Low.rbegin(); p != t.Low.rend(); ++p)
            std::fprintf(out, "%s%.1f,%.1f", p == t.Low.rbegin() ? "" : " ", X(p->Generation), Y(p->Value));
        std::fputs("\"/>\n", out);
    }

    // The total first, wide, under the channels; each channel its own dashes.
    // Dots shrink from series to series, so that equal counts show as rings.
    double radius = 5;
    for (std::size_t i = 0; i < traces.size(); ++i, radius -= 1) {
        const SeriesStyle& s = ChartSeries()[i];
        const std::vector<ChartPoint>& points = traces[i].Line;
        std::fprintf(out, "<polyline class=\"%s\" fill=\"none\" %s stroke-linejoin=\"round\" points=\"", s.Name,
                     StrokeOf(s).c_str());
        for (std::size_t j = 0; j < points.size(); ++j)
            std::fprintf(out, "%s%.1f,%.1f", j ? " " : "", X(points[j].Generation), Y(points[j].Value));
        std::fputs("\"/>\n", out);
        // Past 40 points the dots are left out and only the line is drawn.
        if (points.size() > MarkedPoints) continue;
        std::fprintf(out, "<g class=\"%s\" fill=\"%s\">\n", s.Name, Hex(s.Colour).c_str());
        for (const ChartPoint& p : points)
            std::fprintf(out, "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%g\"/>\n", X(p.Generation), Y(p.Value), radius);
        std::fputs("</g>\n", out);
    }

    // Legend, right of the plot, each line drawn as its series is.
    const double lx = Left + PlotWidth + 20;
    for (std::size_t i = 0; i < ChartSeries().size(); ++i) {
        const SeriesStyle& s = ChartSeries()[i];
        const double ly = Top + 10 + double(i) * 22;
        std::fprintf(out, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" %s/><text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                     lx, ly, lx + 30, ly, StrokeOf(s).c_str(), lx + 36, ly + 4, s.Name);
    }
    // The band's legend entry is shown only when the first trace has a band. It sits in the legend
    // row at index 4, spaced like the series rows above it.
    if (!traces.empty() && !traces[0].High.empty())
        std::fprintf(out,
                     "<rect x=\"%.1f\" y=\"%.1f\" width=\"30\" height=\"10\" fill=\"#555555\" fill-opacity=\"0.22\"/>"
                     "<text x=\"%.1f\" y=\"%.1f\">least to most</text>\n",
                     lx, Top + 10 + 4 * 22 - 5, lx + 36, Top + 10 + 4 * 22 + 4);
    std::fputs("</svg>\n", out);
}

void WritePopulationChart(std::FILE* out, int first, const std::vector<Population>& counts)
{
    PopulationHistory history;
    // counts[i] is recorded as generation first + i, so index 0 is generation first.
    for (std::size_t i = 0; i < counts.size(); ++i) history.Record(first + std::int64_t(i), counts[i]);
    WritePopulationChart(out, history);
}
