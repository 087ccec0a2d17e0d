#include "cli/PopulationChart.h"

#include <algorithm>
#include <cmath>
#include <string>

void WriteStatsHeader(std::FILE* out)
{
    std::fputs("generation,total,red,green,blue\n", out);
}

void WriteStatsLine(std::FILE* out, std::int64_t generation, const Population& counts)
{
    std::fprintf(out, "%lld,%d,%d,%d,%d\n", static_cast<long long>(generation), counts.Total, counts.Red, counts.Green, counts.Blue);
}

namespace {

constexpr double ChartWidth = 800, ChartHeight = 480;
constexpr double Left = 90, Right = 150, Top = 40, Bottom = 60; // margins round the plot area

// A step of 1, 2 or 5 times a power of ten that cuts `range` into at most about 8 parts.
double TickStep(double range)
{
    const double rough = std::max(range, 1.0) / 8;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) return std::max(1.0, factor * power);
    return 10 * power;
}

struct Series {
    const char* Label;
    const char* Colour;
    int Population::*Field;
};

} // namespace

void WritePopulationChart(std::FILE* out, int first, const std::vector<Population>& counts)
{
    const int last = counts.empty() ? first : first + int(counts.size()) - 1;
    int top = 1;
    for (const Population& p : counts) top = std::max(top, p.Total);
    const double xStep = TickStep(last - first), yStep = TickStep(top);
    const double xMax = std::max<double>(last, first + 1), yMax = std::ceil(top / yStep) * yStep;
    const double plotW = ChartWidth - Left - Right, plotH = ChartHeight - Top - Bottom;
    auto X = [&](double g) { return Left + (g - first) / (xMax - first) * plotW; };
    auto Y = [&](double v) { return Top + plotH - v / yMax * plotH; };

    std::fprintf(out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\" "
                 "font-family=\"sans-serif\" font-size=\"12\">\n"
                 "<title>Living cells per generation</title>\n"
                 "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n",
                 ChartWidth, ChartHeight, ChartWidth, ChartHeight);
    std::fprintf(out, "<text x=\"%g\" y=\"24\" text-anchor=\"middle\" font-size=\"15\">Living cells per generation</text>\n",
                 Left + plotW / 2);

    // Grid and tick labels.
    std::fputs("<g stroke=\"#dddddd\" stroke-width=\"1\">\n", out);
    for (double v = 0; v <= yMax + 0.5; v += yStep)
        std::fprintf(out, "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", Left, Y(v), Left + plotW, Y(v));
    std::fputs("</g>\n<g text-anchor=\"end\">\n", out);
    for (double v = 0; v <= yMax + 0.5; v += yStep)
        std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%.0f</text>\n", Left - 6, Y(v) + 4, v);
    std::fputs("</g>\n<g text-anchor=\"middle\">\n", out);
    for (double g = std::ceil(first / xStep) * xStep; g <= xMax + 0.5; g += xStep)
        std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%.0f</text>\n", X(g), Top + plotH + 18, g);
    std::fputs("</g>\n", out);

    // Axes and their titles.
    std::fprintf(out,
                 "<g stroke=\"black\" stroke-width=\"1.5\">\n"
                 "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n"
                 "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n</g>\n",
                 Left, Top, Left, Top + plotH, Left, Top + plotH, Left + plotW, Top + plotH);
    std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">generation</text>\n", Left + plotW / 2,
                 ChartHeight - 16);
    std::fprintf(out, "<text x=\"18\" y=\"%.1f\" text-anchor=\"middle\" transform=\"rotate(-90 18 %.1f)\">living cells</text>\n",
                 Top + plotH / 2, Top + plotH / 2);

    const Series series[] = {{"total", "#333333", &Population::Total},
                             {"red", "#d62728", &Population::Red},
                             {"green", "#2ca02c", &Population::Green},
                             {"blue", "#1f5fd6", &Population::Blue}};
    for (const Series& s : series) {
        std::fprintf(out, "<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" points=\"", s.Colour);
        for (std::size_t i = 0; i < counts.size(); ++i)
            std::fprintf(out, "%s%.1f,%.1f", i ? " " : "", X(first + double(i)), Y(counts[i].*s.Field));
        std::fputs("\"/>\n", out);
    }

    // Legend, right of the plot.
    const double lx = Left + plotW + 20;
    for (int i = 0; i < 4; ++i) {
        const double ly = Top + 10 + i * 22;
        std::fprintf(out,
                     "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"3\"/>"
                     "<text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
                     lx, ly, lx + 24, ly, series[i].Colour, lx + 30, ly + 4, series[i].Label);
    }
    std::fputs("</svg>\n", out);
}
