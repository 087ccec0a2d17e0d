#pragma once
// The byte kernels of the sweep. A grid is rows of 3-byte cells; every byte is
// one channel of one cell, and its neighbours are the bytes 3 apart in its own
// row and in the rows above and below. A row is first reduced, once, to a live
// count and an exclusive-or of live values over the bytes i - 3, i and i + 3;
// a cell's count and xor are then the three reduced rows' values less its own.
#include <cstddef>
#include <cstdint>

// Per byte of a grid row: the channel's threshold moved down by 128, and a
// mask that is 0 where the threshold lets nothing or everything live (every new
// value is 0 there), or null when no channel needs it. `alive` collects, per byte, how many new values live
// (kept below 256 by the caller).
struct ChannelTables {
    const std::int8_t* above;
    const std::uint8_t* valid;
};

// Reduces `row` over the bytes [begin, end): count (as minus the number of
// live values) and xor of live values.
void ReduceRow(const std::uint8_t* row, std::int8_t* count, std::uint8_t* exclusive, ChannelTables tables, int begin,
               int end);

// Reduces `below` into (count2, xor2) and, in the same pass, replaces the
// bytes [begin, end) of `row` by their next values, given the reduced rows
// above (0), of (1) and below (2) the row. `row` is read and written in place.
void ReduceAndStepRow(const std::uint8_t* below, std::uint8_t* row, const std::int8_t* count0,
                      const std::uint8_t* xor0, const std::int8_t* count1, const std::uint8_t* xor1,
                      std::int8_t* count2, std::uint8_t* xor2, ChannelTables tables, std::uint8_t* alive, int begin,
                      int end);

// The same with the row below already reduced.
void StepRow(std::uint8_t* row, const std::int8_t* count0, const std::uint8_t* xor0, const std::int8_t* count1,
             const std::uint8_t* xor1, const std::int8_t* count2, const std::uint8_t* xor2, ChannelTables tables,
             std::uint8_t* alive, int begin, int end);

// Copies `bytes` bytes to `to` with stores that bypass the cache where the
// processor has them; call StoresDone before another thread reads them.
void StreamCopy(std::uint8_t* to, const std::uint8_t* from, std::size_t bytes);
void StoresDone();
