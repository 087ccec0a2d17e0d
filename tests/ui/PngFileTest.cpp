// PNG in the window: Open and the start-up file read it by its content and
// place it as the BMP of the same picture; Save As and Save write PNG for a
// ".png" name.
#include "tests/ui/FormFixture.h"
#include "tests/PngSamples.h"
#include "tests/RandomPicture.h"
#include "tests/TempFolder.h"

#include "io/BmpReader.h"
#include "io/BmpWriter.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Tests PNG reading and writing through the main window. OpenedOverSentinel fills the whole 4000
// by 3000 raster with a sentinel colour before opening, so pixels the file does not cover stay
// visible and a failed open leaves only the sentinel. The tests compare each PNG kind with the BMP
// of the expected picture, and open files by content under any name and by drag and drop. They
// also check the messages for cut or damaged files, that a .png name in either case saves PNG and
// others BMP, and that a start-up file opens once the event loop runs.
const TColor Sentinel = RGB(12, 34, 56);

std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    // u8path reads the string as UTF-8 when forming the path.
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(std::filesystem::u8path(path), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool IsPngFile(const std::string& path)
{
    const auto bytes = ReadFile(path);
    // Needs more than the 8-byte signature and checks it with libpng's png_sig_cmp, so a file
    // holding only the signature counts as not PNG.
    return bytes.size() > 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

} // namespace

class PngFileTest : public FormTest {
protected:
    // The Raster after opening `path` over a sentinel colour.
    Raster OpenedOverSentinel(const std::string& path)
    {
        // Fills the full raster, not just the visible area, so a picture placed in the wrong spot
        // is caught.
        Picture().FillRect({0, 0, 4000, 3000}, Sentinel);
        Open(path);
        return Picture();
    }

    TempFolder dir;
};

TEST_F(PngFileTest, EveryKindLandsWhereTheBmpOfTheSamePictureDoes)
{
    struct Size {
        int Width, Height;
    };
    // Centred both ways; cut across and centred down.
    for (const Size size : {Size{41, 29}, Size{333, 101}}) {
        for (const PngKind& kind : AllPngKinds()) {
            SCOPED_TRACE(std::string(kind.Name) + " " + std::to_string(size.Width));
            const std::string png = dir.File("picture.png"), bmp = dir.File("picture.bmp");
            WriteFile(png, MakePng(kind, size.Width, size.Height));
            // The BMP of the expected picture decides where and how the PNG must land.
            SaveBmpFile(ExpectedPngPicture(kind, size.Width, size.Height), bmp);
            const Raster throughBmp = OpenedOverSentinel(bmp);
            const Raster throughPng = OpenedOverSentinel(png);
            EXPECT_TRUE(throughPng == throughBmp);
            EXPECT_TRUE(dialogs->Messages.empty()) << dialogs->LastMessage();
            // Panel 0 shows the path of the opened file.
            EXPECT_EQ(StatusBar1->PanelText(0), png);
        }
    }
}

TEST_F(PngFileTest, AnyNameAndTheDialogsFiltersAsTheyWere)
{
    // An 8-bit RGB kind without interlace, written under a .bmp name.
    const PngKind kind{"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, false};
    const std::string path = dir.File("not-a-bitmap.bmp");
    WriteFile(path, MakePng(kind, 320, 240));
    Open(path);
    Raster area(320, 240);
    // Only the 320 by 240 area is compared; a picture of that size fills it exactly.
    area.CopyRect(0, 0, Picture(), {0, 0, 320, 240});
    EXPECT_TRUE(area == ExpectedPngPicture(kind, 320, 240));
    ASSERT_EQ(dialogs->OpenRequests.size(), 1u);
    // Reading PNG leaves the Open dialog's filter and default extension as they were.
    EXPECT_EQ(dialogs->OpenRequests[0].Filter, "テキストファイル|*.bmp|すべてのファイル|*.*");
    EXPECT_EQ(dialogs->OpenRequests[0].DefaultExt, "bmp");
}

TEST_F(PngFileTest, ADroppedPngOpensAsOpenDoes)
{
    const PngKind kind{"grey+alpha 16 interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, false};
    // A name with no extension, so only the content can mark it as PNG.
    const std::string path = dir.File("dropped");
    WriteFile(path, MakePng(kind, 50, 40));
    const Raster throughOpen = OpenedOverSentinel(path);

    Picture().FillRect({0, 0, 4000, 3000}, Sentinel);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // The drag enter must be accepted before the drop is sent.
    QDragEnterEvent enter(QPoint(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(Picture() == throughOpen);
    EXPECT_TRUE(dialogs->Messages.empty()) << dialogs->LastMessage();
}

TEST_F(PngFileTest, ACutOrDamagedPngGivesTheBitmapErrorsAndKeepsThePicture)
{
    const auto file = MakePng({"RGBA 8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false}, 60, 50);
    auto damaged = file;
    // Offset 29 comes after the 8-byte signature, the IHDR length and type (8 bytes) and its 13
    // data bytes, so it is the first byte of the header's CRC.
    damaged[8 + 8 + 13] ^= 1; // the header's CRC
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        const char* Message;
    };
    const Case cases[] = {
        {"cut in its pixel data", {file.begin(), file.begin() + std::ptrdiff_t(file.size() / 2)}, "ストリームからの読み込みエラー."},
        {"cut before its end chunk", {file.begin(), file.end() - 6}, "ストリームからの読み込みエラー."},
        {"signature alone", {file.begin(), file.begin() + 8}, "ストリームからの読み込みエラー."},
        {"damaged header", damaged, "ビットマップイメージが不正です."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = dir.File("bad.png");
        WriteFile(path, c.Bytes);
        dialogs->Messages.clear();
        // Messages were cleared, so LastMessage below comes from this open.
        const Raster opened = OpenedOverSentinel(path);
        Raster untouched(4000, 3000);
        untouched.FillRect({0, 0, 4000, 3000}, Sentinel);
        // The raster must be all sentinel: a failed read writes nothing into it.
        EXPECT_TRUE(opened == untouched);
        EXPECT_EQ(dialogs->LastMessage(), c.Message);
        // The name is shown even when the open fails.
        EXPECT_EQ(StatusBar1->PanelText(0), path);
    }
}

TEST_F(PngFileTest, SaveAsToAPngNameWritesPngAndSaveKeepsIt)
{
    // Noise in two corners: the whole Raster is written, not only the area.
    Raster painted(4000, 3000);
    painted.CopyRect(0, 0, RandomPicture(300, 200, 5), {0, 0, 300, 200});
    // The second patch covers 3700 to 4000 across and 2800 to 3000 down, the bottom-right corner.
    painted.CopyRect(3700, 2800, RandomPicture(300, 200, 6), {0, 0, 300, 200});
    Picture().CopyRect(0, 0, painted, {0, 0, 4000, 3000});
    // Both cases of the extension must be taken as PNG.
    for (const char* name : {"out.png", "OUT.PNG"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.File(name);
        SaveAs(path);
        EXPECT_TRUE(IsPngFile(path));
        EXPECT_TRUE(ReadPngWithLibpng(ReadFile(path)) == painted);
    }
    // Save writes where Save As did, in the format of that name.
    Picture().FillRect({0, 0, 10, 10}, Sentinel);
    Execute("FileSave");
    // Both requests come from the two Save As calls; Save reuses the last name, OUT.PNG, without a
    // dialog.
    EXPECT_EQ(dialogs->SaveRequests.size(), 2u) << "Save asks nothing";
    const Raster saved = ReadPngWithLibpng(ReadFile(dir.File("OUT.PNG")));
    EXPECT_TRUE(saved == Picture());
    // Any other name is BMP, as before.
    SaveAs(dir.File("out.png.bmp"));
    EXPECT_TRUE(LoadBmpFile(dir.File("out.png.bmp")) == Picture());
    EXPECT_TRUE(dialogs->Messages.empty()) << dialogs->LastMessage();
}

TEST_F(PngFileTest, TheStartUpFileOpensAsOpenDoesOnceTheLoopRuns)
{
    const PngKind kind{"palette 8 tRNS interlaced", PNG_COLOR_TYPE_PALETTE, 8, true, true};
    const std::string good = dir.File("start.png"), missing = dir.File("missing.png");
    WriteFile(good, MakePng(kind, 100, 80));
    const Raster throughOpen = OpenedOverSentinel(good);

    // A fresh form, shown, so the start-up open runs as it would at launch.
    NewForm();
    form->show();
    Picture().FillRect({0, 0, 4000, 3000}, Sentinel);
    // The open waits for the event loop: the picture only changes once ProcessMessages runs.
    form->OpenAfterStartUp(good);
    Application()->ProcessMessages();
    EXPECT_TRUE(Picture() == throughOpen);
    EXPECT_EQ(StatusBar1->PanelText(0), good);
    // The hint carries the path as well as panel 0.
    EXPECT_EQ(StatusBar1->Hint(), good);

    // A file that cannot be opened: Open's message, its name shown, the picture as it was.
    NewForm();
    form->show();
    const Raster before = Picture();
    form->OpenAfterStartUp(missing);
    Application()->ProcessMessages();
    // The same message Open gives for a file it cannot open.
    EXPECT_EQ(dialogs->LastMessage(), "ファイル " + missing + " は開けません.");
    EXPECT_EQ(StatusBar1->PanelText(0), missing);
    EXPECT_TRUE(Picture() == before);
}
