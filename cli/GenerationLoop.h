#pragma once
// The generations of a run, counted in 64 bits: with a 32-bit counter the
// largest count the tool takes would wrap at its last step and never end.
#include <cstdint>

// The largest --generations, as its help says.
inline constexpr std::int64_t MaxGenerations = 2147483647;

// Calls step(g) for g = first .. last.
template <class Step>
void ForEachGeneration(std::int64_t first, std::int64_t last, Step&& step)
{
    for (std::int64_t g = first; g <= last; ++g) step(g);
}
