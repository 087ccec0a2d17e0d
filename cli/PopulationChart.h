#pragma once
// A run's populations, generation by generation, as CSV lines and as an SVG
// line chart (total and the three channels, with axes and a legend).
#include "life/Population.h"

#include <cstdint>
#include <cstdio>
#include <vector>

void WriteStatsHeader(std::FILE* out);
void WriteStatsLine(std::FILE* out, std::int64_t generation, const Population& counts);

// counts[i] belongs to generation first + i.
void WritePopulationChart(std::FILE* out, int first, const std::vector<Population>& counts);
