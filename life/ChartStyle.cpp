/*
 * Turns population history columns into chart points and axis ticks, and formats counts with
 * thousands separators.
 */
#include "life/ChartStyle.h"

#include <algorithm>
#include <cstdlib>

ChartTrace TraceOf(const std::vector<PopulationBucket>& columns, int Population::*field)
{
    ChartTrace trace;
    // If any column spans several generations, Low and High get a point for every column;
    // otherwise both stay empty.
    const bool merged = std::any_of(columns.begin(), columns.end(), [](const PopulationBucket& c) { return c.First != c.Last; });
    trace.Line.reserve(columns.size());
    if (merged) {
        trace.Low.reserve(columns.size());
        trace.High.reserve(columns.size());
    }
    for (const PopulationBucket& c : columns) {
        // For example, First 10 and Last 19 give 14.5.
        const double middle = double(c.First) + double(c.Last - c.First) / 2;
        trace.Line.push_back({middle, c.Mean(field)});
        if (!merged) continue;
        trace.Low.push_back({middle, double(c.Min.*field)});
        trace.High.push_back({middle, double(c.Max.*field)});
    }
    return trace;
}

std::vector<std::int64_t> AxisTicks(std::int64_t low, std::int64_t high, int parts)
{
    high = std::max(high, low + 1);
    // The span divided by parts, rounded up and at least 1: low 0, high 1000 and parts 8 give 125.
    const std::int64_t rough = std::max<std::int64_t>((high - low + parts - 1) / std::max(parts, 1), 1);
    std::int64_t step = 1;
    // The smallest of 1, 2 or 5 times a power of ten that reaches rough: 125 gives 200.
    for (std::int64_t power = 1;; power *= 10) {
        const std::int64_t candidates[] = {power, 2 * power, 5 * power};
        const auto* fit = std::find_if(std::begin(candidates), std::end(candidates),
                                       [&](std::int64_t c) { return c >= rough; });
        if (fit != std::end(candidates)) {
            step = *fit;
            break;
        }
    }
    // From the last multiple of the step at or below `low` to the first at or above `high`.
    std::int64_t tick = low >= 0 ? low / step * step : -((-low + step - 1) / step * step);
    std::vector<std::int64_t> ticks{tick};
    while (tick < high) ticks.push_back(tick += step);
    return ticks;
}

std::string WithThousands(std::int64_t value)
{
    // Negating value + 1 first keeps the lowest int64 value from overflowing.
    const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ull : std::uint64_t(value));
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits after it come in whole threes: "1234567"
        // gets commas before indexes 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}
