// Every kernel level this processor has gives what the plain kernels give, on
// rows of every length: shorter than one vector, ending inside a vector, and
// long enough for the byte counters to be added up on the way.
#include "base/AlignedAllocator.h"
#include "life/Rule.h"
#include "life/Sweep.h"
#include "life/ThresholdTables.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

template <class T>
using Row = std::vector<T, AlignedAllocator<T>>;

struct Case {
    int begin, end;
    bool reduces;          // the step reduces the row below as it goes
    Thresholds thresholds; // red, green, blue
    bool line = false;     // a line between two empty rows: every byte keeps living
};

// Rows of one test: random values, many of them near the thresholds.
struct Rows {
    Rows(int bytes, std::uint32_t seed, bool line)
    {
        if (line) {
            row0.assign(std::size_t(bytes), 0);
            row1.assign(std::size_t(bytes), 200);
            row2.assign(std::size_t(bytes), 0);
            return;
        }
        std::mt19937 random(seed);
        auto value = [&] {
            const int choice = int(random() % 3);
            return std::uint8_t(choice == 0 ? random() : choice == 1 ? 0 : 120 + random() % 20);
        };
        for (auto* row : {&row0, &row1, &row2}) {
            row->resize(std::size_t(bytes));
            for (auto& v : *row) v = value();
        }
    }
    Row<std::uint8_t> row0, row1, row2; // above, the row, below
};

void ExpectSameAsPlain(KernelLevel level, int bytes, Case c, std::uint32_t seed)
{
    // The tables a run builds for rows of this width.
    const ThresholdTables built(c.thresholds, std::size_t(bytes));
    const ChannelTables tables = built.Tables();
    const std::int8_t* above = tables.above;
    const Rows input(bytes, seed, c.line);

    // The same work through both kernel sets, each on its own copies.
    struct Result {
        Row<std::uint8_t> row;
        Row<std::int8_t> count1, count2;
        Row<std::uint8_t> xor1, xor2;
        LiveTally tally;
    };
    auto run = [&](const SweepKernels& k) {
        const std::size_t n = std::size_t(bytes);
        Row<std::uint8_t> x0(n);
        Row<std::int8_t> c0(n);
        Result r{input.row1, Row<std::int8_t>(n), Row<std::int8_t>(n), Row<std::uint8_t>(n), Row<std::uint8_t>(n), {}};
        k.Reduce(input.row0.data(), above, c0.data(), x0.data(), 3, bytes - 3);
        k.Reduce(input.row1.data(), above, r.count1.data(), r.xor1.data(), c.begin, c.end);
        if (!c.reduces) k.Reduce(input.row2.data(), above, r.count2.data(), r.xor2.data(), 3, bytes - 3);
        const StepRows rows{r.row.data(),
                            c0.data(),
                            x0.data(),
                            r.count1.data(),
                            r.xor1.data(),
                            r.count2.data(),
                            r.xor2.data(),
                            c.reduces ? input.row2.data() : nullptr};
        // Twice over the same bytes' halves, as strips do, so that counters carry over.
        const int middle = c.begin + (c.end - c.begin) / 6 * 3;
        k.Step(rows, tables, c.begin, middle, r.tally);
        k.Step(rows, tables, middle, c.end, r.tally);
        r.tally.Settle();
        return r;
    };
    const Result expected = run(KernelsFor(KernelLevel::Plain));
    const Result got = run(KernelsFor(level));
    EXPECT_TRUE(got.row == expected.row);
    EXPECT_TRUE(got.count1 == expected.count1);
    EXPECT_TRUE(got.xor1 == expected.xor1);
    EXPECT_TRUE(got.count2 == expected.count2);
    EXPECT_TRUE(got.xor2 == expected.xor2);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(got.tally.living[k], expected.tally.living[k]) << "channel " << k;
}

} // namespace

class KernelLevels : public ::testing::TestWithParam<KernelLevel> {};

TEST_P(KernelLevels, GiveWhatThePlainKernelsGive)
{
    const KernelLevel level = GetParam();
    if (FastestKernelLevel() < level) GTEST_SKIP() << "this processor lacks the instructions";
    const int bytes = 3 * 21000; // wider than 255 rounds of the widest vectors
    const Case cases[] = {
        {3, 30, true, {128, 128, 128}},             // shorter than one vector
        {3, 63, false, {128, 128, 128}},
        {3, 96, true, {100, 20, 200}},             // whole vectors, ending on a step
        {6, 6 + 3 * 67, true, {128, 0, 254}},      // ending inside a vector
        {VectorStepBytes, 9 * VectorStepBytes, true, {129, 127, 128}}, // a strip on cache lines
        {3, bytes - 3, true, {128, 128, 128}},     // counters added up on the way
        {3, bytes - 3, true, {128, 128, 128}, true},
        {3, bytes - 3, false, {128, 128, 128}, true},
        {3, bytes - 3, false, {90, 160, 30}},
        {3, 3 * 5000, true, {-1, 128, 255}},       // channels where everything or nothing lives
        {99, 3 * 3001, false, {300, -5, 128}},
    };
    std::uint32_t seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bytes " << c.begin << " to " << c.end << (c.reduces ? ", reducing" : ""));
        ExpectSameAsPlain(level, bytes, c, seed++);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, KernelLevels, ::testing::Values(KernelLevel::Avx2, KernelLevel::Avx512),
                         [](const auto& info) { return info.param == KernelLevel::Avx2 ? "Avx2" : "Avx512"; });
