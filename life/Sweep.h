#pragma once
// The byte kernels of the sweep. A grid is rows of 3-byte cells; every byte is
// one channel of one cell (byte i of a row is channel i % 3: blue, green,
// red), and its neighbours are the bytes 3 apart in its own row and in the
// rows above and below.
//
// Each row is reduced once, straight from its values, to a live count and an
// exclusive-or of live values over the bytes i - 3, i and i + 3. A byte's
// count and xor are then the three reduced rows' values less its own: three
// compares per byte where the neighbours need eight, and nothing stored per
// row but the two reduced arrays.
#include <cstddef>
#include <cstdint>

// The widest vector kernels take this many bytes (64 cells, three 64-byte
// vectors) at a time: whole cells, so every channel keeps its place in them.
// Their byte counters span one such step, and they read their threshold
// pattern this far from where they start.
constexpr int VectorStepBytes = 192;

// Per byte of a grid row, and VectorStepBytes beyond it: the channel's
// threshold moved down by 128, and a mask that is 0 where the threshold lets
// nothing or everything live (every new value is 0 there), or null when no
// channel needs it. ThresholdTables builds them.
struct ChannelTables {
    const std::int8_t* above;
    const std::uint8_t* valid;
};

// What one step reads and writes; every pointer is to the start of a row.
struct StepRows {
    std::uint8_t* row;          // replaced, in place, by its next values
    const std::int8_t* count0;  // the row above, reduced
    const std::uint8_t* xor0;
    const std::int8_t* count1;  // the row itself, reduced
    const std::uint8_t* xor1;
    std::int8_t* count2;        // the row below, reduced: written here from
    std::uint8_t* xor2;         // `below`, or read when it is null
    const std::uint8_t* below;  // the row below, still holding its old values
    // A row needed a few rows later, asked for from memory as the step goes
    // (spread over the step, the requests never queue up), or null.
    const std::uint8_t* ahead = nullptr;
};

// How many new values live, per channel. The vector kernels count in byte
// counters first, `pending`, byte p for channel p % 3, and add them to
// `living` before they can overflow; Settle adds what is left.
struct LiveTally {
    static constexpr int PendingBytes = VectorStepBytes;
    long long living[3] = {0, 0, 0}; // blue, green, red
    alignas(64) std::uint8_t pending[PendingBytes] = {};
    int rounds = 0; // how often a pending byte may have grown since it was last added
    void Settle();
};

struct SweepKernels {
    // Reduces `row` over [begin, end): count is minus the number of live bytes
    // among i - 3, i and i + 3, exclusive their live values' xor. Reads the
    // row's bytes [begin - 3, end + 3); begin and end are multiples of 3.
    void (*Reduce)(const std::uint8_t* row, const std::int8_t* above, std::int8_t* count, std::uint8_t* exclusive,
                   int begin, int end);
    // Replaces the bytes [begin, end) of rows.row by their next values and
    // counts the living ones. begin and end are multiples of 3.
    void (*Step)(const StepRows& rows, ChannelTables tables, int begin, int end, LiveTally& tally);
};

// Plain: portable loops. Avx2 and Avx512: 32 and 64 bytes at a time, for
// processors that have them.
enum class KernelLevel { Plain, Avx2, Avx512 };

// The fastest level this processor runs.
KernelLevel FastestKernelLevel();
// The kernels of `level`, or of a lower one where the processor lacks it.
SweepKernels KernelsFor(KernelLevel level);
