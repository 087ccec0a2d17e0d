#pragma once
// How the population charts draw their four series, shared by the window's
// chart and the SVG of pixolen-life so that both read the same way. The total
// goes first, wide and grey, under the channels; the channels differ in dash
// pattern as well as colour, so curves lying on top of each other stay
// visible: red solid, green dashed, blue dotted.
#include "life/Population.h"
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

// The ticks of an axis from 0 (or `low`) up to at least `high`: steps of 1, 2
// or 5 times a power of ten, whole numbers, about `parts` of them.
std::vector<std::int64_t> AxisTicks(std::int64_t low, std::int64_t high, int parts = 8);

// "1,234,567": the number with a comma between groups of three digits.
std::string WithThousands(std::int64_t value);
