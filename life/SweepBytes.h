#pragma once
// The kernels byte by byte: the portable level, and the rows too short for a
// vector at the others.
#include "life/Sweep.h"

#include <type_traits>

// v > t on bytes, as a signed compare of both moved down by 128; 0xFF where alive.
inline std::uint8_t LiveMask(std::uint8_t v, std::int8_t above)
{
    return std::uint8_t(-(std::int8_t(v ^ 0x80) > above));
}

inline void PlainReduce(const std::uint8_t* row, const std::int8_t* above, std::int8_t* count,
                        std::uint8_t* exclusive, int begin, int end)
{
    for (int i = begin; i < end; ++i) {
        // Bytes 3 apart are the same channel: one threshold for all three.
        const std::uint8_t a = row[i - 3], b = row[i], c = row[i + 3];
        const std::uint8_t ma = LiveMask(a, above[i]), mb = LiveMask(b, above[i]), mc = LiveMask(c, above[i]);
        count[i] = std::int8_t(ma + mb + mc);
        exclusive[i] = std::uint8_t((a & ma) ^ (b & mb) ^ (c & mc));
    }
}

inline void PlainStep(const StepRows& rows, ChannelTables tables, int begin, int end, LiveTally& tally)
{
    if (rows.below) PlainReduce(rows.below, tables.above, rows.count2, rows.xor2, begin, end);
    // Plain loops over restricted pointers, which the compiler turns into
    // whatever vectors the processor has.
    std::uint8_t* __restrict row = rows.row;
    const std::int8_t* __restrict above = tables.above;
    const std::int8_t* __restrict c0 = rows.count0;
    const std::int8_t* __restrict c1 = rows.count1;
    const std::int8_t* __restrict c2 = rows.count2;
    const std::uint8_t* __restrict x0 = rows.xor0;
    const std::uint8_t* __restrict x1 = rows.xor1;
    const std::uint8_t* __restrict x2 = rows.xor2;
    const std::uint8_t* __restrict valid = tables.valid;
    for (int i = begin; i < end; ++i) {
        // Minus the eight neighbours' live count, and their live values' xor:
        // the reduced rows less the byte itself.
        const std::uint8_t own = row[i], m = LiveMask(own, above[i]);
        const std::int8_t neighbours = std::int8_t(c0[i] + c1[i] + c2[i] - std::int8_t(m));
        const std::uint8_t x = std::uint8_t(x0[i] ^ x1[i] ^ x2[i] ^ (own & m));
        const std::uint8_t keep = std::uint8_t(-(neighbours == -2));
        const std::uint8_t born = std::uint8_t(-(neighbours == -3));
        row[i] = std::uint8_t(((own & keep) | (x & born)) & (valid ? valid[i] : 0xFF));
    }
    long long living[3] = {0, 0, 0};
    for (int i = begin; i < end; i += 3)
        for (int k = 0; k < 3; ++k) living[k] += LiveMask(row[i + k], above[i + k]) & 1;
    for (int k = 0; k < 3; ++k) tally.living[k] += living[k];
}

// Calls step(masked, reduces) with the row's case as compile-time constants,
// so that each case's vector loop carries no test.
template <class Step>
void InRowCase(const StepRows& rows, ChannelTables tables, Step step)
{
    const bool reduces = rows.below != nullptr;
    if (tables.valid) {
        if (reduces) step(std::true_type{}, std::true_type{});
        else step(std::true_type{}, std::false_type{});
    } else {
        if (reduces) step(std::false_type{}, std::true_type{});
        else step(std::false_type{}, std::false_type{});
    }
}
