// The picture control shows its Raster's pixels exactly, and its background
// only where the picture does not reach.
#include "platform/Image.h"

#include "base/BandWorker.h"
#include "platform/RasterImage.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <random>

namespace {

Raster RandomColours(int width, int height, std::uint32_t seed)
{
    std::mt19937 random(seed);
    Raster picture(width, height);
    for (std::size_t i = 0; i < picture.SizeBytes(); ++i) picture.Bits()[i] = std::uint8_t(random());
    return picture;
}

// The colour drawn at (x, y) of `shot` as a colour value 0x00BBGGRR.
TColor Drawn(const QImage& shot, int x, int y)
{
    const QRgb c = shot.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// The window's own surface once `control` has been painted into it; null
// where the window is not shown or its surface is no image.
const QImage* PaintedSurface(QWidget& window, TImage& control)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return nullptr;
    control.repaint();
    QPaintDevice* device = window.backingStore()->paintDevice();
    if (device->devType() != QInternal::Image) return nullptr;
    return static_cast<const QImage*>(device);
}

} // namespace

TEST(PictureControl, ShowsEveryPixelOfThePictureAndTheBackgroundBesideIt)
{
    TImage control;
    control.resize(60, 45);
    const QRgb background = control.palette().window().color().rgb();
    // A smaller picture, then a larger one: the converted rows are reused and grown.
    for (auto [width, height] : {std::pair{50, 30}, std::pair{20, 10}, std::pair{90, 70}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        control.SetPicture(RandomColours(width, height, std::uint32_t(width)));
        const Raster& picture = control.Picture();
        const QImage whole = control.grab().toImage();
        const QImage part = control.grab(QRect(7, 5, 30, 20)).toImage();
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 60; ++x) {
                const bool inside = x < width && y < height;
                const TColor expected =
                    inside ? picture.Pixel(x, y) : RGB(qRed(background), qGreen(background), qBlue(background));
                ASSERT_EQ(Drawn(whole, x, y), expected) << x << "," << y;
                if (x >= 7 && x < 37 && y >= 5 && y < 25) {
                    ASSERT_EQ(Drawn(part, x - 7, y - 5), expected) << x << "," << y;
                }
            }
    }
}

// Painted in a window, the control writes the picture into the window's own
// surface: only where it is seen, under a sibling laid over it nothing, and
// at the control's place when it is moved partly out of its parent.
TEST(PictureControl, ShowsThePictureInTheWindowSurfaceOnlyWhereItIsSeen)
{
    QWidget window;
    window.resize(120, 90);
    auto* control = new TImage(&window);
    control->setGeometry(-13, -7, 100, 80);
    control->SetPicture(RandomColours(90, 70, 7));
    auto* cover = new QWidget(&window);
    cover->setGeometry(50, 40, 30, 25);
    cover->setAutoFillBackground(true);
    QPalette red = cover->palette();
    red.setColor(QPalette::Window, Qt::red);
    cover->setPalette(red);
    const QImage* painted = PaintedSurface(window, *control);
    ASSERT_NE(painted, nullptr);
    const QImage& surface = *painted;
    const QRgb background = window.palette().window().color().rgb();
    const Raster& picture = control->Picture();
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            const int px = x + 13, py = y + 7;
            TColor expected = RGB(qRed(background), qGreen(background), qBlue(background));
            if (cover->geometry().contains(x, y)) expected = RGB(255, 0, 0);
            else if (px < 90 && py < 70) expected = picture.Pixel(px, py);
            ASSERT_EQ(Drawn(surface, x, y), expected) << x << "," << y;
        }
}

// A part large enough to be shared out between two threads comes out as it
// does on one, and nothing around it is written.
TEST(PictureConversion, ALargePartConvertedOnTwoThreadsIsTheSameAsOnOne)
{
    const Raster picture = RandomColours(900, 420, 11);
    const QRect part(3, 5, 800, 397); // not a whole number of bands
    ASSERT_GE(qint64(part.width()) * part.height(), SharedConversionPixels);
    QImage alone(810, 410, QImage::Format_RGB32), shared(810, 410, QImage::Format_RGB32);
    alone.fill(Qt::magenta);
    shared.fill(Qt::magenta);
    ConvertPartInto(picture, part, alone, QPoint(4, 2));
    BandWorker worker;
    ConvertPartInto(picture, part, shared, QPoint(4, 2), &worker);
    EXPECT_EQ(shared, alone);
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            const bool inside = x >= 4 && x < 804 && y >= 2 && y < 399;
            const TColor expected = inside ? picture.Pixel(x - 4 + 3, y - 2 + 5) : RGB(255, 0, 255);
            ASSERT_EQ(Drawn(shared, x, y), expected) << x << "," << y;
        }
}

// A window large enough that its picture is converted on two threads.
TEST(PictureControl, ALargeWindowShowsEveryPixelOfThePicture)
{
    QWidget window;
    window.resize(760, 520);
    auto* control = new TImage(&window);
    control->setGeometry(0, 0, 760, 520);
    control->SetPicture(RandomColours(740, 500, 5));
    const QImage* painted = PaintedSurface(window, *control);
    ASSERT_NE(painted, nullptr);
    const QImage& surface = *painted;
    const Raster& picture = control->Picture();
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 740; ++x) ASSERT_EQ(Drawn(surface, x, y), picture.Pixel(x, y)) << x << "," << y;
}
