#include "life/LifeRun.h"
#include "tests/life/ReferenceRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Cells = std::set<std::pair<int, int>>; // (column, row) of living cells

constexpr TColor Green200 = RGB(0, 200, 0);

// Paints cells as the pen and the fills lay them: n by n squares from (i n, j n).
void Paint(Raster& picture, const Cells& cells, int n, TColor colour)
{
    for (auto [i, j] : cells) picture.FillRect({i * n, j * n, i * n + n, j * n + n}, colour);
}

// The pixel the sweep samples for cell i: one right of and below the corner
// at n >= 2; at n = 1 every pixel is a cell.
int Sample(int i, int n) { return n == 1 ? i : 1 + i * n; }

Cells LivingCells(const Raster& picture, int columns, int rows, int n)
{
    Cells cells;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            if (GreenOf(picture.Pixel(Sample(i, n), Sample(j, n))) > 128) cells.insert({i, j});
    return cells;
}

Cells Conway(const Cells& cells)
{
    Cells next;
    std::set<std::pair<int, int>> candidates;
    for (auto [i, j] : cells)
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) candidates.insert({i + di, j + dj});
    for (auto [i, j] : candidates) {
        int live = 0;
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) live += (di || dj) && cells.count({i + di, j + dj});
        if (live == 3 || (live == 2 && cells.count({i, j}))) next.insert({i, j});
    }
    return next;
}

// A picture with room around its area, and a run on it once started.
struct Scene {
    Raster picture;
    std::optional<LifeRun> run;
    int W, H, n;
    Thresholds thresholds{128, 128, 128};

    Scene(int columns, int rows, int cell) : picture(columns * cell + 7, rows * cell + 5), W(columns * cell), H(rows * cell), n(cell) {}
    void Start() { run.emplace(picture, W, H, n, thresholds); }
    Population Step() { return run->Step(); }
};

} // namespace

class SweepAtEachCellSize : public ::testing::TestWithParam<int> {};

TEST_P(SweepAtEachCellSize, EqualValuesEvolveAsConwaysLifeAndKeepTheirValue)
{
    const int n = GetParam();
    const Cells blinker{{5, 5}, {6, 5}, {7, 5}};
    const Cells glider{{12, 3}, {13, 4}, {11, 5}, {12, 5}, {13, 5}};
    Cells expected = blinker;
    expected.insert(glider.begin(), glider.end());

    Scene run(30, 24, n);
    Paint(run.picture, expected, n, Green200);
    run.Start();
    for (int generation = 1; generation <= 8; ++generation) {
        const Population counts = run.Step();
        expected = Conway(expected);
        ASSERT_EQ(LivingCells(run.picture, 30, 24, n), expected) << "generation " << generation;
        ASSERT_EQ(expected.size(), 3u + 5u) << "the blinker and the glider stay apart";
        EXPECT_EQ(counts, (Population{8, 0, 8, 0}));
    }
    for (auto [i, j] : expected) EXPECT_EQ(run.picture.Pixel(Sample(i, n), Sample(j, n)), Green200);
}

INSTANTIATE_TEST_SUITE_P(CellSizes, SweepAtEachCellSize, ::testing::Values(1, 2, 4, 8));

TEST(Sweep, AtCellSizeOneABlinkerOnTheFrameColumnDies)
{
    Scene run(20, 20, 1);
    Paint(run.picture, {{1, 5}, {1, 6}, {1, 7}}, 1, Green200);
    run.Start();
    EXPECT_EQ(run.Step().Green, 2); // the cell born on column 0 is never computed
    EXPECT_EQ(run.Step().Green, 0);
    EXPECT_TRUE(LivingCells(run.picture, 20, 20, 1).empty());
}

TEST(Sweep, ComputesEveryCellButTheBorder)
{
    // With a negative threshold every value lives, so the counts tell how many cells were computed.
    struct Case { int n; int columns; int rows; int computed; };
    for (Case c : {Case{1, 320, 240, 318 * 238}, Case{2, 320, 240, 319 * 239}, Case{4, 320, 240, 319 * 239},
                   Case{8, 320, 240, 319 * 239}}) {
        Scene run(c.columns, c.rows, c.n);
        run.thresholds = {-1, -1, -1};
        run.Start();
        const Population counts = run.Step();
        EXPECT_EQ(counts.Red, c.computed) << c.n;
        EXPECT_EQ(counts.Total, 3 * c.computed) << c.n;
    }
}

TEST(Sweep, BorderIsDeadAtOneAndTwoButTheLastCellsFeedAtFourAndEight)
{
    for (int n : {1, 2, 4, 8}) {
        SCOPED_TRACE(n);
        const int columns = 16, rows = 16;
        // Two live cells in the last column beside one in the column before it.
        const int last = columns - 1;
        Scene run(columns, rows, n);
        Paint(run.picture, {{last, 6}, {last, 8}, {last - 1, 7}}, n, Green200);
        run.Start();
        const Population counts = run.Step();
        const bool lastColumnIsComputed = n <= 2;
        const Cells living = LivingCells(run.picture, columns, rows, n);
        if (lastColumnIsComputed) {
            // Frame and dead border: nothing remains of the pattern.
            EXPECT_EQ(living, Cells{});
            EXPECT_EQ(counts, Population{});
        } else {
            // The last column is never computed: its cells stay and feed (last - 1, 7),
            // which two live neighbours keep; it alone is counted.
            EXPECT_EQ(living, (Cells{{last, 6}, {last, 8}, {last - 1, 7}}));
            EXPECT_EQ(counts, (Population{1, 0, 1, 0}));
        }
    }
}

TEST(Sweep, TinyAreasComputeNothing)
{
    auto white = [] {
        Raster picture(40, 40);
        picture.FillRect({0, 0, 40, 40}, clWhite);
        return picture;
    };
    struct Case { int W, H, n; };
    const int huge = std::numeric_limits<int>::max();
    for (int n : {1, 2, 4, 8})
        for (Case c : {Case{n + 1, 30, n}, Case{30, n + 1, n}, Case{30, 30, 0}, Case{30, 30, -4}, Case{30, 30, huge}}) {
            Raster picture = white();
            LifeRun run(picture, c.W, c.H, c.n, {-1, -1, -1});
            EXPECT_EQ(run.Step(), Population{}) << c.W << " " << c.H << " " << c.n;
        }
    Raster picture(10, 10);
    picture.FillRect({0, 0, 10, 10}, clWhite);
    LifeRun run(picture, 2, 2, 1, {});
    for (int g = 0; g < 3; ++g) EXPECT_EQ(run.Step(), Population{});
    EXPECT_EQ(picture.Pixel(0, 0), 0u); // only the frame is drawn
    EXPECT_EQ(picture.Pixel(2, 2), clWhite);
}

TEST(Sweep, AnAreaLargerThanThePictureIsClippedToIt)
{
    // Every value lives: the count is the cells computed in the 50 x 40 picture,
    // sample columns 1 + i n < 50 - n and rows 1 + j n < 40 - n.
    struct Case { int n; int computed; };
    for (Case c : {Case{1, 48 * 38}, Case{2, 24 * 19}, Case{8, 6 * 4}}) {
        Raster picture(50, 40);
        picture.FillRect({0, 0, 50, 40}, clWhite);
        Raster expected = picture;
        LifeRun run(picture, 25600, 19200, c.n, {-1, -1, -1});
        ReferenceRun reference(expected, 25600, 19200, c.n, {-1, -1, -1});
        const Population counts = run.Step();
        EXPECT_EQ(counts, (Population{3 * c.computed, c.computed, c.computed, c.computed})) << c.n;
        EXPECT_EQ(counts, reference.Step());
        EXPECT_TRUE(picture == expected) << c.n;
    }
}

TEST(Sweep, APictureThatChangedSizeEndsTheRunsWork)
{
    Raster picture(40, 30);
    LifeRun run(picture, 40, 30, 1, {-1, -1, -1});
    EXPECT_EQ(run.Step(), (Population{3 * 38 * 28, 38 * 28, 38 * 28, 38 * 28}));
    picture = Raster(20, 20); // a paste between two generations
    picture.FillRect({0, 0, 20, 20}, clWhite);
    const Raster pasted = picture;
    EXPECT_EQ(run.Step(), Population{});
    EXPECT_TRUE(picture == pasted);
}

TEST(Sweep, ChannelsAreIndependent)
{
    Scene run(30, 30, 1);
    const Cells glider{{12, 3}, {13, 4}, {11, 5}, {12, 5}, {13, 5}};
    Paint(run.picture, glider, 1, Green200);
    Paint(run.picture, {{20, 20}, {21, 20}, {22, 20}}, 1, RGB(255, 0, 0)); // a red blinker elsewhere
    run.Start();
    Cells expected = glider;
    for (int g = 0; g < 4; ++g) {
        const Population counts = run.Step();
        expected = Conway(expected);
        EXPECT_EQ(counts.Green, 5);
        EXPECT_EQ(counts.Red, 3);
        EXPECT_EQ(counts.Blue, 0);
    }
    EXPECT_EQ(LivingCells(run.picture, 30, 30, 1), expected);
}

TEST(Sweep, AtCellSizeOneWhatWasDrawnOutsideTheCellsIsUndoneAndAtTwoItStays)
{
    for (int n : {1, 2}) {
        Raster p(40, 30);
        p.FillRect({3, 3, 9, 9}, clWhite);
        LifeRun run(p, 24, 20, n, {});
        const Raster started = p;
        p.FillRect({25, 2, 40, 30}, RGB(0, 0, 200)); // painted beyond the area after the start
        p.FillRect({0, 0, 40, 1}, RGB(0, 0, 200));   // and onto the frame row
        run.Step();
        if (n == 1) {
            EXPECT_EQ(p.Pixel(30, 10), started.Pixel(30, 10));
            EXPECT_EQ(p.Pixel(5, 0), 0u);
        } else {
            EXPECT_EQ(p.Pixel(30, 10), RGB(0, 0, 200));
        }
    }
}

namespace {

// Values near the thresholds matter most.
void RandomFill(Raster& picture, std::mt19937& random)
{
    picture.MarkTouched({0, 0, picture.Width(), picture.Height()});
    for (std::size_t i = 0; i < picture.SizeBytes(); ++i) {
        const int choice = int(random() % 4);
        picture.Bits()[i] = std::uint8_t(choice == 0 ? random() : choice == 1 ? 0 : 120 + random() % 20);
    }
}

// Runs the engine with one and with two threads, and with lower kernel levels,
// next to the plain sweep, with `draw` applied to every picture after every
// generation, and compares the whole pictures and the counts.
void ExpectSameAsReference(int W, int H, int n, Thresholds t, int generations, std::uint32_t seed,
                           const std::function<void(Raster&, int)>& draw = {})
{
    std::mt19937 random(seed);
    Raster expected(std::max(W, 8) + 5, std::max(H, 8) + 4);
    RandomFill(expected, random);
    struct Engine {
        const char* name;
        int threads;
        KernelLevel kernels;
    };
    const Engine engines[] = {{"one thread", 1, FastestKernelLevel()},
                              {"two threads", 2, FastestKernelLevel()},
                              {"AVX2 kernels", 1, KernelLevel::Avx2},
                              {"plain kernels", 1, KernelLevel::Plain}};
    std::vector<Raster> pictures(std::size(engines), expected);
    std::vector<std::unique_ptr<LifeRun>> runs;
    for (std::size_t e = 0; e < std::size(engines); ++e)
        runs.push_back(std::make_unique<LifeRun>(pictures[e], W, H, n, t, engines[e].threads, engines[e].kernels));
    ReferenceRun reference(expected, W, H, n, t);
    for (int g = 0; g < generations; ++g) {
        SCOPED_TRACE(testing::Message() << "generation " << g);
        const Population counts = reference.Step();
        for (std::size_t e = 0; e < std::size(engines); ++e) {
            SCOPED_TRACE(engines[e].name);
            EXPECT_EQ(runs[e]->Step(), counts);
            ASSERT_TRUE(pictures[e] == expected);
        }
        if (draw) {
            draw(expected, g);
            for (Raster& p : pictures) draw(p, g);
        }
    }
}

} // namespace

TEST(Sweep, MatchesThePlainSweepAtEveryCellSizeAndThreshold)
{
    const Thresholds thresholds[] = {{128, 128, 128}, {0, 254, 255}, {-1, 128, 0}, {255, 255, 255},
                                     {-1, -1, -1},    {129, 127, 128}, {-5, 300, 254}};
    std::uint32_t seed = 1;
    // Odd sizes, tall enough for two bands of rows and for the byte counters' 255 rows.
    for (int n : {1, 2, 3, 4, 8})
        for (const Thresholds& t : thresholds) {
            SCOPED_TRACE(testing::Message() << "n " << n << " thresholds " << t.Red << "," << t.Green << "," << t.Blue);
            ExpectSameAsReference(37 * n + 3, (n == 1 ? 523 : 133 * n + 1), n, t, 3, seed++);
        }
    // Rows of cells that reach the picture's last row, an area wider than the
    // picture, and rows swept in several strips.
    ExpectSameAsReference(61, 71, 1, {}, 2, 99);
    ExpectSameAsReference(5000, 150, 2, {}, 2, 98);
    ExpectSameAsReference(1333, 140, 1, {}, 3, 97);
}

TEST(Sweep, WhatIsDrawnBetweenGenerationsIsReadAndShownAsThePlainSweepDoes)
{
    struct Drawing {
        const char* name;
        std::function<void(Raster&, int W, int H, int g)> draw;
    };
    const Drawing drawings[] = {
        {"fill inside the area", [](Raster& p, int W, int H, int g) { p.FillRect({W / 3 + g, H / 3, W / 3 + 9, H / 3 + 7}, RGB(200, 150, 130)); }},
        {"on the frame", [](Raster& p, int W, int H, int g) {
             p.FillRect({0, H / 2 + g, 1, H / 2 + 4}, clWhite);
             p.FillRect({W / 2, 0, W / 2 + 3, 1}, RGB(255, 200, 129));
             p.FillRect({W - 1, 5, W, 9}, clWhite);
         }},
        {"across the right and bottom edges", [](Raster& p, int W, int H, int g) { p.FillRect({W - 3 - g, H - 4, W + 3, H + 2}, RGB(131, 255, 140)); }},
        {"outside the area", [](Raster& p, int W, int H, int g) { p.FillRect({W + 1, 1 + g, W + 4, H + 3}, RGB(255, 0, 255)); }},
        {"outlined", [](Raster& p, int W, int H, int) { p.FrameRect({2, 2, W + 2, H - 3}, clWhite); }},
        {"row written in place", [](Raster& p, int W, int H, int g) {
             std::uint8_t* row = p.ScanLine(H / 2 + g);
             for (int i = 0; i < (W + 4) * 3; ++i) row[i] = std::uint8_t(i * 37 + g);
         }},
        {"copied block", [](Raster& p, int W, int H, int) {
             const Raster block = p;
             p.CopyRect(W - 10, H / 4, block, {0, 5, 20, 25});
         }},
        {"written through Bits, marked first", [](Raster& p, int W, int H, int g) {
             p.MarkTouched({0, H - 1, W, H});
             std::uint8_t* at = p.Bits() + std::size_t(H - 1) * p.Stride();
             for (int i = 0; i < W * 3; i += 2) at[i] = std::uint8_t(200 + g);
         }},
        {"two small marks far apart", [](Raster& p, int W, int H, int g) {
             p.FillRect({W + 2, 1, W + 3, 2}, RGB(9, 9, 9 + g));
             p.FillRect({1, H + 1, 2, H + 3}, RGB(9, 9 + g, 9));
         }},
        {"replaced whole", [](Raster& p, int, int, int g) {
             Raster other(p.Width(), p.Height());
             other.FillRect({5, 5 + g, 40, 40}, RGB(200, 200, 200));
             p = other;
         }},
    };
    for (int n : {1, 2, 4, 8})
        for (const Drawing& d : drawings) {
            SCOPED_TRACE(testing::Message() << "n " << n << ": " << d.name);
            const int W = 41 * n + (n > 1 ? 0 : 2), H = 131 * n;
            ExpectSameAsReference(W, H, n, {100, 20, 200}, 4, 7,
                                  [&](Raster& p, int g) { d.draw(p, W, H, g); });
        }
}

TEST(Sweep, CountsACellColumnThatLivesInHundredsOfRows)
{
    // A vertical line lives on in every row and its sides are born: each byte
    // of those columns counts far more than a byte counter holds. The frame
    // cuts the line's ends, so rows 2 to 597 of columns 9, 10 and 11 live.
    const int W = 21, H = 600;
    Raster picture(W, H);
    picture.FillRect({10, 0, 11, H}, RGB(200, 170, 140));
    Raster expected = picture;
    ReferenceRun reference(expected, W, H, 1, {});
    LifeRun run(picture, W, H, 1, {}, 1);
    const Population counts = run.Step();
    const Population expectedCounts = reference.Step();
    const int living = 3 * 596;
    EXPECT_EQ(expectedCounts, (Population{3 * living, living, living, living}));
    EXPECT_EQ(counts, expectedCounts);
    EXPECT_TRUE(picture == expected);
}
