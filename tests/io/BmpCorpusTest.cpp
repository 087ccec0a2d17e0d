// Replays the fuzzer's seed files and any crash files kept beside them: each
// must give its picture or its error, and each needs a row below.
#include "io/BmpReader.h"
#include "base/Exception.h"
#include "tests/fuzz/BmpTestSupport.h"

#include <map>
#include <set>

namespace {

// One pixel to check, with y counted from the top row.
struct Pixel {
    int x, y;
    std::uint32_t rgb; // 0xRRGGBB
};

// ReadError covers files cut short, InvalidGraphic headers the reader refuses.
enum class Outcome { Picture, InvalidGraphic, ReadError };

// Width, height and pixels are only used for Picture; pixels is a spot check of some positions,
// not the whole picture.
struct Expected {
    Outcome outcome = Outcome::Picture;
    int width = 0, height = 0;
    std::vector<Pixel> pixels = {};
};

Expected Picture(int width, int height, std::vector<Pixel> pixels) { return {Outcome::Picture, width, height, pixels}; }

std::map<std::string, Expected> CorpusResults()
{
    const std::uint32_t A = 0x102030, B = 0xA0B0C0, C = 0x00FF7F;
    // Keys are file names in the corpus folder. The bits8-top-down values come from Ramp256: index
    // 0 gives 0x00FF55, 255 gives 0xFF00AA, and 128 gives 0x80 red, 127 green and 128 xor 0x55
    // blue, so 0x807FD5.
    return {
        {"bits1.bmp", Picture(3, 2, {{0, 0, A}, {1, 0, B}, {1, 1, A}, {2, 1, B}})},
        {"bits4-short-table.bmp", Picture(5, 2, {{0, 0, C}, {4, 0, A}, {3, 1, 0}, {4, 1, B}})},
        {"bits8-top-down.bmp", Picture(3, 2, {{0, 0, 0x00FF55}, {2, 0, 0xFF00AA}, {1, 1, 0x807FD5}})},
        {"os2-bits1.bmp", Picture(2, 1, {{0, 0, A}, {1, 0, C}})},
        {"os2-bits24.bmp", Picture(1, 2, {{0, 0, 0x060504}, {0, 1, 0x030201}})},
        {"bits16-555.bmp", Picture(3, 1, {{0, 0, 0xFFFFFF}, {1, 0, 0xFF0000}, {2, 0, 0x008400}})},
        {"bits16-565-masks.bmp", Picture(3, 1, {{0, 0, 0x00FF00}, {1, 0, 0x000400}, {2, 0, 0xFF0000}})},
        {"bits16-565-header56.bmp", Picture(2, 1, {{0, 0, 0x0000FF}, {1, 0, 0xFFFFFF}})},
        {"bits24.bmp", Picture(3, 2, {{0, 0, 0x0C0B0A}, {2, 0, 0x121110}, {0, 1, 0x030201}, {2, 1, 0x090807}})},
        {"bits24-top-down.bmp", Picture(1, 2, {{0, 0, 0x030201}, {0, 1, 0x060504}})},
        {"bits32.bmp", Picture(2, 1, {{0, 0, 0x030201}, {1, 0, 0x060504}})},
        {"bits32-rgbx-header108.bmp", Picture(1, 1, {{0, 0, 0x010203}})},
        {"bits32-101010-header124.bmp", Picture(1, 1, {{0, 0, 0xFF8000}})},
        {"bits32-masks-header52.bmp", Picture(1, 1, {{0, 0, 0x804020}})},
        {"rle8.bmp", Picture(5, 3, {{0, 0, 0}, {2, 0, C}, {1, 1, 0}, {0, 2, B}, {3, 2, A}, {4, 2, B}})},
        {"rle4.bmp", Picture(5, 2, {{4, 0, C}, {0, 1, B}, {2, 1, A}, {4, 1, C}})},
        {"bits24-cut-in-last-row.bmp", {Outcome::ReadError}},
        // A top-down height of -2^31: its row count fits no int.
        {"rle8-height-int-min.bmp", {Outcome::InvalidGraphic}},
    };
}

void ExpectResult(const std::vector<std::uint8_t>& file, const Expected& expected)
{
    switch (expected.outcome) {
    // Open's way, with no ceiling on the size, refuses the same files.
    case Outcome::InvalidGraphic:
        ExpectError<EInvalidGraphic>([&] { DecodeBmp(file); }, Messages::InvalidBitmap);
        // The part decode is asked for 4 by 4 and must raise the same error as the whole decode.
        ExpectError<EInvalidGraphic>([&] { DecodeBmpPart(file, 4, 4); }, Messages::InvalidBitmap);
        return;
    case Outcome::ReadError:
        ExpectError<EReadError>([&] { DecodeBmp(file); }, Messages::StreamRead);
        ExpectError<EReadError>([&] { DecodeBmpPart(file, 4, 4); }, Messages::StreamRead);
        return;
    case Outcome::Picture:
        break;
    }
    Raster picture;
    try {
        picture = DecodeBmp(file);
    } catch (const std::exception& error) {
        // FAIL returns from this function, so no checks run on an empty picture.
        FAIL() << "error instead of a picture: " << error.what();
    }
    // ASSERT stops here on a wrong size, so the pixel lookups below never index a picture of other
    // dimensions.
    ASSERT_EQ(picture.Width(), expected.width);
    ASSERT_EQ(picture.Height(), expected.height);
    const auto rgb = RgbPixels(picture);
    for (const Pixel& p : expected.pixels)
        EXPECT_EQ(rgb.at(std::size_t(p.y * expected.width + p.x)), p.rgb) << "pixel " << p.x << "," << p.y;
}

TEST(BmpCorpus, EveryFileGivesItsPictureOrItsError)
{
    // Resolves from this source file's folder, tests/io, up to tests and into fuzz/corpus.
    const auto corpus = std::filesystem::path(__FILE__).parent_path().parent_path() / "fuzz" / "corpus";
    const auto results = CorpusResults();
    std::set<std::string> replayed;
    // A missing corpus folder makes the iterator throw, failing the test.
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const auto expected = results.find(name);
        // Each file in the folder needs a row in CorpusResults; an unlisted one fails and is
        // skipped.
        if (expected == results.end()) {
            ADD_FAILURE() << "a corpus file without its expected result";
            continue;
        }
        ExpectResult(FileBytes(entry.path()), expected->second);
        replayed.insert(name);
    }
    // The other direction: every row must have been replayed, so every listed file must be
    // present.
    for (const auto& [name, expected] : results) EXPECT_TRUE(replayed.count(name)) << name << " is missing";
}

} // namespace
