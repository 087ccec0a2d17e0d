#pragma once
// A run's populations, generation by generation, as CSV lines and as an SVG
// line chart (total and the three channels, with axes and a legend).
#include "life/Population.h"
#include "life/PopulationHistory.h"

#include <cstdio>
#include <vector>

void WriteStatsHeader(std::FILE* out);
void WriteStatsLine(std::FILE* out, int generation, const Population& counts);

// The chart has a bounded size however long the run: each pixel column of the
// plot draws the least and the most of the generations that fall into it.
void WritePopulationChart(std::FILE* out, const PopulationHistory& history);
// counts[i] belongs to generation first + i.
void WritePopulationChart(std::FILE* out, int first, const std::vector<Population>& counts);
