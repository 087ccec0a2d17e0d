/*
 * Tests the BMP writer and the file functions that save and load BMPs. They check the exact bytes
 * written, the 32-bit file-size ceiling, round trips through the reader, and how saving replaces a
 * file or keeps it when a write fails. They also check the error messages that name the file, that
 * only regular files are opened, and that a huge sparse file yields just its top-left part. The
 * file tests share a fixture that gives each test a fresh temporary folder and one 7 x 5 random
 * picture.
 */
#include "io/BmpFormat.h"
#include "io/BmpReader.h"
#include "io/BmpWriter.h"
#include "base/Paths.h"
#include "base/Exception.h"
#include "tests/FileSizeLimit.h"
#include "tests/fuzz/BmpTestSupport.h"

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(BmpWriter, WritesTheLayoutByteForByte)
{
    Raster picture(3, 2); // rows of 9 bytes padded to 12
    // Byte i gets i + 1, so the top row holds 1 to 9 and the bottom row 10 to 18, which is the
    // order the expected pixel bytes below rely on.
    for (std::size_t i = 0; i < picture.SizeBytes(); ++i) picture.Bits()[i] = std::uint8_t(i + 1);
    std::vector<std::uint8_t> expected{'B', 'M'};
    // File size 78 is 54 header bytes plus 2 padded rows of 12. Then come the reserved field,
    // pixel offset 54, info header size 40, width 3, and a positive height 2, which means
    // bottom-up rows.
    for (std::uint32_t v : {78u, 0u, 54u, 40u, 3u, 2u}) bmpsamples::Put(expected, v, 4);
    bmpsamples::Put(expected, 1, 2);
    bmpsamples::Put(expected, 24, 2);
    // Compression 0 and image size 24 (2 x 12), then zero for both resolutions and both colour
    // counts.
    for (std::uint32_t v : {0u, 24u, 0u, 0u, 0u, 0u}) bmpsamples::Put(expected, v, 4);
    // The bottom row first.
    for (std::uint8_t b : {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0})
        expected.push_back(b);
    EXPECT_EQ(EncodeBmp(picture), expected);
}

TEST(BmpWriter, TheDefaultPictureIs36000054Bytes)
{
    // A 4000-pixel row is 12000 bytes, already a multiple of 4, so there is no padding: 12000 x
    // 3000 = 36000000 pixel bytes, plus 54.
    const auto file = EncodeBmp(Raster(4000, 3000));
    ASSERT_EQ(file.size(), 36000054u);
    EXPECT_EQ(bmp::Get32(file.data() + bmp::FileSizeAt), 36000054u);
    EXPECT_EQ(bmp::Get32(file.data() + bmp::InFile(bmp::info::Width)), 4000u);
    EXPECT_EQ(bmp::Get32(file.data() + bmp::InFile(bmp::info::Height)), 3000u);
    EXPECT_EQ(bmp::Get32(file.data() + bmp::InFile(bmp::info::ImageSize)), 36000000u);
}

// The file size field has 32 bits: a 38000 x 38000 picture (4.3 GB) would wrap it.
TEST(BmpWriter, APictureWhoseFileWouldPass4GiBIsRefused)
{
    // A 38000-pixel row is 114000 bytes with no padding; 114000 x 38000 + 54 exceeds the 32-bit
    // maximum of 4294967295.
    EXPECT_EQ(BmpFileBytes(38000, 38000), 4332000054u);
    EXPECT_FALSE(FitsInBmp(38000, 38000));
    EXPECT_TRUE(FitsInBmp(4000, 3000));
    // One pixel a row is 4 bytes: the last row count that fits, and the first that does not.
    EXPECT_EQ(BmpFileBytes(1, 1073741810), 4294967294u);
    EXPECT_TRUE(FitsInBmp(1, 1073741810));
    EXPECT_FALSE(FitsInBmp(1, 1073741811));
    EXPECT_EQ(EBmpTooLarge().what(), std::string("picture too large for BMP"));
}

TEST(BmpWriter, WhatIsWrittenReadsBackTheSame)
{
    // Rows of 3, 6, 9, 12 and 15 bytes need 1, 2, 3, 0 and 1 padding bytes, so all four paddings
    // are covered.
    for (int width = 1; width <= 5; ++width) { // every padding
        SCOPED_TRACE(width);
        const Raster picture = RandomPicture(width, 3, unsigned(width));
        EXPECT_EQ(DecodeBmp(EncodeBmp(picture)), picture);
    }
}

class BmpFiles : public ::testing::Test {
protected:
    TempFolder folder;
    const Raster picture = RandomPicture(7, 5, 42);
};

TEST_F(BmpFiles, SavesAndLoadsUnderAJapaneseName)
{
    const std::string path = Utf8(folder.Path()) + "/新規ビットマップ 絵.bmp";
    SaveBmpFile(picture, path);
    EXPECT_EQ(FileBytes(PathFromUtf8(path)), EncodeBmp(picture));
    EXPECT_EQ(LoadBmpFile(path), picture);
    // One entry means the save left no temporary file next to the target.
    EXPECT_EQ(folder.Entries().size(), 1u) << "a temporary file was left behind";
}

TEST_F(BmpFiles, ALargePictureIsWrittenWhole)
{
    // 1001 pixels take 3003 bytes, padded to 3004; times 1500 rows that is 4506000 bytes.
    const Raster large = RandomPicture(1001, 1500, 3); // padded rows, over 4 MiB: a second, partial write block
    const std::string path = Utf8(folder.Path() / "large.bmp");
    SaveBmpFile(large, path);
    EXPECT_EQ(FileBytes(path), EncodeBmp(large));
}

TEST_F(BmpFiles, ReplacesAnExistingFile)
{
    const std::string path = Utf8(folder.Path() / "old.bmp");
    SaveBmpFile(RandomPicture(40, 40, 1), path);
    SaveBmpFile(picture, path);
    EXPECT_EQ(LoadBmpFile(path), picture);
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST_F(BmpFiles, AFileThatCannotBeCreatedNamesItself)
{
    // The parent folder does not exist, so the file cannot be created there.
    const std::string missing = Utf8(folder.Path() / "無い" / "a.bmp");
    ExpectError<EFCreateError>([&] { SaveBmpFile(picture, missing); }, "ファイル " + missing + " を作成できません");
    const std::string aFolder = Utf8(folder.Path() / "folder");
    std::filesystem::create_directory(aFolder);
    ExpectError<EFCreateError>([&] { SaveBmpFile(picture, aFolder); }, "ファイル " + aFolder + " を作成できません");
    // The save must neither remove nor replace a folder that stands at the target path.
    EXPECT_TRUE(std::filesystem::is_directory(aFolder));
    EXPECT_EQ(folder.Entries().size(), 1u);
}

// A file size limit makes the write fail half-way, as a full disk would.
TEST_F(BmpFiles, AFailedWriteKeepsTheOldFile)
{
    const auto path = folder.Path() / "keep.bmp";
    SaveBmpFile(picture, Utf8(path));
    const auto old = FileBytes(path);
    {
        const FileSizeLimit limit(4096);
        // The new 100 x 100 picture is over 30000 bytes, well past the 4096-byte limit, while the
        // old 7 x 5 file is smaller.
        ExpectError<EWriteError>([&] { SaveBmpFile(RandomPicture(100, 100, 2), Utf8(path)); }, Messages::StreamWrite);
    }
    // The old bytes survive, so the save did not write into the target file itself before it had
    // succeeded.
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_EQ(folder.Entries().size(), 1u) << "the temporary file was left behind";
}

TEST_F(BmpFiles, AFileThatCannotBeOpenedNamesItself)
{
    const std::string missing = Utf8(folder.Path() / "無い.bmp");
    ExpectError<EFOpenError>([&] { LoadBmpFile(missing); }, "ファイル " + missing + " は開けません");
    const std::string aFolder = Utf8(folder.Path());
    ExpectError<EFOpenError>([&] { LoadBmpFile(aFolder); }, "ファイル " + aFolder + " は開けません");
}

TEST_F(BmpFiles, LoadingGivesTheReadersErrors)
{
    const auto path = folder.Path() / "empty.bmp";
    // An empty file is a read error; no signature is needed for that.
    std::ofstream(path).close();
    ExpectError<EReadError>([&] { LoadBmpFile(Utf8(path)); }, Messages::StreamRead);
    // 62 bytes is enough for both headers, so the wrong signature, not the length, is what makes
    // this invalid.
    std::ofstream(path, std::ios::binary) << "BA" << std::string(60, '\0');
    ExpectError<EInvalidGraphic>([&] { LoadBmpFile(Utf8(path)); }, Messages::InvalidBitmap);
    auto cut = EncodeBmp(picture);
    cut.pop_back();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(cut.data()), std::streamsize(cut.size()));
    ExpectError<EReadError>([&] { LoadBmpFile(Utf8(path)); }, Messages::StreamRead);
}

TEST_F(BmpFiles, LoadsEveryFormFromAFile)
{
    const auto path = folder.Path() / "form.bmp";
    for (const auto& sample : bmpsamples::ValidSamples()) {
        SCOPED_TRACE(sample.name);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(sample.file.data()), std::streamsize(sample.file.size()));
        EXPECT_EQ(LoadBmpFile(Utf8(path)), DecodeBmp(sample.file));
    }
}

// Anything but a regular file is refused at once: opening a FIFO that nobody
// writes to must not wait for a writer.
TEST_F(BmpFiles, OnlyARegularFileIsOpened)
{
    const auto fifo = folder.Path() / "pipe.bmp";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const auto start = std::chrono::steady_clock::now();
    // A plain open of a FIFO with no writer would block here; the five-second check at the end
    // shows each call returned at once.
    ExpectError<EFOpenError>([&] { LoadBmpFile(Utf8(fifo)); }, "ファイル " + Utf8(fifo) + " は開けません");
    ExpectError<EFOpenError>([&] { LoadBmpFilePart(Utf8(fifo), 10, 10); }, "ファイル " + Utf8(fifo) + " は開けません");
    // /dev/null is a character device, not a regular file, and it is refused the same way.
    ExpectError<EFOpenError>([&] { LoadBmpFilePart("/dev/null", 10, 10); }, "ファイル /dev/null は開けません");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// What Save As writes for a pasted 20000 x 20000 picture (1.2 GB) opens
// again: only the rows in the area are read. The file is sparse, so it costs
// no disk; its top rows, stored last, carry a pattern.
TEST_F(BmpFiles, APictureOverAGigabyteOpensIntoTheArea)
{
    const int size = 20000;
    // 20000 x 3 = 60000 bytes a row, a multiple of 4, so rows carry no padding.
    const std::uint64_t rowBytes = std::uint64_t(size) * 3;
    const auto path = folder.Path() / "huge.bmp";
    const std::size_t pixelsAt = bmp::FileAndInfoHeaderSize;
    auto header = EncodeBmp(Raster(1, 1));
    // Only the 54 header bytes of a 1 x 1 file are kept; then width and height are patched to
    // 20000.
    header.resize(pixelsAt);
    bmp::Put32(header.data() + bmp::InFile(bmp::info::Width), size);
    bmp::Put32(header.data() + bmp::InFile(bmp::info::Height), size);
    const Raster top = RandomPicture(320, 240, 6);
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, header.data(), pixelsAt, 0), ssize_t(pixelsAt));
        // Rows are stored bottom-up, so the top 240 rows go at the end of the file. Each write
        // fills only its first 320 pixels of the 60000-byte row.
        for (int y = 0; y < 240; ++y) // picture row y is file row size - 1 - y
            ASSERT_EQ(::pwrite(fd, top.Bits() + std::size_t(y) * top.Stride(), top.Stride(),
                               off_t(pixelsAt + std::uint64_t(size - 1 - y) * rowBytes)),
                      ssize_t(top.Stride()));
        // Extending to the full 1.2 GB size leaves everything not written as a hole that reads as
        // zeros.
        ASSERT_EQ(::ftruncate(fd, off_t(pixelsAt + rowBytes * size)), 0);
        ::close(fd);
    }
    const BmpPart part = LoadBmpFilePart(Utf8(path), 320, 240);
    EXPECT_EQ(part.Width, size);
    EXPECT_EQ(part.Height, size);
    EXPECT_EQ(part.Pixels, top);
    // One byte short is a file cut short.
    std::filesystem::resize_file(path, pixelsAt + rowBytes * size - 1);
    ExpectError<EReadError>([&] { LoadBmpFilePart(Utf8(path), 320, 240); }, Messages::StreamRead);
}

} // namespace
