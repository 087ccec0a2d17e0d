#include "io/BmpFormat.h"
#include "io/BmpReader.h"
#include "io/BmpWriter.h"
#include "base/Exception.h"
#include "tests/fuzz/BmpTestSupport.h"

#include <climits>
#include <fstream>
#include <limits>

namespace {

// Every form the reader knows, a few pixels each, compared pixel for pixel.
class BmpForms : public ::testing::TestWithParam<bmpsamples::Sample> {};

TEST_P(BmpForms, DecodesEveryPixel)
{
    const auto& sample = GetParam();
    const Raster picture = DecodeBmp(sample.file);
    ASSERT_EQ(picture.Width(), sample.width);
    ASSERT_EQ(picture.Height(), sample.height);
    EXPECT_EQ(RgbPixels(picture), sample.pixels);
}

INSTANTIATE_TEST_SUITE_P(Samples, BmpForms, ::testing::ValuesIn(bmpsamples::ValidSamples()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) if (c == '-') c = '_';
                             return name;
                         });

// Header fields of a 40-byte info header, as file offsets.
constexpr std::size_t HeaderSize = bmp::InFile(bmp::info::HeaderSize), Width = bmp::InFile(bmp::info::Width),
                      Height = bmp::InFile(bmp::info::Height), Planes = bmp::InFile(bmp::info::Planes),
                      Bits = bmp::InFile(bmp::info::BitsPerPixel), Compression = bmp::InFile(bmp::info::Compression),
                      ColorsUsed = bmp::InFile(bmp::info::ColorsUsed);
// Where the pixel data, the colour table or the bit masks start after a 40-byte info header.
constexpr std::size_t AfterInfo = bmp::FileAndInfoHeaderSize, AfterCore = bmp::FileHeaderSize + bmp::CoreHeaderSize;

struct Broken {
    const char* name;
    std::vector<std::uint8_t> file;
    bool invalid; // EInvalidGraphic, else EReadError
};

std::vector<Broken> BrokenFiles()
{
    const auto bits24 = SampleFile("bits24");   // 3 x 2, 78 bytes
    const auto bits8 = SampleFile("bits8-top-down"); // 256-entry table
    const auto os2 = SampleFile("os2-bits1");
    const auto masks = SampleFile("bits16-565-masks");
    const auto rle8 = SampleFile("rle8");
    const std::size_t rleData = AfterInfo + 3 * 4;
    return {
        {"empty file", {}, false},
        {"one byte", {'B'}, false},
        {"13 bytes", Cut(bits24, bmp::FileHeaderSize - 1), false},
        {"not BM", Patched(bits24, bmp::SignatureAt, 'B' | 'A' << 8, 2), true},
        {"ends in the header size", Cut(bits24, bmp::FileHeaderSize + 2), false},
        {"ends inside the info header, before its compression", Cut(bits24, Compression), false},
        {"ends inside the OS/2 header", Cut(os2, AfterCore - 6), false},
        {"header size 20", Patched(bits24, HeaderSize, 20), true},
        {"header size 4 GiB", Patched(bits24, HeaderSize, 0xFFFFFFF0), false},
        {"planes 0", Patched(bits24, Planes, 0, 2), true},
        {"planes 2", Patched(bits24, Planes, 2, 2), true},
        {"OS/2 planes 3", Patched(os2, bmp::InFile(bmp::core::Planes), 3, 2), true},
        {"0 bits", Patched(bits24, Bits, 0, 2), true},
        {"2 bits", Patched(bits24, Bits, 2, 2), true},
        {"48 bits", Patched(bits24, Bits, 48, 2), true},
        {"JPEG compression", Patched(bits24, Compression, 4), true},
        {"RLE8 at 24 bits", Patched(bits24, Compression, 1), true},
        {"RLE4 at 8 bits", Patched(bits8, Compression, 2), true},
        {"bit masks at 8 bits", Patched(bits8, Compression, 3), true},
        {"compression 0xFFFFFFFF", Patched(bits24, Compression, 0xFFFFFFFF), true},
        {"width 0", Patched(bits24, Width, 0), true},
        {"width -3", Patched(bits24, Width, std::uint32_t(-3)), true},
        {"height 0", Patched(bits24, Height, 0), true},
        {"over 1 GiB of pixels", Patched(Patched(bits24, Width, 20000), Height, 20000), true},
        {"width and height at the limits", Patched(Patched(bits24, Width, INT_MAX), Height, std::uint32_t(INT_MIN)), true},
        // Sound headers whose rows end early read as a file cut short.
        {"just under 1 GiB, more rows than the file holds",
         Patched(Patched(bits24, Width, 16384), Height, 21845), false},
        {"1000 rows in a file of 2", Patched(bits24, Height, 1000), false},
        {"pixel data cut short by a byte", Cut(bits24, bits24.size() - 1), false},
        {"pixel data cut after a row", Cut(bits24, AfterInfo + 12), false},
        {"ends inside the colour table", Cut(bits8, AfterInfo + 1000), false},
        {"ends inside the OS/2 colour table", Cut(os2, AfterCore + 4), false},
        {"colour count 0xFFFFFFFF", Patched(bits8, ColorsUsed, 0xFFFFFFFF), false},
        {"ends inside the bit masks", Cut(masks, AfterInfo + 8), false},
        {"RLE ends before end of bitmap", Cut(rle8, rle8.size() - 2), false},
        {"RLE ends inside an absolute run", Cut(rle8, rleData + 4), false},
        {"RLE ends inside a delta", Cut(rle8, rleData + 12), false},
        {"RLE without data", Cut(rle8, rleData), false},
    };
}

TEST(BmpBrokenFiles, EachGivesItsMessage)
{
    for (const auto& broken : BrokenFiles()) {
        SCOPED_TRACE(broken.name);
        if (broken.invalid)
            ExpectError<EInvalidGraphic>([&] { DecodeBmp(broken.file); }, Messages::InvalidBitmap);
        else
            ExpectError<EReadError>([&] { DecodeBmp(broken.file); }, Messages::StreamRead);
    }
}

// A cut anywhere in the pixel rows, near their start or deep in them, is a
// read error, both for the whole picture and for a part of it.
TEST(BmpBrokenFiles, PixelDataCutAnywhereIsAReadError)
{
    const auto bits24 = EncodeBmp(RandomPicture(7, 40, 5)); // rows of 24 bytes from offset 54
    const auto bits8 = bmpsamples::Build({.width = 5, .height = -30, .bits = 8}, bmpsamples::Ramp256(),
                                         std::vector<std::uint8_t>(30 * 8, 3));
    for (const auto* file : {&bits24, &bits8}) {
        const std::size_t pixelStart = file->size() - (file == &bits24 ? 40 * 24 : 30 * 8);
        std::vector<std::size_t> lengths{pixelStart, pixelStart + 1, file->size() - 1};
        for (std::size_t length = pixelStart; length < file->size(); length += 37) lengths.push_back(length);
        for (const std::size_t length : lengths) {
            SCOPED_TRACE(length);
            const auto cut = Cut(*file, length);
            ExpectError<EReadError>([&] { DecodeBmp(cut); }, Messages::StreamRead);
            ExpectError<EReadError>([&] { DecodeBmpPart(cut, 3, 2); }, Messages::StreamRead);
        }
    }
}

// A top-down height of -2^31 has no row count an int can hold: refused on
// every way in, Open's among them, while -(2^31 - 1) is a height like any other.
TEST(BmpHeader, AHeightOfMinusTwoTo31IsRefusedOnEveryPath)
{
    TempFolder folder;
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    const auto rle8 = bmpsamples::Build({.width = 1, .height = lowest, .bits = 8, .compression = 1, .colorsUsed = 2},
                                        {0, 0xFFFFFF}, {1, 1, 0, 1});
    const auto bits24 = bmpsamples::Build({.width = 1, .height = lowest}, {}, {1, 2, 3, 0});
    for (const auto* file : {&rle8, &bits24}) {
        SCOPED_TRACE(file == &rle8 ? "RLE8" : "24 bits");
        const auto path = folder.Path() / "int-min.bmp";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file->data()), std::streamsize(file->size()));
        const std::uint64_t noCeiling = std::numeric_limits<std::uint64_t>::max();
        ExpectError<EInvalidGraphic>([&] { DecodeBmp(*file, noCeiling); }, Messages::InvalidBitmap);
        ExpectError<EInvalidGraphic>([&] { DecodeBmpPart(*file, 320, 240); }, Messages::InvalidBitmap);
        ExpectError<EInvalidGraphic>([&] { LoadBmpFilePart(Utf8(path), 320, 240); }, Messages::InvalidBitmap);
        ExpectError<EInvalidGraphic>([&] { LoadBmpFile(Utf8(path)); }, Messages::InvalidBitmap);
    }
    const BmpPart highest = DecodeBmpPart(Patched(rle8, bmp::InFile(bmp::info::Height), std::uint32_t(lowest + 1)), 4, 4);
    EXPECT_EQ(highest.Height, 2147483647);
    EXPECT_EQ(highest.Pixels.Height(), 4);
    EXPECT_EQ(RgbPixels(highest.Pixels)[0], 0xFFFFFFu);
}

// Open's way: only the top-left part is decoded, and it is that part of the
// whole picture, for every form, bottom-up and top-down.
TEST(BmpPart, IsTheTopLeftOfTheWholePicture)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 1}, {3, 2}, {100, 100}, {0, 5}, {5, 0}};
    auto samples = bmpsamples::ValidSamples();
    samples.push_back({"big24", EncodeBmp(RandomPicture(37, 23, 4)), 37, 23, {}});
    for (const auto& sample : samples) {
        const Raster whole = DecodeBmp(sample.file);
        for (const auto& [width, height] : sizes) {
            SCOPED_TRACE(sample.name + " " + std::to_string(width) + "x" + std::to_string(height));
            const BmpPart part = DecodeBmpPart(sample.file, width, height);
            EXPECT_EQ(part.Width, whole.Width());
            EXPECT_EQ(part.Height, whole.Height());
            Raster expected(std::min(width, whole.Width()), std::min(height, whole.Height()));
            expected.CopyRect(0, 0, whole, {0, 0, expected.Width(), expected.Height()});
            EXPECT_EQ(part.Pixels, expected);
        }
    }
}

// A 1 KB file whose header claims 16384 x 21845 pixels (RLE: the data may end
// the picture early) costs the part, not the gigabyte the header names.
TEST(BmpPart, AHugeHeaderCostsOnlyThePart)
{
    const auto file = bmpsamples::HugeHeaderRle8();
    ASSERT_LT(file.size(), 1024u);
    const BmpPart part = DecodeBmpPart(file, 320, 240);
    EXPECT_EQ(part.Width, 16384);
    EXPECT_EQ(part.Height, 21845);
    EXPECT_EQ(part.Pixels.Width(), 320);
    EXPECT_EQ(part.Pixels.Height(), 240);
}

// RLE that goes past its picture: cut off at the row's end, no wrap, and the
// picture ends when the rows run out even without end of bitmap.
TEST(BmpRleEdges, RunsPastTheRowAndThePictureAreCutOff)
{
    const std::uint32_t A = 0x102030, B = 0xA0B0C0;
    const bmpsamples::Header rle8{.width = 3, .height = 2, .bits = 8, .compression = 1, .colorsUsed = 2};
    const bmpsamples::Header rle4{.width = 3, .height = 2, .bits = 4, .compression = 2, .colorsUsed = 2};
    struct Case {
        const char* name;
        bmpsamples::Header header;
        std::vector<std::uint8_t> data;
        std::vector<std::uint32_t> pixels; // top row first
    };
    const Case cases[] = {
        {"run of 255 in a row of 3", rle8, {255, 1, 0, 0, 1, 0, 0, 1}, {A, 0, 0, B, B, B}},
        {"absolute run of 5 in a row of 3", rle8, {0, 5, 1, 0, 1, 1, 1, 0, 0, 1}, {0, 0, 0, B, A, B}},
        {"run after a delta to the row's end", rle8, {2, 1, 0, 2, 200, 0, 3, 1, 0, 1}, {0, 0, 0, B, B, 0}},
        {"delta past the last row ends it", rle8, {1, 1, 0, 2, 0, 9, 1, 1}, {0, 0, 0, B, 0, 0}},
        {"end of line after the last row ends it", rle8, {3, 1, 0, 0, 1, 1, 1, 0, 0, 0}, {B, A, 0, B, B, B}},
        {"RLE4 run past the row", rle4, {255, 0x10, 0, 0, 3, 0x01, 0, 1}, {A, B, A, B, A, B}},
        {"RLE4 absolute run past the row", rle4, {0, 6, 0x11, 0x01, 0x11, 0, 0, 1}, {0, 0, 0, B, B, A}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Raster picture = DecodeBmp(bmpsamples::Build(c.header, {A, B}, c.data));
        ASSERT_EQ(picture.Width(), 3);
        EXPECT_EQ(RgbPixels(picture), c.pixels);
    }
}

} // namespace
