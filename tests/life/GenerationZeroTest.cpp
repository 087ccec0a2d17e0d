// The populations of generation 0: the input's cells counted as a generation
// counts them, inside the frame and at the cell size's sample pixels.
#include "life/LifeRun.h"
#include "tests/RandomPicture.h"

#include <gtest/gtest.h>

namespace {

// Every sample pixel of the area after the frame, one channel value at a time.
Population PlainCount(const Raster& picture, int W, int H, int n, Thresholds t)
{
    Population counts;
    for (int y = 1; y < H - n; y += n)
        for (int x = 1; x < W - n; x += n) {
            const std::uint8_t* pixel = picture.ScanLine(y) + 3 * x;
            counts.Blue += Alive(pixel[0], t.Blue);
            counts.Green += Alive(pixel[1], t.Green);
            counts.Red += Alive(pixel[2], t.Red);
        }
    counts.Total = counts.Red + counts.Green + counts.Blue;
    return counts;
}

struct Case {
    int n;
    Thresholds t;
};

} // namespace

TEST(GenerationZero, CountsTheInputsCellsInsideTheFrameAndEveryGenerationAfterIt)
{
    const Case cases[] = {{1, {128, 128, 128}}, {2, {100, 120, 140}}, {4, {0, 255, 60}}, {8, {-1, 200, 10}},
                          {3, {128, 128, 128}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell size " << c.n);
        const int W = 37 * c.n + 5, H = 29 * c.n + 2;
        Raster picture = RandomPicture(W + 6, H + 4, unsigned(c.n));
        LifeRun run(picture, W, H, c.n, c.t);
        // The frame is drawn: its cells are dead, and they are not counted.
        const Population zero = run.CurrentCounts();
        EXPECT_EQ(zero, PlainCount(picture, W, H, c.n, c.t));
        EXPECT_GT(zero.Total, 0);
        // After each Step the picture shows what Step counted.
        for (int g = 1; g <= 3; ++g) {
            const Population step = run.Step();
            EXPECT_EQ(step, run.CurrentCounts()) << "generation " << g;
        }
    }
}

TEST(GenerationZero, AStillLifeCountsTheSameBeforeAndAfterAStep)
{
    // A red block of four cells, a still life, at every cell size.
    for (int n : {1, 2, 4, 8}) {
        SCOPED_TRACE(testing::Message() << "cell size " << n);
        const int W = 8 * n + 2, H = 8 * n + 2;
        Raster picture(W, H);
        picture.FillRect({1 + 3 * n, 1 + 3 * n, 1 + 5 * n, 1 + 5 * n}, RGB(255, 0, 0));
        LifeRun run(picture, W, H, n, {});
        const Population zero = run.CurrentCounts();
        EXPECT_EQ(zero, (Population{4, 4, 0, 0}));
        EXPECT_EQ(run.Step(), zero);
    }
}

TEST(GenerationZero, AnAreaTooSmallForCellsCountsNothing)
{
    Raster picture = RandomPicture(10, 10, 7);
    LifeRun run(picture, 3, 3, 2, {});
    EXPECT_EQ(run.CurrentCounts(), Population{});
}
