/*
 * Checks Raster's drawing and access, the random cell fills, the active area helpers and the touch
 * bookkeeping with its guards. Pixels are stored three bytes each as blue, green, red, and every
 * writer clips to the picture and remembers the rectangle it touched. Guards added to a picture
 * hear of each touch before the bytes change, which is what lets a history save old contents. The
 * fills draw from a RandomGenerator whose state sets the picture, and the active area helpers
 * refuse empty or overflowing sizes.
 */
#include "base/Exception.h"
#include "raster/ActiveArea.h"
#include "raster/Fills.h"
#include "raster/Raster.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Counts the pixels of colour c in the half-open rectangle in; it must lie inside r.
int CountColour(const Raster& r, TColor c, Rect in)
{
    int count = 0;
    for (int y = in.Top; y < in.Bottom; ++y)
        for (int x = in.Left; x < in.Right; ++x) count += r.Pixel(x, y) == c;
    return count;
}

} // namespace

TEST(Raster, StoresBlueGreenRedAndReadsColourValues)
{
    Raster r(3, 2);
    // The colour 0x00C08040 has blue C0, green 80 and red 40; pixel 1 of row 1 starts at byte 3,
    // so the bytes come out blue first.
    r.FillRect({1, 1, 2, 2}, 0x00C08040);
    const std::uint8_t* row = r.ScanLine(1);
    EXPECT_EQ(row[3], 0xC0); // blue
    EXPECT_EQ(row[4], 0x80); // green
    EXPECT_EQ(row[5], 0x40); // red
    EXPECT_EQ(r.Pixel(1, 1), 0x00C08040u);
    EXPECT_EQ(r.Pixel(0, 0), 0u);
}

TEST(Raster, FillAndOutlineClipToThePicture)
{
    Raster r(10, 8);
    r.FillRect({-5, -5, 3, 2}, clWhite);
    // Clipped, the fill covers columns 0 to 2 of rows 0 and 1: six pixels.
    EXPECT_EQ(CountColour(r, clWhite, {0, 0, 10, 8}), 6);
    r.FillRect({8, 6, 100, 100}, clWhite);
    // Clipped to columns 8 and 9 of rows 6 and 7: four more.
    EXPECT_EQ(CountColour(r, clWhite, {0, 0, 10, 8}), 6 + 4);
    r.FillRect({5, 5, 5, 9}, clWhite); // empty
    r.FillRect({6, 6, 2, 2}, clWhite); // inverted
    EXPECT_EQ(CountColour(r, clWhite, {0, 0, 10, 8}), 10);

    Raster f(10, 8);
    f.FrameRect({0, 0, 20, 20}, clWhite); // right and bottom lines fall outside
    // The top line gives 10 pixels and the left line the 7 rows below it; the right and bottom
    // lines would be at 19 and fall outside.
    EXPECT_EQ(CountColour(f, clWhite, {0, 0, 10, 8}), 10 + 7);
    Raster g(10, 8);
    g.FrameRect({1, 1, 5, 4}, clWhite);
    // Right and bottom are exclusive: four pixels along row 1, four along row 3, and one at each
    // end of row 2.
    EXPECT_EQ(CountColour(g, clWhite, {0, 0, 10, 8}), 4 + 4 + 1 + 1);
}

TEST(Raster, RowAccessOutsideThePictureIsRefused)
{
    Raster r(4, 3);
    EXPECT_NO_THROW(r.ScanLine(2));
    for (int row : {-1, 3, 100}) {
        try {
            r.ScanLine(row);
            ADD_FAILURE() << row;
        } catch (const EInvalidOperation& e) {
            EXPECT_STREQ(e.what(), "スキャンライン のインデックスが範囲を越えました");
        }
    }
}

TEST(Raster, BlockTransferClipsSourceAndTarget)
{
    Raster source(4, 4);
    source.FillRect({0, 0, 4, 4}, clWhite);
    Raster target(6, 5);
    target.CopyRect(4, 3, source, {0, 0, 4, 4});
    // Only the source's first 2 by 2 lands inside the 6 by 5 target at (4, 3).
    EXPECT_EQ(CountColour(target, clWhite, {0, 0, 6, 5}), 4);
    Raster other(6, 5);
    // The source left of -1 clips to 0 and moves the target to x = -1; the target clips away x =
    // -1 and y = -1, leaving 3 columns and 3 rows.
    other.CopyRect(-2, -1, source, {-1, 0, 4, 4});
    EXPECT_EQ(CountColour(other, clWhite, {0, 0, 6, 5}), 9); // 3 by 3 survive both clips
}

TEST(Raster, StretchDrawEnlargesAndReducesFromACopy)
{
    Raster r(4, 4);
    r.FillRect({0, 0, 1, 1}, 0x0000FF);
    r.FillRect({1, 0, 2, 1}, 0x00FF00);
    // Each old pixel becomes a 2 by 2 block, so (1, 0) lands at x 2 and 3; the 8 by 8 result is
    // clipped to the picture.
    r.StretchDrawSelf({0, 0, 8, 8}); // enlargement by 2, reading the old content
    EXPECT_EQ(CountColour(r, 0x0000FF, {0, 0, 4, 4}), 4);
    EXPECT_EQ(CountColour(r, 0x00FF00, {0, 0, 4, 4}), 4);
    EXPECT_EQ(r.Pixel(2, 0), 0x00FF00u);
    // Halving reads every other old pixel: (1, 0) comes from (2, 0), and outside the 2 by 2 target
    // the picture is kept.
    r.StretchDrawSelf({0, 0, 2, 2}); // halved into the top-left quarter, the rest kept
    EXPECT_EQ(r.Pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(r.Pixel(1, 0), 0x00FF00u);
    EXPECT_EQ(r.Pixel(3, 0), 0x00FF00u);
}

TEST(Fills, VisitCellsOnTheGridAndDrawOncePerCell)
{
    Raster r(40, 30);
    RandomGenerator random;
    FillRandom(r, 40, 30, 4, clWhite, clBlack, random);
    int painted = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // every pixel has the colour of its cell's corner
            ASSERT_EQ(r.Pixel(x, y), r.Pixel(x - x % 4, y - y % 4));
            // Counts the painted cells by their corners: 10 cells across and 8 down, 80 in all,
            // and the checks allow neither none nor all.
            painted += (x % 4 == 0 && y % 4 == 0 && r.Pixel(x, y) == clWhite);
        }
    EXPECT_GT(painted, 0);
    EXPECT_LT(painted, 80);

    // The same generator state gives the same picture; the next fill goes on.
    RandomGenerator again;
    Raster same(40, 30);
    FillRandom(same, 40, 30, 4, clWhite, clBlack, again);
    // Two generators made the same way give the same fill.
    EXPECT_EQ(same, r);
    // The generator goes on from where the first fill left it, so a second fill differs.
    FillRandom(same, 40, 30, 4, clWhite, clBlack, again);
    EXPECT_NE(same, r);
}

TEST(Fills, ColourRandomSeedsAndDrawsFourTimesPerPaintedCell)
{
    Raster a(16, 16), b(16, 16);
    RandomGenerator ra, rb;
    FillColorRandom(a, 16, 16, 1, clBlack, ra, 12345);
    FillColorRandom(b, 16, 16, 1, clBlack, rb, 12345);
    EXPECT_EQ(a, b);
    // Replay the draws by hand: one per cell, three more for a painted one.
    RandomGenerator replay;
    replay.Seed(12345);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The first draw decides whether the cell is painted: below 50 out of 100 paints it
            // and takes three more draws for red, green and blue.
            if (replay.Next() % 100 >= 50) continue;
            const int red = replay.Next() % 256, green = replay.Next() % 256, blue = replay.Next() % 256;
            ASSERT_EQ(a.Pixel(x, y), RGB(red, green, blue));
        }
}

TEST(Fills, EmptyAreasAndCellsBelowOnePaintNothing)
{
    Raster r(8, 8);
    RandomGenerator random;
    FillRandom(r, 0, 8, 1, clWhite, clWhite, random);
    FillRandom(r, 8, 8, 0, clWhite, clBlack, random);
    FillColorRandom(r, 8, 8, -2, clBlack, random, 1);
    // A zero width, a zero cell and a negative cell leave all 64 pixels as the new picture had
    // them.
    EXPECT_EQ(CountColour(r, clBlack, {0, 0, 8, 8}), 64);
}

TEST(ActiveArea, PresetsAndTheirCountsPerCellSize)
{
    EXPECT_STREQ(PresetAt(0).Text, "0 QVGA  (320x240)");
    EXPECT_STREQ(PresetAt(1).Text, "1 VGA   (640x480)");
    EXPECT_STREQ(PresetAt(5).Text, "5 SXGA+ (1400x1050)");
    EXPECT_STREQ(PresetAt(9).Text, "9 QUXGA (3200x2400)");
    // Pairs of cell size and the count of presets that still fit 3200 by 2400 when multiplied by
    // it; sizes 3, 0, -1 and 16 get no presets.
    const int counts[][2] = {{1, 10}, {2, 7}, {4, 3}, {8, 1}, {3, 0}, {0, 0}, {-1, 0}, {16, 0}};
    for (auto [n, count] : counts) {
        EXPECT_EQ(PresetCountFor(n), count) << n;
        for (int i = 0; i < count; ++i) {
            EXPECT_LE(PresetAt(i).Width * n, 3200);
            EXPECT_LE(PresetAt(i).Height * n, 2400);
        }
    }
}

TEST(ActiveArea, ZoomTargetsKeepThirtyTwoBitArithmetic)
{
    struct Case { int oldW, oldH, newW, newH; Rect target; };
    const Case cases[] = {
        {320, 240, 640, 480, {0, 0, 8000, 6000}},
        {640, 480, 320, 240, {0, 0, 2000, 1500}},
        {320, 240, 2560, 1920, {0, 0, 32000, 24000}},
        {1400, 1050, 320, 240, {0, 0, 914, 685}},
        // 4000 * 1,000,000 leaves 32 bits: the low 32 bits are divided.
        {320, 240, 1000000, 240, {0, 0, int(std::int32_t(std::uint32_t(4000ull * 1000000ull))) / 320, 3000}},
    };
    // The target scales 4000 by 3000 by new over old with integer division: 1400 to 320 gives 4000
    // * 320 / 1400 = 914 and 3000 * 240 / 1050 = 685.
    for (const Case& c : cases) EXPECT_EQ(ZoomTarget(4000, 3000, c.oldW, c.oldH, c.newW, c.newH), c.target);
    EXPECT_FALSE(ZoomTarget(4000, 3000, 0, 240, 320, 240));
    EXPECT_FALSE(ZoomTarget(4000, 3000, 320, -1, 320, 240));
}

TEST(ActiveArea, AreasThatAreEmptyOrTooLargeAreRefused)
{
    EXPECT_EQ(AreaInPixels(320, 240, 2), (std::pair<int, int>{640, 480}));
    EXPECT_FALSE(AreaInPixels(0, 240, 1));
    EXPECT_FALSE(AreaInPixels(320, -5, 1));
    // 1 << 30 times 8 does not fit an int, so the area is refused.
    EXPECT_FALSE(AreaInPixels(1 << 30, 240, 8));
}

TEST(Raster, RemembersTheRectangleItsWritersTouched)
{
    struct Case {
        const char* writer;
        void (*write)(Raster&);
        Rect touched;
    };
    const Case cases[] = {
        {"fill", [](Raster& r) { r.FillRect({-3, 2, 4, 5}, clWhite); }, {0, 2, 4, 5}},
        {"outline", [](Raster& r) { r.FrameRect({2, 1, 30, 4}, clWhite); }, {2, 1, 20, 4}},
        {"block transfer", [](Raster& r) { r.CopyRect(15, 8, Raster(10, 10), {0, 0, 10, 10}); }, {15, 8, 20, 10}},
        {"scaled redraw", [](Raster& r) { r.StretchDrawSelf({0, 0, 6, 4}); }, {0, 0, 6, 4}},
        {"row access", [](Raster& r) { r.ScanLine(7)[3] = 1; }, {0, 7, 20, 8}},
        {"two writers", [](Raster& r) { r.FillRect({1, 1, 2, 2}, clWhite); r.FillRect({5, 6, 7, 9}, clWhite); }, {1, 1, 7, 9}},
        {"marked", [](Raster& r) { r.MarkTouched({18, 9, 40, 40}); }, {18, 9, 20, 10}},
        {"whole replacement", [](Raster& r) { r = Raster(20, 10); }, {0, 0, 20, 10}},
        {"reading", [](Raster& r) { (void)std::as_const(r).ScanLine(3); (void)r.Pixel(1, 1); r.FillRect({5, 5, 5, 9}, clWhite); }, {}},
    };
    for (const Case& c : cases) {
        Raster r(20, 10);
        // TakeTouched returns the rectangle and resets it, so the check after each writer sees
        // only that writer.
        EXPECT_EQ(r.TakeTouched(), (Rect{0, 0, 20, 10})) << "a new picture is touched everywhere";
        c.write(r);
        EXPECT_EQ(r.TakeTouched(), c.touched) << c.writer;
        EXPECT_TRUE(r.Touched().Empty()) << c.writer;
    }
}

TEST(Raster, EveryGuardHearsOfEachTouchBeforeIt)
{
    // Each guard notes the touch and the pixel (0, 0) as it was when told.
    struct Listener : TouchGuard {
        const Raster* picture = nullptr;
        std::vector<std::pair<Rect, TColor>> heard;
        // Reading the pixel inside BeforeTouch shows whether the guard was told before the write
        // or after it.
        void BeforeTouch(Rect r) override { heard.push_back({r, picture->Pixel(0, 0)}); }
    };
    Raster r(20, 10);
    Listener run, history;
    run.picture = history.picture = &r;
    r.AddTouchGuard(&run);
    r.AddTouchGuard(&history);
    // Adding the same guard twice is ignored, so run hears each touch once.
    r.AddTouchGuard(&run); // once is enough
    r.FillRect({-2, -2, 3, 3}, clWhite);
    r.ScanLine(9);
    r.MarkTouched({30, 30, 40, 40}); // outside: nobody hears of it
    // The first touch comes before the white fill, so (0, 0) is still 0; by the row access it is
    // white.
    const std::vector<std::pair<Rect, TColor>> expected{{{0, 0, 3, 3}, 0}, {{0, 9, 20, 10}, clWhite}};
    EXPECT_EQ(run.heard, expected);
    EXPECT_EQ(history.heard, expected);

    r.RemoveTouchGuard(&run);
    r.FillRect({1, 1, 2, 2}, clWhite);
    EXPECT_EQ(run.heard.size(), 2u);
    EXPECT_EQ(history.heard.size(), 3u);

    // Guards stay with the object: copies and moved-to pictures have none.
    Raster copy = r;
    Raster moved = std::move(copy);
    moved.FillRect({0, 0, 5, 5}, clWhite);
    EXPECT_EQ(history.heard.size(), 3u);
    // The assignment is heard as a touch of the whole 20 by 10 picture being replaced.
    r = moved; // an assignment touches the whole old picture first
    EXPECT_EQ(history.heard.back().first, (Rect{0, 0, 20, 10}));
}
