// Copy, Paste and the screen capture through the window, and the Raster <-> QImage conversion.
#include "tests/ui/FormFixture.h"
#include "tests/RandomPicture.h"

#include "platform/RasterImage.h"
#include "platform/Screen.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

const TColor Sentinel = RGB(12, 34, 56);
const TColor Red = RGB(255, 0, 0), Green = RGB(0, 255, 0), Blue = RGB(0, 0, 255), Yellow = RGB(255, 255, 0);

// The alpha of the QRgb is dropped and the channels are repacked with RGB, so the result compares
// directly with Raster pixels.
TColor ColorAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

QClipboard& SystemClipboard() { return *QGuiApplication::clipboard(); }

} // namespace

// ---- Conversion ---------------------------------------------------------

TEST(ClipboardImageTest, RasterBecomesAnIndependent24BitImage)
{
    // At 3 bytes a pixel, 7 pixels make 21 bytes, not a multiple of 4. A stride mismatch would
    // shift the colours checked in the loop.
    Raster r = RandomPicture(7, 3, 1); // 21 bytes a row: QImage pads its rows, we do not
    const QImage image = ImageFromRaster(r);
    ASSERT_EQ(image.size(), QSize(7, 3));
    // 24 bits: three bytes a pixel and no alpha channel.
    EXPECT_EQ(image.depth(), 24);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(ColorAt(image, x, y), r.Pixel(x, y)) << x << "," << y;
    const TColor before = ColorAt(image, 0, 0);
    r.FillRect({0, 0, 7, 3}, Red);
    EXPECT_EQ(ColorAt(image, 0, 0), before); // a copy, not a view of our buffer
    // An empty Raster gives a null QImage rather than a zero-sized one.
    EXPECT_TRUE(ImageFromRaster(Raster()).isNull());
}

TEST(ClipboardImageTest, EveryImageFormatGivesTheSameColours)
{
    const TColor colours[] = {clBlack, clWhite, Red, Green, Blue, Yellow};
    QImage source(6, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) {
            // (x + y) % 6 shifts the colours by one on each row, so a wrong row stride would put
            // the wrong colour under some pixel.
            const TColor c = colours[(x + y) % 6];
            source.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    QList<QRgb> table;
    for (TColor c : colours) table << qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    // The colours use only 0 and 255 in each channel. The test requires every format, including
    // the 16-bit one, to give them back exactly.
    const QImage images[] = {
        source,
        source.convertToFormat(QImage::Format_ARGB32),
        source.convertToFormat(QImage::Format_ARGB32_Premultiplied),
        source.convertToFormat(QImage::Format_RGB888),
        source.convertToFormat(QImage::Format_BGR888),
        source.convertToFormat(QImage::Format_RGB16),
        source.convertToFormat(QImage::Format_Indexed8, table), // colours from the table
    };
    for (const QImage& image : images) {
        SCOPED_TRACE(int(image.format()));
        const Raster r = RasterFromImage(image);
        ASSERT_EQ(r.Width(), 6);
        ASSERT_EQ(r.Height(), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 6; ++x) EXPECT_EQ(r.Pixel(x, y), colours[(x + y) % 6]) << x << "," << y;
    }
    // A null QImage gives an empty Raster.
    EXPECT_EQ(RasterFromImage(QImage()).Width(), 0);
}

// ---- Copy and Paste -----------------------------------------------------

using ClipboardTest = FormTest;

TEST_F(ClipboardTest, CopyPutsTheWholeRasterOnTheClipboard)
{
    // The raster is 4000 by 3000, as the clipboard image size shows, while the area is 320 by 240.
    // The pixel at its last corner proves Copy takes the whole raster.
    Picture().FillRect({3999, 2999, 4000, 3000}, Red); // far outside the area
    Picture().FillRect({0, 0, 1, 1}, Blue);
    // Text is placed first so the test can see that Copy replaces the clipboard's data instead of
    // adding an image to it.
    SystemClipboard().setText("old");
    Execute("ImageCopy");
    EXPECT_TRUE(dialogs->Messages.empty());
    const QMimeData* data = SystemClipboard().mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText()); // replaced, not added to
    const QImage image = SystemClipboard().image();
    ASSERT_EQ(image.size(), QSize(4000, 3000));
    EXPECT_EQ(ColorAt(image, 3999, 2999), Red);
    EXPECT_EQ(ColorAt(image, 0, 0), Blue);
    // Painting after the copy does not reach the clipboard.
    Picture().FillRect({0, 0, 1, 1}, Green);
    // The clipboard keeps its own image, so the green fill does not show there.
    EXPECT_EQ(ColorAt(SystemClipboard().image(), 0, 0), Blue);
}

TEST_F(ClipboardTest, CopyThenPasteGivesThePictureBackAndResetsTheGeneration)
{
    // CopyRect takes the target corner, the source raster and the source rectangle.
    Picture().CopyRect(0, 0, RandomPicture(320, 240, 2), {0, 0, 320, 240});
    Picture().FillRect({3990, 2990, 4000, 3000}, Yellow);
    const Raster before = Picture();
    Execute("ImageCopy");
    Execute("ImageClear");
    // A generation other than 0, so the reset by Paste can be seen.
    SetGeneration(7);

    Execute("ImagePaste");
    EXPECT_TRUE(dialogs->Messages.empty());
    EXPECT_TRUE(Picture() == before);
    EXPECT_EQ(Generation(), 0);
    EXPECT_EQ(StatusBar2->PanelText(0), "世代:     0 ");
    // The fields and the area take the pasted image's full 4000 by 3000, not the earlier area
    // size.
    EXPECT_EQ(Edit6->text(), "4000");
    EXPECT_EQ(Edit7->text(), "3000");
    EXPECT_EQ(AreaWidth(), 4000);
    EXPECT_EQ(AreaHeight(), 3000);
}

TEST_F(ClipboardTest, PasteTakesTheImageWithItsSizeInPixels)
{
    struct Case {
        int CellSize, Width, Height;
    };
    for (const Case c : {Case{1, 200, 150}, Case{2, 100, 80}}) {
        SCOPED_TRACE(c.CellSize);
        // A fresh form for each case, so the zoom of one case does not carry into the next.
        NewForm();
        if (c.CellSize != 1) {
            ComboBox1->setEditText(QString::number(c.CellSize));
            Execute("ImageZoom");
        }
        const int row = ListBox1->currentRow();
        // Panels 1 to 4 get distinct texts, so the test can see that Paste rewrites only panel 0.
        const char* counts[5] = {"", "生存: 1", "赤: 2", "緑: 3", "青: 4"};
        for (int i = 1; i < 5; ++i) StatusBar2->SetPanelText(i, counts[i]);
        SetGeneration(3);
        const Raster pasted = RandomPicture(c.Width, c.Height, 3);
        // Converted to ARGB32, so Paste must read an image with an alpha channel.
        SystemClipboard().setImage(ImageFromRaster(pasted).convertToFormat(QImage::Format_ARGB32));

        Execute("ImagePaste");
        EXPECT_TRUE(Picture() == pasted);
        // With cell size 2 the image's 100 by 80 is still taken as 100 by 80.
        EXPECT_EQ(Edit6->text(), QString::number(c.Width)); // not divided by the cell size
        EXPECT_EQ(Edit7->text(), QString::number(c.Height));
        EXPECT_EQ(AreaWidth(), c.Width);
        EXPECT_EQ(AreaHeight(), c.Height);
        EXPECT_EQ(Generation(), 0);
        EXPECT_EQ(StatusBar2->PanelText(0), "世代:     0 ");
        // What Paste leaves alone.
        for (int i = 1; i < 5; ++i) EXPECT_EQ(StatusBar2->PanelText(i), counts[i]);
        EXPECT_EQ(State().nStretch, c.CellSize);
        EXPECT_EQ(ComboBox1->currentText(), QString::number(c.CellSize));
        EXPECT_EQ(ListBox1->currentRow(), row);
        EXPECT_EQ(FileName(), "新規ビットマップ.bmp");
        EXPECT_EQ(StatusBar1->PanelText(0), "新規ビットマップ.bmp");
        EXPECT_EQ(State().PenColor, clWhite);
        EXPECT_EQ(State().BackColor, clBlack);
    }
}

TEST_F(ClipboardTest, PasteWithoutAnImageChangesNothingSilently)
{
    Picture().CopyRect(0, 0, RandomPicture(320, 240, 4), {0, 0, 320, 240});
    SetGeneration(5);
    const Raster before = Picture();
    // Two ways of having no image: text only and an empty clipboard. Both must leave the picture,
    // the fields, the area and the generation, with no message shown.
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "text");
        if (empty)
            SystemClipboard().clear();
        else
            SystemClipboard().setText("kein Bild");
        Execute("ImagePaste");
        EXPECT_TRUE(dialogs->Messages.empty());
        EXPECT_TRUE(Picture() == before);
        EXPECT_EQ(Edit6->text(), "320");
        EXPECT_EQ(AreaWidth(), 320);
        EXPECT_EQ(Generation(), 5);
        EXPECT_EQ(StatusBar2->PanelText(0), "世代:     5 ");
    }
}

// ---- Screen capture -----------------------------------------------------

using ClipboardScreenCaptureTest = FormTest;

// The offscreen platform leaves the screen outside its windows undefined, so
// the content is compared where our own window lies; the rest of the Raster
// must keep its old pixels.
TEST_F(ClipboardScreenCaptureTest, CaptureCopiesTheScreenToTheTopLeftCornerOnly)
{
    // 200 first pastes a 200 by 150 image, so the capture is also checked on a raster smaller than
    // the screen.
    for (const int pasteWidth : {0, 200}) { // 0: the start-up Raster
        SCOPED_TRACE(pasteWidth);
        NewForm();
        form->move(0, 0);
        form->show();
        // Processing events lets the shown window be drawn before the screen is grabbed.
        Application()->ProcessMessages();
        if (pasteWidth) {
            SystemClipboard().setImage(ImageFromRaster(Raster(pasteWidth, 150)));
            Execute("ImagePaste");
        }
        // Every pixel the capture does not write keeps Sentinel.
        Picture().FillRect({0, 0, 4000, 3000}, Sentinel);
        SetGeneration(4);
        const Raster screen = GrabPrimaryScreen();
        // A zero-width grab means the platform has no screen contents; the test is skipped rather
        // than failed.
        if (screen.Width() == 0) GTEST_SKIP() << "this platform gives no screen contents";
        const Raster before = Picture();

        Execute("ImageHC");
        EXPECT_TRUE(dialogs->Messages.empty());
        const Raster& after = Picture();
        ASSERT_EQ(after.Width(), before.Width());
        ASSERT_EQ(after.Height(), before.Height());
        const QRect window = form->geometry(); // the frame around it is not drawn
        int compared = 0;
        for (int y = 0; y < after.Height(); ++y)
            for (int x = 0; x < after.Width(); ++x) {
                // Pixels beyond the screen's width or height must keep Sentinel. Inside the
                // screen, only pixels within the window are compared, and the rest are not
                // checked.
                if (x >= screen.Width() || y >= screen.Height()) {
                    ASSERT_EQ(after.Pixel(x, y), Sentinel) << x << "," << y;
                } else if (window.contains(x, y)) {
                    ASSERT_EQ(after.Pixel(x, y), screen.Pixel(x, y)) << x << "," << y;
                    ++compared;
                }
            }
        EXPECT_GT(compared, 25000); // most of the copied rectangle, in both cases
        // The capture leaves the generation where it was.
        EXPECT_EQ(Generation(), 4);
        EXPECT_EQ(StatusBar2->PanelText(0), "世代:     4 ");
    }
}

// ---- Paste during a run -------------------------------------------------

using ClipboardDuringRunTest = FormTest;

// A paste from the tool button replaces the picture the run started on: the
// run ends after that pause with the lock released, and the picture stays
// exactly as pasted, also outside the area and at the same size.
TEST_F(ClipboardDuringRunTest, APasteEndsTheRunAndKeepsThePastedPicture)
{
    struct Case {
        const char* Name;
        int Width, Height;
    };
    // The pasted image is the same size as the 4000 by 3000 raster, smaller than it, and larger
    // than it.
    for (const Case c : {Case{"same size", 4000, 3000}, Case{"smaller", 200, 150}, Case{"larger", 4100, 3100}}) {
        SCOPED_TRACE(c.Name);
        NewForm();
        form->show();
        // ImageRandom gives the run a random picture to start from.
        Execute("ImageRandom");
        Raster pasted(c.Width, c.Height);
        pasted.FillRect({0, 0, c.Width, c.Height}, Blue);
        pasted.CopyRect(0, 0, RandomPicture(320, 240, 5), {0, 0, 320, 240});
        pasted.FillRect({3000, 2000, c.Width, c.Height}, Yellow); // far outside the run's area
        SystemClipboard().setImage(ImageFromRaster(pasted));
        Edit2->setText("50");
        // The timer fires on each pass of the event loop the running command lets through. On the
        // second one it clicks the paste button, so the click lands inside the run.
        int pauses = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (++pauses == 2) QTest::mouseClick(ToolButton8, Qt::LeftButton);
        });
        timer.start(0);
        Execute("LifeStart");
        // At least two ticks shows the click happened while LifeStart was still executing.
        EXPECT_GE(pauses, 2);
        EXPECT_TRUE(dialogs->Messages.empty());
        EXPECT_FALSE(form->CommandsForTests().Run.Running());
        EXPECT_TRUE(Picture() == pasted);
        EXPECT_EQ(Generation(), 0);
        EXPECT_EQ(StatusBar2->PanelText(0), "世代:     0 ");
        // After the run the stop request is cleared. The start controls are enabled again, the
        // break controls are disabled and the width field is editable.
        EXPECT_FALSE(State().StopRequest);
        EXPECT_TRUE(ToolButton6->isEnabled());
        EXPECT_TRUE(Start1->isEnabled());
        EXPECT_FALSE(ToolButton11->isEnabled());
        EXPECT_FALSE(Break1->isEnabled());
        EXPECT_TRUE(Edit6->isEnabled());
    }
}
