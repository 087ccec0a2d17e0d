// Clear and the random fills through the window.
#include "tests/ui/FormFixture.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <ctime>
#include <set>

using FillTest = FormTest;

namespace {

std::set<TColor> ColoursIn(const Raster& r, int W, int H)
{
    std::set<TColor> colours;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) colours.insert(r.Pixel(x, y));
    return colours;
}

} // namespace

TEST_F(FillTest, RandomFillUsesPenAndBackgroundAndIsTheSameAtEveryStart)
{
    StatusBar2->SetPanelText(0, "世代:    99 ");
    SetGeneration(99);
    QTest::mouseClick(ToolButton13, Qt::LeftButton);
    EXPECT_EQ(Generation(), 0);
    EXPECT_EQ(StatusBar2->PanelText(0), "世代:     0 ");
    const Raster first = Picture();
    EXPECT_EQ(ColoursIn(first, 320, 240), (std::set<TColor>{clBlack, clWhite}));
    int white = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) white += first.Pixel(x, y) == clWhite;
    EXPECT_NEAR(white, 38400, 1500);
    EXPECT_EQ(first.Pixel(320, 0), 0u); // outside the area untouched

    // A second window starts the generator at the same place.
    TForm1 another;
    another.ExecuteForTests("ImageRandom");
    EXPECT_TRUE(PictureOf(another) == first);
    // The next fill continues the sequence.
    Execute("ImageRandom");
    EXPECT_FALSE(Picture() == first);
}

TEST_F(FillTest, BackgroundWhitePenBlackGivesBlackCellsOnWhite)
{
    State().BackColor = clWhite;
    State().PenColor = clBlack;
    Execute("ImageRandom");
    EXPECT_EQ(ColoursIn(Picture(), 320, 240), (std::set<TColor>{clBlack, clWhite}));
    Execute("ImageClear");
    EXPECT_EQ(ColoursIn(Picture(), 320, 240), (std::set<TColor>{clWhite}));
}

TEST_F(FillTest, CellsAtSizeEightAreWholeSquaresOnTheGrid)
{
    ComboBox1->setEditText("8");
    Execute("ImageZoom");
    ASSERT_EQ(State().nStretch, 8);
    for (const char* fill : {"ImageRandom", "ImageCRandom"}) {
        Execute(fill);
        const Raster& p = Picture();
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 2560; ++x) ASSERT_EQ(p.Pixel(x, y), p.Pixel(x - x % 8, y - y % 8)) << x << "," << y;
    }
}

TEST_F(FillTest, ColourFillsInTheSameSecondAgree)
{
    // Retry across a change of second, which is rare but possible.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto second = std::time(nullptr);
        Execute("ImageCRandom");
        const Raster first = Picture();
        Execute("ImageCRandom");
        if (std::time(nullptr) != second) continue;
        EXPECT_TRUE(Picture() == first);
        EXPECT_GT(ColoursIn(first, 320, 240).size(), 1000u);
        return;
    }
    ADD_FAILURE() << "clock kept changing";
}

TEST_F(FillTest, AnEmptyAreaPaintsNothingButResetsTheGeneration)
{
    SetAreaSize(0, 0);
    SetGeneration(5);
    State().BackColor = clWhite;
    Execute("ImageClear");
    Execute("ImageRandom");
    EXPECT_EQ(Generation(), 0);
    EXPECT_EQ(StatusBar2->PanelText(0), "世代:     0 ");
    EXPECT_EQ(Picture().Pixel(0, 0), 0u);
}

// A typed area far larger than the picture: cells wholly outside it take no
// draw, so the fill costs the picture's cells and gives the same pattern as
// an area that ends at the picture's edge.
TEST_F(FillTest, AnAreaFarLargerThanThePictureCostsOnlyThePicturesCells)
{
    TForm1 reference;
    FindControl<TImage>(reference, "Image1")->resize(4000, 3000);
    SetAreaSize(16777215, 16777215);
    Execute("ImageRandom");
    reference.ExecuteForTests("ImageRandom");
    EXPECT_TRUE(Picture() == PictureOf(reference));
    SetAreaSize(16777215, 240); // the case that took a minute
    FindControl<TImage>(reference, "Image1")->resize(4000, 240);
    Execute("ImageRandom");
    reference.ExecuteForTests("ImageRandom");
    EXPECT_TRUE(Picture() == PictureOf(reference));
    for (int attempt = 0; attempt < 3; ++attempt) { // both colour fills in the same second
        const auto second = std::time(nullptr);
        Execute("ImageCRandom");
        reference.ExecuteForTests("ImageCRandom");
        if (std::time(nullptr) != second) continue;
        EXPECT_TRUE(Picture() == PictureOf(reference));
        return;
    }
    ADD_FAILURE() << "clock kept changing";
}
