// The population history behind the charts: exact while short, bounded however
// long, and its CSV.
#include "life/ChartStyle.h"
#include "life/PopulationHistory.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Counts that differ from one generation to the next, in every field.
Population CountsOf(std::int64_t g)
{
    // Each field steps by a fixed amount modulo a different number (1 in 1000, 7 in 1301, 13 in
    // 977), so neighbouring generations never match in any field; g = 2 gives red 2, green 14,
    // blue 26, total 42.
    const int r = int(g % 1000), gr = int((g * 7) % 1301), b = int((g * 13) % 977);
    return {r + gr + b, r, gr, b};
}

} // namespace

TEST(PopulationHistory, KeepsEveryGenerationExactlyWhileShort)
{
    // With a cap of 64, the 41 generations 0 to 40 need no merging, so each bucket holds one
    // generation and its Min, Max and AtFirst all equal that generation's counts.
    PopulationHistory history(64);
    for (std::int64_t g = 0; g <= 40; ++g) history.Record(g, CountsOf(g));
    ASSERT_TRUE(history.Exact());
    ASSERT_EQ(history.Buckets().size(), 41u);
    for (const PopulationBucket& b : history.Buckets()) {
        ASSERT_EQ(b.First, b.Last);
        EXPECT_EQ(b.Min, CountsOf(b.First));
        EXPECT_EQ(b.Max, CountsOf(b.First));
        EXPECT_EQ(b.AtFirst, CountsOf(b.First));
    }
    EXPECT_EQ(history.FirstGeneration(), 0);
    EXPECT_EQ(history.LastGeneration(), 40);
}

TEST(PopulationHistory, MergedBucketsKeepTheExtremesOfWhatWasRecorded)
{
    // The 996 generations from 5 to 1000 cannot fit one to a bucket under a cap of 16. The loop
    // below rebuilds each bucket's extremes, mean and count from CountsOf. It checks that the
    // buckets follow one another with no gap or overlap and that none is wider than BucketWidth.
    PopulationHistory history(16);
    const std::int64_t first = 5, last = 1000;
    for (std::int64_t g = first; g <= last; ++g) history.Record(g, CountsOf(g));
    EXPECT_FALSE(history.Exact());
    EXPECT_LE(history.Buckets().size(), 16u);
    std::int64_t next = first;
    for (const PopulationBucket& b : history.Buckets()) {
        SCOPED_TRACE(b.First);
        ASSERT_EQ(b.First, next) << "the buckets cover the generations in order, none twice";
        Population lo = CountsOf(b.First), hi = lo;
        for (std::int64_t g = b.First; g <= b.Last; ++g) {
            const Population p = CountsOf(g);
            lo = {std::min(lo.Total, p.Total), std::min(lo.Red, p.Red), std::min(lo.Green, p.Green), std::min(lo.Blue, p.Blue)};
            hi = {std::max(hi.Total, p.Total), std::max(hi.Red, p.Red), std::max(hi.Green, p.Green), std::max(hi.Blue, p.Blue)};
        }
        EXPECT_EQ(b.Min, lo);
        EXPECT_EQ(b.Max, hi);
        double sum = 0;
        for (std::int64_t g = b.First; g <= b.Last; ++g) sum += CountsOf(g).Green;
        // The mean is checked against the sum over every generation in the bucket, not just its
        // two ends.
        EXPECT_DOUBLE_EQ(b.Mean(&Population::Green), sum / double(b.Last - b.First + 1));
        EXPECT_EQ(b.Count, b.Last - b.First + 1);
        EXPECT_EQ(b.AtFirst, CountsOf(b.First));
        EXPECT_EQ(b.AtLast, CountsOf(b.Last));
        EXPECT_LE(b.Last - b.First + 1, history.BucketWidth());
        next = b.Last + 1;
    }
    EXPECT_EQ(next, last + 1);
}

TEST(PopulationHistory, AMillionGenerationsStayUnderTheBound)
{
    // The peak of MemoryBytes is taken after every Record, so the bound must hold the whole way
    // through, not only at the end.
    PopulationHistory history;
    std::size_t most = 0;
    for (std::int64_t g = 1; g <= 1'000'000; ++g) {
        history.Record(g, CountsOf(g));
        most = std::max(most, history.MemoryBytes());
    }
    EXPECT_LE(history.Buckets().size(), PopulationHistory::DefaultBucketCap);
    EXPECT_LE(most, history.MemoryBound());
    // 512 KiB over a million generations is about half a byte per generation.
    EXPECT_LE(history.MemoryBound(), 512u * 1024) << "well under a byte per generation";
    EXPECT_EQ(history.FirstGeneration(), 1);
    EXPECT_EQ(history.LastGeneration(), 1'000'000);
    EXPECT_EQ(history.Buckets().back().AtLast, CountsOf(1'000'000));
}

TEST(PopulationHistory, ResetAndASetBackGenerationStartOver)
{
    PopulationHistory history(8);
    for (std::int64_t g = 0; g < 100; ++g) history.Record(g, CountsOf(g));
    // Reset must raise Version and leave an empty, exact history whose CSV is only the header.
    const std::uint64_t before = history.Version();
    history.Reset();
    EXPECT_TRUE(history.Empty());
    EXPECT_TRUE(history.Exact());
    EXPECT_GT(history.Version(), before);
    EXPECT_EQ(history.Csv(), "generation,total,red,green,blue\n");

    for (std::int64_t g = 0; g < 10; ++g) history.Record(g, CountsOf(g));
    // A generation lower than the last one recorded clears the history. It starts over with one
    // bucket at generation 3 holding the new counts.
    history.Record(3, CountsOf(77)); // the count was set back without a reset
    ASSERT_EQ(history.Buckets().size(), 1u);
    EXPECT_EQ(history.FirstGeneration(), 3);
    EXPECT_EQ(history.Buckets()[0].AtFirst, CountsOf(77));
}

TEST(PopulationHistory, CsvHasTheColumnsOfTheStatsAndEveryRowIsAGeneration)
{
    // With a cap of 4, two generations fit exactly and the CSV lists each one as recorded.
    // Twenty-one generations force merging, and every parsed row must then be a generation's
    // recorded counts, not a mean. Rows must rise in generation, end at generation 20 and number
    // at most two for each of the four buckets.
    PopulationHistory history(4);
    history.Record(0, {6, 1, 2, 3});
    history.Record(1, {1200, 400, 400, 400});
    EXPECT_EQ(history.Csv(), "generation,total,red,green,blue\n0,6,1,2,3\n1,1200,400,400,400\n");

    for (std::int64_t g = 2; g <= 20; ++g) history.Record(g, CountsOf(g));
    ASSERT_FALSE(history.Exact());
    std::istringstream csv(history.Csv());
    std::string line;
    // Skips the header line.
    std::getline(csv, line);
    std::int64_t previous = -1;
    int rows = 0;
    while (std::getline(csv, line)) {
        std::int64_t g;
        Population p;
        // Takes in each comma between the fields.
        char c;
        std::istringstream row(line);
        ASSERT_TRUE(row >> g >> c >> p.Total >> c >> p.Red >> c >> p.Green >> c >> p.Blue) << line;
        EXPECT_GT(g, previous);
        const Population expected = g == 0 ? Population{6, 1, 2, 3} : g == 1 ? Population{1200, 400, 400, 400} : CountsOf(g);
        EXPECT_EQ(p, expected) << line;
        previous = g;
        ++rows;
    }
    EXPECT_EQ(previous, 20) << "the latest generation is a row";
    EXPECT_LE(rows, 8) << "two rows a bucket at most";
}

TEST(PopulationHistory, ColumnsGatherBucketsForADrawing)
{
    PopulationHistory history;
    for (std::int64_t g = 0; g < 10; ++g) history.Record(g, CountsOf(g));
    // Ten generations into three columns: the first column starts at generation 0 and the last
    // ends at 9. After a million generations, asking for 700 columns gives no more than 700.
    EXPECT_EQ(history.Columns(100).size(), 10u) << "fewer generations than columns: each its own";
    const auto columns = history.Columns(3);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns.front().First, 0);
    EXPECT_EQ(columns.back().Last, 9);
    for (std::int64_t g = 10; g < 1'000'000; ++g) history.Record(g, CountsOf(g));
    EXPECT_LE(history.Columns(700).size(), 700u);
}

TEST(ChartStyle, TracesAreTheCountsWhileExactAndMeansInsideBandsOnceMerged)
{
    PopulationHistory history;
    for (std::int64_t g = 0; g < 5; ++g) history.Record(g, CountsOf(g));
    // While exact, the trace has one point per generation at its red count, and no bands.
    const ChartTrace exact = TraceOf(history.Columns(100), &Population::Red);
    ASSERT_EQ(exact.Line.size(), 5u);
    for (std::int64_t g = 0; g < 5; ++g) {
        EXPECT_EQ(exact.Line[std::size_t(g)].Generation, double(g));
        EXPECT_EQ(exact.Line[std::size_t(g)].Value, double(CountsOf(g).Red));
    }
    EXPECT_TRUE(exact.Low.empty() && exact.High.empty());

    // A period-2 oscillation: the band holds both values, the line their mean.
    history.Reset();
    // Red alternates 10 and 30. Each of the 100 columns covers about 100 generations, so its band
    // runs from 10 to 30. Its mean stays within 0.5 of 20, because in a column with an odd count
    // of generations one value occurs once more than the other.
    for (std::int64_t g = 0; g < 10'000; ++g) history.Record(g, {g % 2 ? 30 : 10, g % 2 ? 30 : 10, 0, 0});
    const ChartTrace merged = TraceOf(history.Columns(100), &Population::Red);
    ASSERT_EQ(merged.Line.size(), 100u);
    ASSERT_EQ(merged.Low.size(), 100u);
    for (std::size_t i = 0; i < merged.Line.size(); ++i) {
        EXPECT_EQ(merged.Low[i].Value, 10.0);
        EXPECT_EQ(merged.High[i].Value, 30.0);
        EXPECT_NEAR(merged.Line[i].Value, 20.0, 0.5);
    }
}

TEST(ChartStyle, TicksAndThousands)
{
    // A zero span still gets the ticks 0 and 1. The span 3 to 1200 widens to 0 to 1200 in steps of
    // 200, seven ticks within the 8 asked.
    struct Case { std::int64_t low, high; std::vector<std::int64_t> ticks; };
    const Case cases[] = {
        {0, 0, {0, 1}},
        {0, 7, {0, 1, 2, 3, 4, 5, 6, 7}},
        {1, 5, {1, 2, 3, 4, 5}},
        {0, 95, {0, 20, 40, 60, 80, 100}},
        {0, 1'000'000, {0, 200'000, 400'000, 600'000, 800'000, 1'000'000}},
        {3, 1200, {0, 200, 400, 600, 800, 1000, 1200}},
    };
    for (const Case& c : cases) EXPECT_EQ(AxisTicks(c.low, c.high, 8), c.ticks) << c.low << ".." << c.high;
    // A comma goes every three digits counted from the right, and a minus sign stays in front.
    EXPECT_EQ(WithThousands(0), "0");
    EXPECT_EQ(WithThousands(999), "999");
    EXPECT_EQ(WithThousands(1000), "1,000");
    EXPECT_EQ(WithThousands(12'000'000), "12,000,000");
    EXPECT_EQ(WithThousands(-1234), "-1,234");
}
