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
