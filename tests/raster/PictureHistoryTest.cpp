/*
 * Checks that a PictureHistory gives back every earlier state of a Raster byte for byte, whatever
 * kind of writer changed it, and that it keeps its memory bounded. A step is recorded between
 * BeginStep and EndStep: while it is open the history hears of each touch through the picture's
 * guard and saves the touched tiles once, and EndStep stores the step with the state passed to
 * each call. Undo hands back the state given to BeginStep and Redo the one given to EndStep;
 * either returns a false value when there is nothing to do. Revision names the state the picture
 * is in.
 */
#include "raster/PictureHistory.h"
#include "tests/RandomPicture.h"

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Change = std::function<void(Raster&, PictureHistory&)>;

// A label for SCOPED_TRACE paired with a change applied to the picture inside an open step; the
// history is passed for changes that must go through ReplacePicture.
struct NamedChange {
    const char* name;
    Change change;
};

// Every kind of writer the picture has, at odd places, edges included.
const NamedChange Changes[] = {
    {"fill", [](Raster& p, PictureHistory&) { p.FillRect({7, 3, 90, 41}, RGB(10, 200, 30)); }},
    {"fill past the edges", [](Raster& p, PictureHistory&) { p.FillRect({-5, p.Height() - 9, p.Width() + 8, p.Height() + 3}, clWhite); }},
    {"grey fill of everything", [](Raster& p, PictureHistory&) { p.FillRect({0, 0, p.Width(), p.Height()}, RGB(77, 77, 77)); }},
    {"outline", [](Raster& p, PictureHistory&) { p.FrameRect({1, 2, p.Width() - 3, p.Height() - 1}, RGB(1, 2, 3)); }},
    {"rows written in place", [](Raster& p, PictureHistory&) {
         // In the random sequences an earlier change in the same step can leave the picture empty,
         // and ScanLine refuses any row of it.
         if (p.Height() == 0) return;
         for (int y : {0, p.Height() / 2, p.Height() - 1}) {
             std::uint8_t* row = p.ScanLine(y);
             // Every byte of the stride is written, so the row changes in full; i * 7 + y wraps to
             // eight bits.
             for (std::size_t i = 0; i < p.Stride(); ++i) row[i] = std::uint8_t(i * 7 + y);
         }
     }},
    {"written through Bits, marked first", [](Raster& p, PictureHistory&) {
         // A column across a tile corner, where the picture has one.
         const int x = std::min(64, p.Width() - 1), bottom = std::min(130, p.Height());
         // Writes through Bits are not seen by the picture, so the column is marked first; the
         // guards hear of it before the bytes change and can still save the old tiles. On the 203
         // by 157 picture x is 64 and rows 63 to 129 cross the tile edges at 64 and 128.
         p.MarkTouched({x, 63, x + 1, bottom});
         // Byte x * 3 + 1 is the green byte of pixel x in the blue, green, red layout.
         for (int y = 63; y < bottom; ++y) p.Bits()[std::size_t(y) * p.Stride() + std::size_t(x) * 3 + 1] ^= 0x5A;
     }},
    {"block transfer", [](Raster& p, PictureHistory&) {
         // Seed 99 makes the source the same on every run, so after can be compared exactly.
         const Raster source = RandomPicture(50, 40, 99);
         // Placed 30 pixels from the right edge, so 20 of the 50 source columns fall outside and
         // are clipped.
         p.CopyRect(p.Width() - 30, 20, source, {0, 0, 50, 40});
     }},
    {"scaled redraw", [](Raster& p, PictureHistory&) { p.StretchDrawSelf({0, 0, p.Width() * 2, p.Height() * 2}); }},
    {"assigned a picture of the same size", [](Raster& p, PictureHistory&) { p = RandomPicture(p.Width(), p.Height(), 5); }},
    {"assigned a picture of another size", [](Raster& p, PictureHistory&) { p = RandomPicture(90, 300, 6); }},
    {"replaced by another size", [](Raster& p, PictureHistory& h) { h.ReplacePicture(p, RandomPicture(333, 12, 7)); }},
    {"replaced by the same size", [](Raster& p, PictureHistory& h) { h.ReplacePicture(p, RandomPicture(p.Width(), p.Height(), 8)); }},
    {"replaced by an empty picture", [](Raster& p, PictureHistory& h) { h.ReplacePicture(p, Raster()); }},
    {"drawn, replaced, drawn again", [](Raster& p, PictureHistory& h) {
         p.FillRect({3, 3, 80, 80}, clWhite);
         h.ReplacePicture(p, RandomPicture(120, 77, 9));
         p.FillRect({0, 0, 10, 10}, RGB(9, 9, 9));
     }},
    {"drawn, assigned another size, drawn again", [](Raster& p, PictureHistory&) {
         p.FillRect({3, 3, 80, 80}, clWhite);
         p = RandomPicture(120, 77, 10);
         p.FillRect({0, 0, 10, 10}, RGB(9, 9, 9));
     }},
};

// From one tile per pixel up to 4000 by 16, which is wider than any picture here, so each tile is
// a band across the whole picture.
const PictureHistory::TileShape Shapes[] = {{64, 64}, {16, 8}, {1, 1}, {4000, 16}};

std::string Describe(PictureHistory::TileShape s)
{
    return std::to_string(s.Width) + " x " + std::to_string(s.Height) + " tiles";
}

} // namespace

TEST(PictureHistory, EachKindOfChangeIsUndoneAndRedoneByteForByte)
{
    for (PictureHistory::TileShape shape : Shapes)
        for (const NamedChange& c : Changes) {
            SCOPED_TRACE(Describe(shape) + ", " + c.name);
            // A fresh history and picture for each pairing, so a failure points at one shape and
            // one change.
            PictureHistory history(PictureHistory::DefaultMaxBytes, shape);
            Raster picture = RandomPicture(203, 157, 1);
            const Raster before = picture;
            // The four numbers only tell the states apart: Undo must return these and Redo the
            // ones given to EndStep.
            history.BeginStep(picture, {11, 1, 320, 240});
            c.change(picture, history);
            history.EndStep({25, 2, 640, 480});
            const Raster after = picture;
            ASSERT_TRUE(history.CanUndo());
            // Two rounds show that undoing and redoing leaves the step able to do both again.
            for (int round = 0; round < 2; ++round) {
                EXPECT_EQ(history.Undo(picture), (StepState{11, 1, 320, 240}));
                EXPECT_TRUE(picture == before);
                EXPECT_FALSE(history.CanUndo());
                EXPECT_EQ(history.Redo(picture), (StepState{25, 2, 640, 480}));
                EXPECT_TRUE(picture == after);
                EXPECT_FALSE(history.CanRedo());
            }
        }
}

TEST(PictureHistory, LongRandomSequencesGoBackAndForthThroughEveryState)
{
    for (PictureHistory::TileShape shape : Shapes) {
        SCOPED_TRACE(Describe(shape));
        // The default bound leaves room for all thirty steps, so every state can be reached.
        PictureHistory history(PictureHistory::DefaultMaxBytes, shape);
        std::mt19937 random(42);
        Raster picture = RandomPicture(150, 130, 2);
        std::vector<Raster> states{picture};
        std::vector<long long> generations{0};
        for (int i = 1; i <= 30; ++i) {
            // Each step begins in the state the previous one ended in, so Undo of step i must
            // return generations[i - 1].
            history.BeginStep(picture, {generations.back()});
            // One to three changes of random kinds in one step.
            for (int k = int(random() % 3); k >= 0; --k) Changes[random() % std::size(Changes)].change(picture, history);
            history.EndStep({i * 10LL});
            states.push_back(picture);
            generations.push_back(i * 10LL);
        }
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = states.size() - 1; i > 0; --i) {
                ASSERT_EQ(history.Undo(picture), (StepState{generations[i - 1]}));
                ASSERT_TRUE(picture == states[i - 1]) << i;
            }
            // Past the first step Undo returns a false value rather than a state.
            EXPECT_FALSE(history.Undo(picture));
            for (std::size_t i = 1; i < states.size(); ++i) {
                ASSERT_EQ(history.Redo(picture), (StepState{generations[i]}));
                ASSERT_TRUE(picture == states[i]) << i;
            }
            EXPECT_FALSE(history.Redo(picture));
        }
    }
}

// With 64 by 64 tiles the 640 by 640 picture is a grid of 10 by 10.
TEST(PictureHistory, AStepKeepsEachTileOnceAndOnlyTheTouchedOnes)
{
    PictureHistory history(PictureHistory::DefaultMaxBytes, {64, 64});
    Raster picture = RandomPicture(640, 640, 3);
    history.BeginStep(picture, {});
    // What is held right after BeginStep is the bookkeeping of the grid alone; the tiles are
    // measured from here.
    const std::size_t grid = history.BytesHeld();
    picture.FillRect({10, 10, 20, 20}, clWhite); // inside one tile
    const std::size_t oneTile = history.BytesHeld() - grid;
    // One tile of 64 * 64 pixels at three bytes each is 12288 bytes, with less than 256 more
    // allowed for its bookkeeping.
    EXPECT_GE(oneTile, std::size_t(64 * 64 * 3));
    EXPECT_LT(oneTile, std::size_t(64 * 64 * 3 + 256));
    picture.FillRect({0, 0, 64, 64}, RGB(1, 1, 1)); // the same tile again
    // The tile is already saved, so touching it again in the same step adds nothing.
    EXPECT_EQ(history.BytesHeld() - grid, oneTile);
    picture.FillRect({0, 0, 640, 640}, RGB(2, 2, 2)); // everything: each of the 100 tiles once
    const std::size_t all = history.BytesHeld() - grid;
    // In blocks that grow by a quarter: at most a fifth of them unused.
    EXPECT_GE(all, 100 * oneTile);
    // Blocks growing by a quarter hold up to 125 tiles' room for 100, and 25 of 125 is the fifth
    // left unused.
    EXPECT_LE(all, 125 * oneTile);
    for (int y = 0; y < 640; ++y) picture.ScanLine(y)[0] = 9;
    // Row writes reach tiles already saved, so the bytes held stay the same.
    EXPECT_EQ(history.BytesHeld() - grid, all);
    history.EndStep({});
    EXPECT_EQ(history.BytesHeld(), all); // the grid goes with the recording
}

// Replacing moves the old picture into the step: the step holds the old picture's bytes, and Undo
// gives back the very same pixel buffer.
TEST(PictureHistory, ReplacingThePictureMovesTheOldOneInsteadOfCopyingIt)
{
    PictureHistory history;
    Raster picture = RandomPicture(400, 300, 4);
    const Raster before = picture;
    const std::uint8_t* oldPixels = picture.Bits();
    history.BeginStep(picture, {1});
    history.ReplacePicture(picture, RandomPicture(640, 480, 5));
    const std::uint8_t* newPixels = picture.Bits();
    history.EndStep({1});
    EXPECT_EQ(history.BytesHeld(), before.SizeBytes());
    ASSERT_TRUE(history.Undo(picture));
    EXPECT_EQ(picture.Bits(), oldPixels);
    EXPECT_TRUE(picture == before);
    // The picture swapped back counts as touched everywhere.
    EXPECT_EQ(picture.Touched(), (Rect{0, 0, 400, 300}));
    ASSERT_TRUE(history.Redo(picture));
    EXPECT_EQ(picture.Bits(), newPixels);
    EXPECT_EQ(picture.Width(), 640);
}

TEST(PictureHistory, StepsThatChangeNothingAreDropped)
{
    PictureHistory history;
    Raster picture = RandomPicture(100, 100, 6);
    // Revision is read before anything is recorded, so the dropped step can be shown to leave it
    // alone.
    const auto start = history.Revision();
    history.BeginStep(picture, {7, 1});
    // Fully clipped, this fill touches nothing, and with equal states the step holds nothing to
    // keep.
    picture.FillRect({200, 200, 300, 300}, clWhite); // outside the picture
    history.EndStep({7, 1});
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Revision(), start);
    EXPECT_EQ(history.BytesHeld(), 0u);

    // The state alone is a change: a run that drew nothing still counted generations.
    history.BeginStep(picture, {7, 1});
    history.EndStep({9, 1});
    ASSERT_TRUE(history.CanUndo());
    EXPECT_NE(history.Revision(), start);
    EXPECT_EQ(history.Undo(picture), (StepState{7, 1}));
    EXPECT_EQ(history.Revision(), start);
}

// After three steps and two undos, one step is left to undo and two to redo.
TEST(PictureHistory, ANewStepDropsTheRedoStepsAnEmptyOneDoesNot)
{
    PictureHistory history;
    Raster picture = RandomPicture(100, 100, 7);
    for (int i = 1; i <= 3; ++i) {
        history.BeginStep(picture, {i - 1});
        picture.FillRect({i, i, 50, 50}, RGB(i, 0, 0));
        history.EndStep({i});
    }
    history.Undo(picture);
    history.Undo(picture);
    EXPECT_EQ(history.UndoCount(), 1u);
    EXPECT_EQ(history.RedoCount(), 2u);

    history.BeginStep(picture, {1});
    history.EndStep({1});
    // A step that changed nothing and ended in its own state is dropped and leaves the redo steps
    // in place.
    EXPECT_EQ(history.RedoCount(), 2u);

    history.BeginStep(picture, {1});
    picture.FillRect({0, 0, 1, 1}, clWhite);
    // The redo steps go when the first change is heard, not at EndStep.
    EXPECT_EQ(history.RedoCount(), 0u); // gone at the first change
    history.EndStep({4});
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_FALSE(history.CanRedo());
}

TEST(PictureHistory, RevisionsNameStatesAndANameIsNeverGivenTwice)
{
    PictureHistory history;
    Raster picture = RandomPicture(100, 100, 8);
    std::set<std::uint64_t> given;
    const auto step = [&](TColor c) {
        history.BeginStep(picture, {});
        picture.FillRect({0, 0, 10, 10}, c);
        history.EndStep({});
    };
    const auto r0 = history.Revision();
    step(clWhite);
    const auto r1 = history.Revision();
    step(RGB(1, 2, 3));
    const auto r2 = history.Revision();
    given = {r0, r1, r2};
    EXPECT_EQ(given.size(), 3u);
    history.Undo(picture);
    EXPECT_EQ(history.Revision(), r1);
    history.Undo(picture);
    // Undo returns the revision the state had before rather than a new one, so a revision saved
    // with a file still matches.
    EXPECT_EQ(history.Revision(), r0); // back at the saved state: unchanged
    history.Redo(picture);
    EXPECT_EQ(history.Revision(), r1);

    // The new step drops r2's branch, yet its revision must differ from r2 and every other given
    // before.
    step(RGB(4, 5, 6)); // drops r2's branch
    const auto r3 = history.Revision();
    EXPECT_FALSE(given.count(r3));
    given.insert(r3);

    // An open step names its state once it has changed anything.
    history.BeginStep(picture, {});
    // Beginning a step changes no revision until something is touched.
    EXPECT_EQ(history.Revision(), r3);
    picture.FillRect({50, 50, 51, 51}, clWhite);
    const auto open = history.Revision();
    EXPECT_FALSE(given.count(open));
    history.EndStep({});
    EXPECT_EQ(history.Revision(), open);
    given.insert(open);

    history.Clear();
    // Clear gives a revision never seen before, so no earlier state matches after it.
    EXPECT_FALSE(given.count(history.Revision()));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.BytesHeld(), 0u);
}

TEST(PictureHistory, MemoryStaysWithinTheBoundDroppingTheOldestSteps)
{
    constexpr std::size_t bound = 10'000'000;
    PictureHistory history(bound);
    // At three bytes a pixel the 1000 by 1000 picture is 3,000,000 bytes, and each step below
    // touches every row and so every tile.
    Raster picture = RandomPicture(1000, 1000, 9); // 3 MB: three steps fit
    std::vector<Raster> states{picture};
    for (int i = 1; i <= 12; ++i) {
        history.BeginStep(picture, {i - 1});
        // Row by row, so the bound is checked while the step grows.
        for (int y = 0; y < picture.Height(); ++y) {
            std::uint8_t* row = picture.ScanLine(y);
            // The byte moves along the row with y and i so that each step flips different bytes.
            row[(y * 3 + i) % picture.Stride()] ^= 0xFF;
            // Checked after every row, since the bound must hold while an open step grows, not
            // only at EndStep.
            ASSERT_LE(history.BytesHeld(), bound);
        }
        history.EndStep({i});
        states.push_back(picture);
        ASSERT_LE(history.BytesHeld(), bound);
        ASSERT_TRUE(history.CanUndo()); // the newest step is always there
    }
    // Steps of 3 MB and a little more in a bound of 10 MB: the newest two or three.
    const int kept = int(history.UndoCount());
    EXPECT_GE(kept, 2);
    EXPECT_LE(kept, 3);
    // The first undo undoes step 12 and returns 11, the state BeginStep was given; the loop stops
    // at the oldest step kept.
    for (int i = 11; i >= 12 - kept; --i) {
        ASSERT_EQ(history.Undo(picture), (StepState{i}));
        EXPECT_TRUE(picture == states[std::size_t(i)]);
    }
    EXPECT_FALSE(history.CanUndo());
}

TEST(PictureHistory, LargeStepsTakeOverTheMemoryOfTheStepsTheyDrop)
{
    // Steps of some 20 MB, in large blocks: each new one is recorded into the
    // blocks of the oldest, dropped for room, and into new ones where those
    // are too few.
    constexpr std::size_t bound = 60'000'000;
    // The 3000 by 2000 picture is 18,000,000 bytes, and each step reaches nearly all of it through
    // the rows and the fill below, so two or three such steps fit in 60,000,000.
    PictureHistory history(bound);
    Raster picture = RandomPicture(3000, 2000, 18);
    std::vector<Raster> last{picture};
    for (int i = 1; i <= 6; ++i) {
        history.BeginStep(picture, {i - 1});
        for (int y = 0; y < picture.Height(); y += 7) {
            picture.ScanLine(y)[std::size_t(y + i) % picture.Stride()] ^= 0xFF;
            ASSERT_LE(history.BytesHeld(), bound);
        }
        picture.FillRect({i, i, 3000, 2000}, RGB(i, 2 * i, 3 * i));
        history.EndStep({i});
        ASSERT_LE(history.BytesHeld(), bound);
        last.push_back(picture);
        // Only the last four states are kept: after step 6 last[0] is the state after step 3,
        // hence the index i - 3.
        if (last.size() > 4) last.erase(last.begin());
    }
    // last holds the states after steps 3 to 6.
    const int kept = int(history.UndoCount());
    ASSERT_GE(kept, 2);
    ASSERT_LE(kept, 3);
    for (int i = 5; i >= 6 - kept; --i) {
        ASSERT_EQ(history.Undo(picture), (StepState{i}));
        EXPECT_TRUE(picture == last[std::size_t(i - 3)]);
    }
    EXPECT_FALSE(history.CanUndo());
    // Redo starts from the oldest step kept, which is step 7 - kept.
    for (int i = 7 - kept; i <= 6; ++i) {
        ASSERT_EQ(history.Redo(picture), (StepState{i}));
        EXPECT_TRUE(picture == last[std::size_t(i - 3)]);
    }
}

TEST(PictureHistory, TheNewestStepIsKeptEvenAloneOverTheBound)
{
    // The bound of 1,000,000 bytes is smaller than one full step of the 3,000,000 byte picture.
    PictureHistory history(1'000'000);
    Raster picture = RandomPicture(1000, 1000, 10);
    for (int i = 0; i < 2; ++i) {
        history.BeginStep(picture, {i});
        picture.FillRect({0, 0, 1000, 1000}, RGB(i, 40, 50));
        history.EndStep({i + 1});
        // Each step pushes the one before it out, but is itself kept.
        EXPECT_EQ(history.UndoCount(), 1u);
    }
    EXPECT_EQ(history.Undo(picture), (StepState{1}));
    // The state after step 1 is restored, with the fill colour RGB(0, 40, 50) it drew.
    EXPECT_EQ(picture.Pixel(5, 5), RGB(0, 40, 50));
    EXPECT_FALSE(history.CanUndo());
}

TEST(PictureHistory, AnUndoThatMakesAStepLargerKeepsTheBoundByDroppingTheOthers)
{
    PictureHistory history(1'000'000);
    Raster picture = RandomPicture(10, 10, 16);
    history.BeginStep(picture, {0});
    picture.FillRect({0, 0, 3, 3}, clWhite);
    history.EndStep({1});
    history.BeginStep(picture, {1});
    history.ReplacePicture(picture, RandomPicture(1000, 1000, 17));
    // The step holds only the old 10 by 10 picture, so both steps fit in the bound.
    history.EndStep({2});
    EXPECT_EQ(history.UndoCount(), 2u);
    // Undone, the step holds the large picture, alone over the bound.
    EXPECT_EQ(history.Undo(picture), (StepState{1}));
    EXPECT_EQ(picture.Width(), 10);
    // After the undo the step holds the 1000 by 1000 picture for Redo, over the bound, so step 1
    // is dropped to make room.
    EXPECT_EQ(history.UndoCount(), 0u);
    EXPECT_EQ(history.RedoCount(), 1u);
    EXPECT_EQ(history.Redo(picture), (StepState{2}));
    EXPECT_TRUE(picture == RandomPicture(1000, 1000, 17));
}

TEST(PictureHistory, NestedStepsJoinTheOpenOne)
{
    PictureHistory history;
    Raster picture = RandomPicture(100, 100, 11);
    const Raster before = picture;
    history.BeginStep(picture, {0, 1});
    picture.FillRect({0, 0, 5, 5}, clWhite);
    // Nested inside an open step, this BeginStep and its EndStep join the outer step; their states
    // are ignored.
    history.BeginStep(picture, {99, 99}); // a stroke during a run
    picture.FillRect({50, 50, 60, 60}, clWhite);
    history.EndStep({98, 98});
    EXPECT_TRUE(history.StepOpen());
    EXPECT_FALSE(history.CanUndo());
    // Nothing can be undone while a step is open.
    EXPECT_FALSE(history.Undo(picture));
    picture.FillRect({90, 90, 100, 100}, clWhite);
    history.EndStep({5, 1});
    EXPECT_FALSE(history.StepOpen());
    EXPECT_EQ(history.UndoCount(), 1u);
    EXPECT_EQ(history.Undo(picture), (StepState{0, 1}));
    EXPECT_TRUE(picture == before);
    history.EndStep({}); // one too many: nothing happens
    EXPECT_EQ(history.RedoCount(), 1u);
}

TEST(PictureHistory, APictureOfAnotherSizeThanRecordedClearsTheHistoryUntouched)
{
    PictureHistory history;
    Raster picture = RandomPicture(100, 100, 12);
    history.BeginStep(picture, {});
    picture.FillRect({0, 0, 5, 5}, clWhite);
    history.EndStep({1});
    // The assignment happens outside any step, so the history has no record of it.
    picture = RandomPicture(80, 80, 13); // replaced outside any step
    const Raster now = picture;
    // The picture no longer has the recorded size: Undo refuses, clears the history and leaves the
    // picture alone.
    EXPECT_FALSE(history.Undo(picture));
    EXPECT_TRUE(picture == now);
    EXPECT_FALSE(history.CanUndo());
}

TEST(PictureHistory, AfterEndOrClearThePictureIsNoLongerWatched)
{
    for (bool clear : {false, true}) {
        PictureHistory history;
        Raster picture = RandomPicture(100, 100, 14);
        history.BeginStep(picture, {});
        picture.FillRect({0, 0, 5, 5}, clWhite);
        if (clear) history.Clear();
        else history.EndStep({});
        const std::size_t held = history.BytesHeld();
        // Were the guard still on the picture, this fill would add saved tiles to the bytes held.
        picture.FillRect({0, 0, 100, 100}, RGB(3, 3, 3));
        EXPECT_EQ(history.BytesHeld(), held);
        EXPECT_EQ(history.UndoCount(), clear ? 0u : 1u);
    }
}

TEST(PictureHistory, DestroyedWithAStepOpenItLeavesThePictureUnwatched)
{
    Raster picture = RandomPicture(100, 100, 15);
    {
        PictureHistory history;
        history.BeginStep(picture, {});
    }
    // The history's destructor must have taken its guard off the picture before this fill.
    picture.FillRect({0, 0, 100, 100}, clWhite); // would reach a dead guard
    EXPECT_EQ(picture.Pixel(99, 99), clWhite);
}
