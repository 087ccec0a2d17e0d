#pragma once
// The per-byte threshold tables the sweep's kernels read, for grid rows of
// one width: built once per run, and the one place that knows how far past a
// row the kernels read them.
#include "base/AlignedAllocator.h"
#include "life/Rule.h"
#include "life/Sweep.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The threshold of byte 0 (blue), 1 (green) or 2 (red) of a cell.
constexpr int ThresholdOf(const Thresholds& t, int channelByte)
{
    return channelByte == 0 ? t.Blue : channelByte == 1 ? t.Green : t.Red;
}

class ThresholdTables {
public:
    ThresholdTables() = default;
    // For rows of `rowBytes` bytes (3 per cell), padded by VectorStepBytes.
    ThresholdTables(Thresholds thresholds, std::size_t rowBytes);

    // What the kernels take: `valid` is null when every channel's threshold
    // lies within 0 to 254.
    ChannelTables Tables() const { return {above_.data(), masked_ ? valid_.data() : nullptr}; }
    // Bytes in each table: the row and the padding.
    std::size_t Size() const { return above_.size(); }

private:
    std::vector<std::int8_t, AlignedAllocator<std::int8_t>> above_;
    std::vector<std::uint8_t, AlignedAllocator<std::uint8_t>> valid_;
    bool masked_ = false; // some channel lets nothing or everything live
};
