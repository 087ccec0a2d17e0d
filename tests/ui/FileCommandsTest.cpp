// New, Open, Save and Save As through the window, with files in a temporary folder.
#include "tests/ui/FormFixture.h"
#include "tests/RandomPicture.h"
#include "tests/TempFolder.h"

#include "io/BmpFormat.h"
#include "io/BmpReader.h"
#include "io/BmpWriter.h"
#include "tests/fuzz/BmpSamples.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string DefaultName = "新規ビットマップ.bmp";
// Painted over the whole Raster before a command, so any pixel the command should not write is
// caught by comparing the whole picture.
const TColor Sentinel = RGB(12, 34, 56);
const TColor Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255);

// Builds expected pictures byte by byte, bypassing the Raster's drawing calls. Each pixel takes
// three bytes in blue, green, red order, and row y starts y * Stride bytes in. With a stride of
// 12000, pixel (2, 1) starts at byte 12006.
void SetPixelBytes(Raster& r, int x, int y, TColor c)
{
    std::uint8_t* p = r.Bits() + std::size_t(y) * r.Stride() + std::size_t(x) * 3;
    p[0] = BlueOf(c);
    p[1] = GreenOf(c);
    p[2] = RedOf(c);
}

// u8path makes the file system see the same non-ASCII names the window was given.
std::uintmax_t SizeOf(const std::string& path) { return fs::file_size(fs::u8path(path)); }

} // namespace

class FileCommandsTest : public FormTest {
protected:
    // Every file a test makes lies under the per-test TempFolder.
    std::string Path(const std::string& name) const { return dir.File(name); }

    void WriteBytes(const std::string& path, const std::string& bytes) const
    {
        // Binary mode keeps crafted headers byte for byte. The temporary stream flushes and closes
        // at the end of the statement, before Open reads the file.
        std::ofstream(fs::u8path(path), std::ios::binary) << bytes;
    }

    // 4000 x 3000 is the whole Raster, as the Save As header check shows, so pixels outside the
    // area are covered too.
    void FillWholePicture(TColor c) { Picture().FillRect({0, 0, 4000, 3000}, c); }


    // The current name must agree in three places: the file commands' record, StatusBar1's first
    // panel, and that bar's hint.
    void ExpectFileNameShown(const std::string& name)
    {
        EXPECT_EQ(FileName(), name);
        EXPECT_EQ(StatusBar1->PanelText(0), name);
        EXPECT_EQ(StatusBar1->Hint(), name);
    }

    TempFolder dir;
};

// Offsets and copy sizes are in Raster pixels, not cells. The area is 320 x 240 cells, so it is
// 320 * CellSize pixels wide.
struct PlacementCase {
    const char* Name;
    int CellSize, FileWidth, FileHeight;
    int X0, Y0, CopyWidth, CopyHeight;
};

TEST_F(FileCommandsTest, OpenCentresOrCutsEachAxisAndTouchesNothingElse)
{
    // Per axis, a file that fits is centred at (area - size) / 2, rounded down; a larger one
    // starts at 0 and is cut to the area. For 317 wide that gives (320 - 317) / 2 = 1, and for one
    // pixel it gives 159 and 119. At cell size 2 the area is 640 x 480, so a 5 x 5 file lands at
    // 317, 237.
    const PlacementCase cases[] = {
        {"exact size", 1, 320, 240, 0, 0, 320, 240},
        {"one narrower", 1, 319, 240, 0, 0, 319, 240},
        {"three narrower", 1, 317, 240, 1, 0, 317, 240},
        {"one pixel", 1, 1, 1, 159, 119, 1, 1},
        {"larger both ways", 1, 330, 250, 0, 0, 320, 240},
        {"centred across, cut down", 1, 100, 500, 110, 0, 100, 240},
        {"pixels, not cells", 2, 5, 5, 317, 237, 5, 5},
        {"larger than the Raster", 1, 4001, 3001, 0, 0, 320, 240},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Zooms only when the cell size changes. The last case therefore zooms back from 2 to 1,
        // and the order of the rows matters.
        if (c.CellSize != State().nStretch) {
            ComboBox1->setEditText(QString::number(c.CellSize));
            Execute("ImageZoom");
            ASSERT_EQ(AreaWidth(), 320 * c.CellSize);
        }
        // A generation set before Open lets the checks below show that Open left it alone.
        SetGeneration(42);
        FillWholePicture(Sentinel);
        const Raster file = RandomPicture(c.FileWidth, c.FileHeight, 1);
        const std::string path = Path("placement.bmp");
        SaveBmpFile(file, path);

        Open(path);

        // The expected picture is built independently: Sentinel everywhere, then only the copied
        // part of the file at X0, Y0.
        Raster expected(4000, 3000);
        expected.FillRect({0, 0, 4000, 3000}, Sentinel);
        for (int y = 0; y < c.CopyHeight; ++y)
            for (int x = 0; x < c.CopyWidth; ++x) SetPixelBytes(expected, c.X0 + x, c.Y0 + y, file.Pixel(x, y));
        EXPECT_TRUE(Picture() == expected);
        EXPECT_TRUE(dialogs->Messages.empty());
        ExpectFileNameShown(path);
        // Open leaves the run state and the area alone.
        EXPECT_EQ(Generation(), 42);
        // The panel still shows 42, padded as the window pads it.
        EXPECT_EQ(StatusBar2->PanelText(0), "世代:    42 ");
        EXPECT_EQ(AreaWidth(), 320 * c.CellSize);
        EXPECT_EQ(AreaHeight(), 240 * c.CellSize);
        EXPECT_EQ(Edit6->text(), "320");
        EXPECT_EQ(State().nStretch, c.CellSize);
    }
}

TEST_F(FileCommandsTest, OpenDialogHasItsSettings)
{
    // No name is queued, so the fake cancels, but it still records the dialog's settings.
    Execute("FileOpen"); // cancelled
    ASSERT_EQ(dialogs->OpenRequests.size(), 1u);
    const FileDialogSettings& s = dialogs->OpenRequests[0];
    EXPECT_EQ(s.Title, "ファイルを開く");
    EXPECT_EQ(s.Filter, "テキストファイル|*.bmp|すべてのファイル|*.*");
    EXPECT_EQ(s.DefaultExt, "bmp");
}

TEST_F(FileCommandsTest, CancelledOpenChangesNothing)
{
    FillWholePicture(Sentinel);
    const Raster before = Picture();
    Execute("FileOpen");
    EXPECT_TRUE(Picture() == before);
    ExpectFileNameShown(DefaultName);
    EXPECT_TRUE(dialogs->Messages.empty());
}

TEST_F(FileCommandsTest, FailedOpenReportsNamesTheFileAndKeepsThePicture)
{
    struct Case {
        const char* Name;
        // Null means nothing is written before Open. "cut.bmp" is null too, but its bytes are
        // written before the loop.
        const char* Contents; // nullptr: no such file
        std::string Message;
    };
    const std::string missing = Path("無い.bmp");
    const Case cases[] = {
        {"無い.bmp", nullptr, "ファイル " + missing + " は開けません."},
        {"text.bmp", "just some text, not a picture", "ビットマップイメージが不正です."},
        {"empty.bmp", "", "ストリームからの読み込みエラー."},
        {"short.bmp", "BM\x10\x00\x00\x00", "ストリームからの読み込みエラー."},
        {"cut.bmp", nullptr, "ストリームからの読み込みエラー."}, // sound headers, rows cut deep
    };
    {
        const auto whole = EncodeBmp(RandomPicture(50, 400, 2));
        // Keeping the first third of a 50 x 400 encoding leaves the headers whole and stops the
        // pixel rows partway through.
        WriteBytes(Path("cut.bmp"), std::string(whole.begin(), whole.begin() + whole.size() / 3));
    }
    FillWholePicture(Sentinel);
    // All five failing opens compare against this one picture, since none may change it.
    const Raster before = Picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Path(c.Name);
        if (c.Contents) WriteBytes(path, c.Contents);
        // Cleared each time so each failed open is shown to raise exactly one error message.
        dialogs->Messages.clear();
        Open(path);
        ASSERT_EQ(dialogs->Messages.size(), 1u);
        EXPECT_EQ(dialogs->Messages[0].Caption, "Pixolen");
        EXPECT_EQ(dialogs->Messages[0].Icon, MessageIcon::Error);
        EXPECT_EQ(dialogs->Messages[0].Text, c.Message);
        EXPECT_TRUE(Picture() == before);
        ExpectFileNameShown(path); // named before it was read
    }
}

TEST_F(FileCommandsTest, SaveWithTheDefaultNameAsksForOneAtStartAndAfterNew)
{
    // DefaultName is relative, so it resolves in the working directory, not in dir. Recording
    // whether it already existed lets the check tell a new file from a leftover.
    const bool defaultExisted = fs::exists(fs::u8path(DefaultName));
    Execute("FileSave"); // cancelled
    SaveAs(Path("a.bmp"));
    Execute("FileNew");
    Execute("FileSave"); // cancelled again
    // Three requests: the two cancelled Saves and the Save As. Requests 0 and 2 are the Saves made
    // while the default name was current.
    ASSERT_EQ(dialogs->SaveRequests.size(), 3u);
    for (int i : {0, 2}) {
        EXPECT_EQ(dialogs->SaveRequests[i].FileName, DefaultName);
        EXPECT_EQ(dialogs->SaveRequests[i].InitialDir, "");
    }
    ExpectFileNameShown(DefaultName);
    // Cancelling writes nothing, not even under the default name.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.bmp"});
    EXPECT_EQ(fs::exists(fs::u8path(DefaultName)), defaultExisted);
}

TEST_F(FileCommandsTest, SaveAsWritesTheWholeRasterAndStartsTheNextDialogThere)
{
    const std::string path = Path("絵 その1.bmp");
    SaveAs(path);
    ExpectFileNameShown(path);
    // Worked size: 4000 * 3 = 12000 bytes per row, a multiple of four, so no padding. 3000 rows
    // give 36,000,000 bytes, plus 54 bytes of headers.
    ASSERT_EQ(SizeOf(path), 36'000'054u); // the whole Raster, however small the area
    std::uint8_t header[bmp::FileAndInfoHeaderSize];
    std::ifstream(fs::u8path(path), std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[bmp::SignatureAt], 'B');
    EXPECT_EQ(header[bmp::SignatureAt + 1], 'M');
    // InFile turns an info-header field into its place in the file, and Get32 reads the four bytes
    // there.
    EXPECT_EQ(bmp::Get32(header + bmp::InFile(bmp::info::Width)), 4000u);
    EXPECT_EQ(bmp::Get32(header + bmp::InFile(bmp::info::Height)), 3000u);

    Execute("FileSaveAs"); // cancelled
    ASSERT_EQ(dialogs->SaveRequests.size(), 2u);
    EXPECT_EQ(dialogs->SaveRequests[1].FileName, path);
    // The folder offered is the one the last save went to. dir.File("") names that folder in the
    // form TempFolder gives it.
    EXPECT_EQ(dialogs->SaveRequests[1].InitialDir, dir.File(""));
    ExpectFileNameShown(path);
}

TEST_F(FileCommandsTest, SaveWithAChosenNameWritesThereWithoutAsking)
{
    const std::string path = Path("picture.bmp");
    SaveAs(path);
    Picture().FillRect({10, 20, 30, 40}, Red);
    Execute("FileSave");
    // One request in all: the one from Save As. Save itself asked nothing and wrote the picture
    // with the red rectangle.
    EXPECT_EQ(dialogs->SaveRequests.size(), 1u);
    EXPECT_TRUE(dialogs->Messages.empty());
    EXPECT_TRUE(LoadBmpFile(path) == Picture());
}

TEST_F(FileCommandsTest, SaveAsIntoAMissingFolderReportsAndKeepsTheName)
{
    const std::string path = Path("無いフォルダ/a.bmp");
    SaveAs(path);
    // The failure is reported, yet the window still shows the name it tried.
    EXPECT_EQ(dialogs->LastMessage(), "ファイル " + path + " を作成できません.");
    ExpectFileNameShown(path);
}

TEST_F(FileCommandsTest, SavedPictureOpensAgainPixelForPixel)
{
    const Raster painted = RandomPicture(320, 240, 3);
    Picture().CopyRect(0, 0, painted, {0, 0, 320, 240});
    const Raster before = Picture();
    const std::string path = Path("往復.bmp");
    SaveAs(path);
    Execute("FileNew");
    // New must change the picture; otherwise the final comparison would prove nothing.
    ASSERT_FALSE(Picture() == before);
    Open(path);
    EXPECT_TRUE(dialogs->Messages.empty());
    EXPECT_TRUE(Picture() == before);
}

TEST_F(FileCommandsTest, NewClearsTheAreaResetsTheNameAndKeepsTheRasterSize)
{
    SaveAs(Path("x.bmp"));
    // Pasting a 200 x 150 image resizes the Raster to 200 x 150, as the assertion confirms. New
    // then keeps that size and fills it with the back colour.
    QGuiApplication::clipboard()->setImage(QImage(200, 150, QImage::Format_RGB32));
    Execute("ImagePaste");
    ASSERT_EQ(Picture().Width(), 200);
    Picture().FillRect({0, 0, 200, 150}, Red);
    State().BackColor = Blue;
    SetGeneration(9);

    Execute("FileNew");
    ExpectFileNameShown(DefaultName);
    Raster expected(200, 150);
    expected.FillRect({0, 0, 200, 150}, Blue);
    EXPECT_TRUE(Picture() == expected);
    EXPECT_EQ(Generation(), 0);
    EXPECT_EQ(StatusBar2->PanelText(0), "世代:     0 ");
}

// Save writes without asking only to a name this picture came from or went to.
TEST_F(FileCommandsTest, SaveAfterAFailedOpenOrSaveAsAsksInsteadOfOverwriting)
{
    const std::string png = Path("photo.png");
    const std::string contents = "\x89PNG\r\n not a bitmap";
    WriteBytes(png, contents);
    // The failed Open still sets the name, so Save has a name to offer but must not write to it.
    Open(png);
    ASSERT_EQ(dialogs->LastMessage(), "ビットマップイメージが不正です.");
    Execute("FileSave"); // asks, and is cancelled
    ASSERT_EQ(dialogs->SaveRequests.size(), 1u);
    EXPECT_EQ(dialogs->SaveRequests[0].FileName, png);
    std::ifstream in(fs::u8path(png), std::ios::binary);
    // The file is read back whole to show its bytes are untouched.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), contents);

    // A good Open allows it; a failed Open after it does not.
    const std::string good = Path("good.bmp");
    SaveBmpFile(RandomPicture(3, 3, 4), good);
    Open(good);
    Execute("FileSave");
    EXPECT_EQ(dialogs->SaveRequests.size(), 1u);
    EXPECT_TRUE(LoadBmpFile(good) == Picture());
    Open(png);
    Execute("FileSave");
    EXPECT_EQ(dialogs->SaveRequests.size(), 2u);

    // Nor does a Save As that failed.
    SaveAs(Path("無いフォルダ/a.bmp"));
    Execute("FileSave");
    // The failed Save As counts as the third request, and the Save after it asks again, making
    // four.
    EXPECT_EQ(dialogs->SaveRequests.size(), 4u);
}

TEST_F(FileCommandsTest, OpenRefusesAFifoAtOnce)
{
    const std::string fifo = Path("pipe.bmp");
    // mkfifo returns 0 when the named pipe was made.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    FillWholePicture(Sentinel);
    const Raster before = Picture();
    Open(fifo); // would wait for a writer without the check
    // A pipe gets the same message as a missing file, and the picture is kept.
    EXPECT_EQ(dialogs->LastMessage(), "ファイル " + fifo + " は開けません.");
    EXPECT_TRUE(Picture() == before);
}

// A 1 KB file whose header claims 16384 x 21845 pixels opens at the cost of
// the area: its top-left 320 x 240, black where its data sets nothing.
TEST_F(FileCommandsTest, OpenDecodesOnlyWhatLandsInTheArea)
{
    const auto file = bmpsamples::HugeHeaderRle8();
    // The assertion keeps the sample small, so its huge header, not its size, is what is under
    // test.
    ASSERT_LT(file.size(), 1024u);
    WriteBytes(Path("claims-a-gigabyte.bmp"), {file.begin(), file.end()});
    FillWholePicture(Sentinel);
    Open(Path("claims-a-gigabyte.bmp"));
    EXPECT_TRUE(dialogs->Messages.empty()) << dialogs->LastMessage();
    Raster expected(4000, 3000);
    expected.FillRect({0, 0, 4000, 3000}, Sentinel);
    expected.FillRect({0, 0, 320, 240}, clBlack);
    EXPECT_TRUE(Picture() == expected);
}
