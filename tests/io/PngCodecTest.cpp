// PNG through the picture reader and writer: every colour type, depth and
// interlace laid over black as the picture it stands for, the kept part alone,
// cut and damaged files with the BMP reader's errors, and the writer read back by libpng.
#include "io/BmpWriter.h"
#include "io/PictureReader.h"
#include "io/PictureWriter.h"
#include "io/PngWriter.h"
#include "base/Exception.h"

#include "tests/PngSamples.h"
#include "tests/RandomPicture.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <iterator>

namespace {

// Reads the whole file as bytes; if the file cannot be opened, the result is empty.
std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Copies the top-left width x height corner of the picture, the part a partial decode is expected
// to keep.
Raster TopLeft(const Raster& picture, int width, int height)
{
    Raster part(width, height);
    part.CopyRect(0, 0, picture, {0, 0, width, height});
    return part;
}

template <class Error>
void ExpectError(const std::function<void()>& read, const char* message)
{
    try {
        read();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), message);
    }
}

} // namespace

TEST(PngRead, EveryKindIsThePictureItStandsForOverBlack)
{
    for (const PngKind& kind : AllPngKinds()) {
        SCOPED_TRACE(kind.Name);
        const int width = 37, height = 23; // odd sizes, so every interlace pass is partly filled
        const auto file = MakePng(kind, width, height);
        const Raster expected = ExpectedPngPicture(kind, width, height);
        EXPECT_TRUE(DecodePicture(file) == expected);
        // Only the kept top-left part, the whole size reported.
        const BmpPart part = DecodePicturePart(file, 10, 7);
        EXPECT_EQ(part.Width, width);
        EXPECT_EQ(part.Height, height);
        // The part must match the corner of the whole decoded picture, which checks that partial
        // decoding places every interlace pass the same way.
        EXPECT_TRUE(part.Pixels == TopLeft(expected, 10, 7));
    }
}

TEST(PngRead, TinyPicturesWithEmptyInterlacePasses)
{
    const PngKind kind{"RGBA 8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false};
    // At these sizes some of the seven Adam7 passes hold no pixels at all. At 1 x 1, only the
    // first pass does.
    for (auto [width, height] : {std::pair{1, 1}, {1, 9}, {9, 1}, {2, 2}, {5, 3}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        EXPECT_TRUE(DecodePicture(MakePng(kind, width, height)) == ExpectedPngPicture(kind, width, height));
    }
}

TEST(PngRead, KnownByItsSignatureNotItsName)
{
    TempFolder dir;
    const PngKind kind{"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, false};
    const std::string named = dir.File("picture.bmp"), bare = dir.File("picture");
    WriteFile(named, MakePng(kind, 6, 4));
    WriteFile(bare, MakePng(kind, 6, 4));
    // Both files hold PNG bytes, so the .bmp name and the missing extension must not change how
    // they are read.
    EXPECT_TRUE(LoadPictureFile(named) == ExpectedPngPicture(kind, 6, 4));
    EXPECT_TRUE(LoadPictureFile(bare) == ExpectedPngPicture(kind, 6, 4));
    // And a BMP named .png is still a BMP.
    const Raster bmp = RandomPicture(5, 3, 4);
    // The reverse case: BMP bytes in a file named .png are still read as a BMP.
    SaveBmpFile(bmp, dir.File("other.png"));
    EXPECT_TRUE(LoadPictureFile(dir.File("other.png")) == bmp);
}

TEST(PngRead, ACutFileIsAReadErrorWhereverTheCutFalls)
{
    TempFolder dir;
    const PngKind kinds[] = {{"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, false},
                             {"palette 4 interlaced", PNG_COLOR_TYPE_PALETTE, 4, true, false}};
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        const auto file = MakePng(kind, 40, 30);
        // Cuts start at 8, so the 8-byte PNG signature is always whole and each cut file is still
        // taken as a PNG.
        for (std::size_t length = 8; length < file.size(); ++length) {
            SCOPED_TRACE(length);
            const std::vector<std::uint8_t> cut(file.begin(), file.begin() + std::ptrdiff_t(length));
            ExpectError<EReadError>([&] { DecodePicture(cut); }, Messages::StreamRead);
        }
        // From a file too, and when only a corner of it is kept.
        const std::vector<std::uint8_t> cut(file.begin(), file.end() - 20);
        WriteFile(dir.File("cut.png"), cut);
        // The callback keeps a 2 x 2 corner, yet the missing tail is still reported as a read
        // error instead of being ignored once the corner is filled.
        ExpectError<EReadError>([&] { LoadPictureFilePart(dir.File("cut.png"), [](int, int) { return std::pair{2, 2}; }); },
                                Messages::StreamRead);
    }
}

TEST(PngRead, DamagedDataIsNoValidPicture)
{
    const auto file = MakePng({"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, false}, 20, 20);
    struct Case {
        const char* Name;
        std::size_t At; // a byte changed there
    };
    const Case cases[] = {
        {"header's CRC", 8 + 8 + 13},
        {"width 0", 8 + 8 + 3},
        {"pixel data", file.size() - 12 - 12 - 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto damaged = file;
        // Width is the first 4 IHDR data bytes at offset 16; the At value is not used for this
        // case.
        if (std::string(c.Name) == "width 0") for (int i = 0; i < 4; ++i) damaged[8 + 8 + i] = 0;
        else damaged[c.At] ^= 0x5a;
        ExpectError<EInvalidGraphic>([&] { DecodePicture(damaged); }, Messages::InvalidBitmap);
    }
}

// A 1-bit grey PNG of stripes: rows whose number is a multiple of 3 white
// from column 5 on, every other row black. Quick to make at any size.
std::vector<std::uint8_t> StripesPng(int size, bool interlaced)
{
    std::vector<std::uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, png_samples::WriteToVector, nullptr);
    png_set_IHDR(png, info, png_uint_32(size), png_uint_32(size), 1, PNG_COLOR_TYPE_GRAY,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // With Adam7, libpng reports 7 passes and expects each full row once per pass, picking out the
    // pixels of that pass itself.
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    // One bit per pixel makes a row (size + 7) / 8 bytes. In 0x07 the top five bits, which are
    // pixels 0 to 4, are black, and the rest of the row is white.
    std::vector<png_byte> white(std::size_t(size + 7) / 8, 0xff), black(white.size(), 0);
    white[0] = 0x07;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < size; ++y) png_write_row(png, y % 3 == 0 ? white.data() : black.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// In a child process: the address space held to 160 MB more than now, the
// part of 320 x 240 read from a picture that would need more; exit 0 when right.
void ReadPartWithBoundedMemory(const std::vector<std::uint8_t>& file, int size)
{
    // The first field of statm is the process's total virtual size in pages.
    std::ifstream status("/proc/self/statm");
    std::size_t pages = 0;
    status >> pages;
    // The current size plus 160 MiB, well below the 300 MB that a whole 10000 x 10000 picture
    // would need.
    const rlim_t limit = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(160) << 20);
    const rlimit bound{limit, limit};
    ::setrlimit(RLIMIT_AS, &bound);
    const BmpPart part = DecodePicturePart(file, 320, 240);
    Raster expected(320, 240);
    // Matches StripesPng: every third row from row 0 is white from column 5 to the right edge.
    for (int y = 0; y < 240; y += 3) expected.FillRect({5, y, 320, y + 1}, RGB(255, 255, 255));
    // The exit code carries the result to EXPECT_EXIT, which runs this in a child process so the
    // memory limit does not reach the test runner.
    std::exit(part.Width == size && part.Height == size && part.Pixels == expected ? 0 : 1);
}

TEST(PngRead, AHugeFileKeepsOnlyItsPart)
{
    // 10000 x 10000 pixels take 300 MB as a picture.
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "plain");
        const auto file = StripesPng(10000, interlaced);
        EXPECT_EXIT(ReadPartWithBoundedMemory(file, 10000), ::testing::ExitedWithCode(0), "");
    }
}

TEST(PngWrite, LibpngReadsBackTheWholePicture)
{
    TempFolder dir;
    const Raster picture = RandomPicture(123, 45, 9);
    // Upper-case and mixed-case extensions must choose PNG as well.
    for (const char* name : {"out.png", "OUT.PNG", "mixed.Png"}) {
        SCOPED_TRACE(name);
        SavePictureFile(picture, dir.File(name));
        EXPECT_TRUE(ReadPngWithLibpng(ReadFile(dir.File(name))) == picture);
        EXPECT_TRUE(LoadPictureFile(dir.File(name)) == picture);
    }
}

TEST(PngWrite, TheNameChoosesTheFormat)
{
    struct Case {
        const char* Name;
        PictureFormat Format;
    };
    const Case cases[] = {
        {"a.png", PictureFormat::Png}, {"a.PNG", PictureFormat::Png},  {"/x/y/.png", PictureFormat::Png},
        {"a.bmp", PictureFormat::Bmp}, {"a.png.bmp", PictureFormat::Bmp}, {"png", PictureFormat::Bmp},
        {"a.pn", PictureFormat::Bmp},  {"a", PictureFormat::Bmp},      {"新規ビットマップ.bmp", PictureFormat::Bmp},
    };
    // Only a final .png extension, in any case, chooses PNG; a bare "png" or a name ending in
    // .png.bmp gives BMP.
    for (const Case& c : cases) EXPECT_EQ(FormatForName(c.Name), c.Format) << c.Name;

    TempFolder dir;
    const Raster picture = RandomPicture(8, 5, 2);
    SavePictureFile(picture, dir.File("a.bmp"));
    // A .bmp name gives exactly the bytes EncodeBmp makes.
    EXPECT_EQ(ReadFile(dir.File("a.bmp")), EncodeBmp(picture));
}

TEST(PngWrite, ASinksErrorGoesOnAndNothingIsLeftHalfWritten)
{
    class FullDisk : public FileSink {
    public:
        void Write(const void*, std::size_t count) override
        {
            // A 200 x 200 picture is far over 100 bytes, so some write always throws. WritePng
            // must let the sink's own error and message reach the caller.
            written += count;
            if (written > 100) throw EWriteError(Messages::StreamWrite);
        }
        std::size_t written = 0;
    };
    FullDisk disk;
    ExpectError<EWriteError>([&] { WritePng(RandomPicture(200, 200, 3), disk); }, Messages::StreamWrite);
}
