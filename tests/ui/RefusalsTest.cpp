// What the window refuses, it says: a picture whose height has no row count,
// a dropped name that is not UTF-8, a pasted picture too large to hold. And a
// help guide that is far too large or not text is not laid out.
#include "tests/ui/FormFixture.h"
#include "tests/TempFolder.h"
#include "tests/RandomPicture.h"
#include "tests/fuzz/BmpSamples.h"

#include "io/BmpWriter.h"
#include "platform/HelpViewer.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

namespace {

namespace fs = std::filesystem;

class RefusalsTest : public FormTest {
protected:
    TempFolder dir;
};

TEST_F(RefusalsTest, OpeningAHeightOfMinusTwoTo31ShowsTheInvalidBitmapMessage)
{
    const auto file = bmpsamples::Build({.width = 1, .height = std::numeric_limits<std::int32_t>::min(), .bits = 8,
                                         .compression = 1, .colorsUsed = 2},
                                        {0, 0xFFFFFF}, {1, 1, 0, 1});
    std::ofstream(dir.Path() / "int-min.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    Picture().CopyRect(0, 0, RandomPicture(320, 240, 3), {0, 0, 320, 240});
    const Raster before = Picture();
    dialogs->OpenNames.push_back(dir.File("int-min.bmp"));
    Execute("FileOpen");
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->LastMessage(), "ビットマップイメージが不正です.");
    EXPECT_TRUE(Picture() == before);
    // Not a file Save may write to without asking.
    dialogs->SaveNames.push_back(std::nullopt);
    Execute("FileSave");
    EXPECT_EQ(dialogs->SaveRequests.size(), 1u);
}

TEST_F(RefusalsTest, ADroppedNameThatIsNotUtf8GetsOpensMessage)
{
    // Decoded, the name has U+FFFD in place of its byte 0xFF: that is another
    // file, and a picture, which must not be opened instead.
    const std::string decoded = dir.File("\xEF\xBF\xBD.bmp");
    Raster red(5, 5);
    red.FillRect({0, 0, 5, 5}, RGB(200, 10, 10));
    SaveBmpFile(red, decoded);
    const TColor before = Picture().Pixel(157, 117);
    const std::string fileName = FileName();

    QMimeData data;
    data.setData("text/uri-list", QByteArray::fromStdString("file://" + Utf8(dir.Path()) + "/%FF.bmp\r\n"));
    QDragEnterEvent enter(QPoint(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);

    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->LastMessage(), "ファイル " + decoded + " は開けません.");
    EXPECT_EQ(Picture().Pixel(157, 117), before);
    EXPECT_EQ(FileName(), fileName);
}

TEST_F(RefusalsTest, APastedPictureTooLargeToHoldGetsThePasteErrorMessage)
{
    // One bit a pixel on the clipboard (12.5 MB); in 24 bits its rows would
    // pass what an image can hold.
    QImage huge(100'000'000, 1, QImage::Format_Mono);
    ASSERT_FALSE(huge.isNull());
    huge.fill(1);
    QGuiApplication::clipboard()->setImage(huge);
    const Raster before = Picture();
    Execute("ImagePaste");
    ASSERT_EQ(dialogs->Messages.size(), 1u);
    EXPECT_EQ(dialogs->LastMessage(), "クリップボードを開くことができません.");
    EXPECT_TRUE(Picture() == before);
    EXPECT_EQ(Edit6->text(), "320");
    QGuiApplication::clipboard()->clear();
}

TEST_F(RefusalsTest, AGuideThatIsTooLargeOrNotTextIsNotShown)
{
    std::string large = "<html><body><p id=\"contents\">";
    large.append(std::size_t(5) << 20, 'a');
    large += "</p></body></html>";
    std::string binary(64 << 10, '\0');
    std::mt19937 random(7);
    for (char& c : binary) c = char(random());
    const std::string small = "<html><body><p id=\"contents\">Pixolen</p><p id=\"index\">索引</p></body></html>";

    const std::string helpFile = Application()->HelpFile;
    struct Case { const char* name; const std::string* guide; bool shown; };
    for (const Case& c : {Case{"5 MiB", &large, false}, Case{"random bytes", &binary, false}, Case{"a real guide", &small, true}}) {
        SCOPED_TRACE(c.name);
        TempFolder install;
        fs::create_directories(install.Path() / "bin");
        fs::create_directories(install.Path() / "share" / "pixolen" / "help");
        std::ofstream(install.Path() / "share" / "pixolen" / "help" / "guide.html", std::ios::binary) << *c.guide;
        Application()->HelpFile = install.File("bin/Pixolen.hlp");
        EXPECT_EQ(FindHelpGuide(Application()->HelpFile).empty(), !c.shown);
        EXPECT_EQ(Application()->HelpCommand(15, -3), c.shown) << "refused: the contents fall back to the document";
    }
    Application()->HelpFile = helpFile;
}

} // namespace
