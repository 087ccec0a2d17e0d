#pragma once
// How the population charts draw their four series, shared by the window's
// chart and the SVG of pixolen-life so that both read the same way. The total
// goes first, wide and grey, under the channels; the channels differ in dash
// pattern as well as colour, so curves lying on top of each other stay
// visible: red solid, green dashed, blue dotted.
#include "life/Population.h"
#include "life/PopulationHistory.h"
#include "raster/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SeriesStyle {
    int Population::*Field;
    const char* Name;      // English, for the tools
    const char* Caption;   // Japanese, as the status panels name the counts
    TColor Colour;
    double Width;          // pixels
    double Dash, Gap;      // pixels; no gap: solid
};

inline const std::array<SeriesStyle, 4>& ChartSeries()
{
    static const std::array<SeriesStyle, 4> series{{
        {&Population::Total, "total", "生存", RGB(0x55, 0x55, 0x55), 4.0, 0, 0},
        {&Population::Red, "red", "赤", RGB(0xd6, 0x27, 0x28), 1.5, 0, 0},
        {&Population::Green, "green", "緑", RGB(0x1f, 0x9e, 0x2c), 1.5, 7, 4},
        {&Population::Blue, "blue", "青", RGB(0x1f, 0x5f, 0xd6), 2.0, 2, 4},
    }};
    return series;
}

// What a chart draws of one count over the columns of a history, one point a
// column at its middle generation: a line through the column's mean (the
// count itself while every column is one generation) and, once columns hold
// several generations, the band from their least to their most, so no
// extreme is lost. A line zigzagging through every column's extremes, or
// through one sample of each, would cost a hundred times more to stroke and
// say less.
struct ChartPoint {
    double Generation;
    double Value;
};
struct ChartTrace {
    std::vector<ChartPoint> Line;
    std::vector<ChartPoint> Low, High; // empty while every column is one generation
};
ChartTrace TraceOf(const std::vector<PopulationBucket>& columns, int Population::*field);

// The ticks of an axis from 0 (or `low`) up to at least `high`: steps of 1, 2
// or 5 times a power of ten, whole numbers, about `parts` of them.
std::vector<std::int64_t> AxisTicks(std::int64_t low, std::int64_t high, int parts = 8);

// "1,234,567": the number with a comma between groups of three digits.
std::string WithThousands(std::int64_t value);
