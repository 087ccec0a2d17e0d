// Text drawn onto a picture tells the picture what it drew over, before it
// draws: a Life run restores exactly that between two generations.
#include "platform/RasterText.h"
#include "raster/Raster.h"

#include <gtest/gtest.h>

TEST(RasterText, MarksEveryPixelItDrawsAsTouched)
{
    Raster picture(80, 40);
    picture.TakeTouched();
    const Raster before = picture;
    {
        TRasterCanvas canvas(picture);
        canvas.FontColor = clWhite;
        canvas.BrushColor = RGB(255, 0, 0);
        canvas.TextOut(70, 30, "128"); // runs past the right and bottom edges
    }
    const Rect touched = picture.Touched();
    int changed = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != before.Pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(x >= touched.Left && x < touched.Right && y >= touched.Top && y < touched.Bottom)
                    << x << "," << y;
            }
    EXPECT_GT(changed, 0);
}

// The dump sets its lines h apart: each text's box is exactly h high, so the
// next line neither overlaps it nor leaves a gap.
TEST(RasterText, BoxesAreTheMeasuredCharacterHeightSoLinesThatFarApartKeepApart)
{
    const int h = TRasterCanvas::TextHeight();
    ASSERT_GT(h, 0);
    constexpr TColor Grey = 0x808080;
    Raster alone(60, 3 * h), stacked(60, 3 * h);
    alone.FillRect({0, 0, 60, 3 * h}, Grey);
    stacked.FillRect({0, 0, 60, 3 * h}, Grey);
    {
        TRasterCanvas canvas(alone);
        canvas.TextOut(0, 0, "188");
    }
    {
        TRasterCanvas canvas(stacked);
        canvas.TextOut(0, 0, "188");
        canvas.TextOut(0, h, "255");
    }
    EXPECT_NE(alone.Pixel(0, h - 1), Grey) << "the box reaches row h - 1";
    for (int y = h; y < alone.Height(); ++y)
        for (int x = 0; x < alone.Width(); ++x) ASSERT_EQ(alone.Pixel(x, y), Grey) << x << "," << y;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < alone.Width(); ++x)
            ASSERT_EQ(stacked.Pixel(x, y), alone.Pixel(x, y)) << "the line below drew over " << x << "," << y;
    EXPECT_NE(stacked.Pixel(0, 2 * h - 1), Grey);
    EXPECT_EQ(stacked.Pixel(0, 2 * h), Grey);
}
