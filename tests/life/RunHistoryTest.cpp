// A Life run recorded as one undo step: the run writes its cells straight into
// the picture, and what is drawn during it reaches both the run's guard and the
// history's.
#include "life/LifeRun.h"
#include "raster/PictureHistory.h"
#include "tests/RandomPicture.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// Runs `generations` generations on `picture`, drawing after each one.
void RunDrawing(Raster& picture, int W, int H, int n, int generations, PictureHistory* history)
{
    LifeRun run(picture, W, H, n, {100, 120, 140});
    for (int g = 0; g < generations; ++g) {
        run.Step();
        // A stroke between two generations: inside the area, across its
        // edge and outside it.
        if (history) history->BeginStep(picture, {});
        picture.FillRect({W / 3 + g, H / 3, W / 3 + 9, H / 3 + 7}, RGB(200, 150, 130));
        picture.FillRect({W - 3, H - 4 - g, W + 5, H + 2}, RGB(131, 255, 140));
        picture.FillRect({W + 4, 2, W + 9, 9 + g}, RGB(255, 0, 255));
        if (history) history->EndStep({});
    }
}

} // namespace

TEST(RunHistory, ARunWithWhatWasDrawnDuringItIsOneStepUndoneByteForByte)
{
    for (int n : {1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "cell size " << n);
        const int W = 130 * n + 3, H = 90 * n;
        const Raster start = RandomPicture(W + 40, H + 30, unsigned(n));
        Raster plain = start;
        RunDrawing(plain, W, H, n, 5, nullptr);

        PictureHistory history;
        Raster picture = start;
        history.BeginStep(picture, {0, n});
        RunDrawing(picture, W, H, n, 5, &history);
        history.EndStep({5, n});
        EXPECT_TRUE(picture == plain) << "the history changes nothing in the run";
        ASSERT_EQ(history.UndoCount(), 1u);

        EXPECT_EQ(history.Undo(picture), (StepState{0, n}));
        EXPECT_TRUE(picture == start);
        EXPECT_EQ(history.Redo(picture), (StepState{5, n}));
        EXPECT_TRUE(picture == plain);
    }
}

TEST(RunHistory, ARunKeepsOnlyTheTilesOfItsArea)
{
    PictureHistory history;
    Raster picture = RandomPicture(1000, 800, 3);
    history.BeginStep(picture, {});
    {
        LifeRun run(picture, 200, 100, 1, {100, 120, 140});
        for (int g = 0; g < 3; ++g) run.Step();
    }
    history.EndStep({3});
    // 4 by 2 tiles of 64 by 64 pixels cover the 200 by 100 area.
    EXPECT_GE(history.BytesHeld(), std::size_t(200 * 100 * 3));
    EXPECT_LE(history.BytesHeld(), std::size_t(4 * 2 * 64 * 64 * 3 + 1024));
}
