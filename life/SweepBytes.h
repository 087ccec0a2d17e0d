#pragma once
// The rule on one byte, from its marks and the three reduced rows: the plain
// kernels use it for every byte, the vector kernels for rows too short for a
// vector.
#include "life/Sweep.h"

// v > t on bytes, as a signed compare of both moved down by 128; 0xFF where alive.
inline std::uint8_t LiveMask(std::uint8_t v, std::int8_t above)
{
    return std::uint8_t(-(std::int8_t(v ^ 0x80) > above));
}

// Byte i's next value; reduces the row below into count2/xor2 first when its marks are given.
inline std::uint8_t NextByte(const StepRows& r, ChannelTables tables, int i)
{
    std::int8_t c2;
    std::uint8_t x2;
    if (r.belowMask) {
        c2 = std::int8_t(r.belowMask[i - 3] + r.belowMask[i] + r.belowMask[i + 3]);
        x2 = std::uint8_t(r.belowLive[i - 3] ^ r.belowLive[i] ^ r.belowLive[i + 3]);
        r.count2[i] = c2;
        r.xor2[i] = x2;
    } else {
        c2 = r.count2[i];
        x2 = r.xor2[i];
    }
    // Minus the eight neighbours' live count, and their live values' xor.
    const std::int8_t neighbours = std::int8_t(r.count0[i] + r.count1[i] + c2 - std::int8_t(r.mask[i]));
    const std::uint8_t x = std::uint8_t(r.xor0[i] ^ r.xor1[i] ^ x2 ^ r.live[i]);
    const std::uint8_t keep = std::uint8_t(-(neighbours == -2));
    const std::uint8_t born = std::uint8_t(-(neighbours == -3));
    const std::uint8_t next = std::uint8_t((r.row[i] & keep) | (x & born));
    return tables.valid ? std::uint8_t(next & tables.valid[i]) : next;
}

// The kernels byte by byte: the portable level, and the short rows of the others.
inline void PlainMark(const std::uint8_t* row, std::uint8_t* mask, std::uint8_t* live, const std::int8_t* above,
                      int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        const std::uint8_t m = LiveMask(row[i], above[i]);
        mask[i] = m;
        live[i] = std::uint8_t(row[i] & m);
    }
}

inline void PlainReduce(const std::uint8_t* mask, const std::uint8_t* live, std::int8_t* count,
                        std::uint8_t* exclusive, int begin, int end)
{
    for (int i = begin; i < end; ++i) {
        count[i] = std::int8_t(mask[i - 3] + mask[i] + mask[i + 3]);
        exclusive[i] = std::uint8_t(live[i - 3] ^ live[i] ^ live[i + 3]);
    }
}

inline void PlainStep(const StepRows& rows, ChannelTables tables, int begin, int end, LiveTally& tally)
{
    long long* living = tally.living;
    for (int i = begin; i < end; i += 3)
        for (int k = 0; k < 3; ++k) {
            const std::uint8_t next = NextByte(rows, tables, i + k);
            rows.row[i + k] = next;
            living[k] += LiveMask(next, tables.above[i + k]) & 1;
        }
}
