#include "io/BmpWriter.h"

#include "io/BmpFormat.h"
#include "io/SafeFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

void PutHeaders(std::uint8_t* h, const Raster& picture, std::uint32_t imageBytes)
{
    std::memset(h, 0, bmp::FileAndInfoHeaderSize);
    h[bmp::SignatureAt] = 'B';
    h[bmp::SignatureAt + 1] = 'M';
    bmp::Put32(h + bmp::FileSizeAt, std::uint32_t(bmp::FileAndInfoHeaderSize) + imageBytes);
    bmp::Put32(h + bmp::PixelOffsetAt, std::uint32_t(bmp::FileAndInfoHeaderSize));
    std::uint8_t* info = h + bmp::FileHeaderSize;
    bmp::Put32(info + bmp::info::HeaderSize, bmp::InfoHeaderSize);
    bmp::Put32(info + bmp::info::Width, std::uint32_t(picture.Width()));
    bmp::Put32(info + bmp::info::Height, std::uint32_t(picture.Height())); // positive: bottom-up
    bmp::Put16(info + bmp::info::Planes, 1);
    bmp::Put16(info + bmp::info::BitsPerPixel, 24);
    bmp::Put32(info + bmp::info::ImageSize, imageBytes); // compression, resolutions and colour counts stay 0
}

std::size_t RowBytes(const Raster& picture)
{
    return std::size_t(bmp::RowBytes(std::uint64_t(picture.Width()), 24));
}

std::size_t ImageBytes(const Raster& picture)
{
    return RowBytes(picture) * std::size_t(picture.Height());
}

// File rows first .. first + count - 1, counted from the bottom row of the
// picture, each padded with zero bytes to a whole word.
void PutRows(const Raster& picture, int first, int count, std::uint8_t* out)
{
    const std::size_t pixelBytes = picture.Stride();
    const std::size_t rowBytes = RowBytes(picture);
    for (int fileRow = first; fileRow < first + count; ++fileRow, out += rowBytes) {
        const int row = picture.Height() - 1 - fileRow;
        std::memcpy(out, picture.Bits() + std::size_t(row) * pixelBytes, pixelBytes);
        std::memset(out + pixelBytes, 0, rowBytes - pixelBytes);
    }
}

// Rows go out in blocks of about this size through one small buffer: a fresh
// 36 MB buffer costs more in page faults than the write itself.
constexpr std::size_t BlockBytes = std::size_t(4) << 20;

} // namespace

std::uint64_t BmpFileBytes(int width, int height)
{
    return bmp::FileAndInfoHeaderSize + bmp::RowBytes(std::uint64_t(std::max(width, 0)), 24) * std::uint64_t(std::max(height, 0));
}

bool FitsInBmp(int width, int height)
{
    return BmpFileBytes(width, height) <= std::numeric_limits<std::uint32_t>::max();
}

void WriteBmp(const Raster& picture, FileSink& file)
{
    if (!FitsInBmp(picture.Width(), picture.Height())) throw EBmpTooLarge();
    std::uint8_t header[bmp::FileAndInfoHeaderSize];
    PutHeaders(header, picture, std::uint32_t(ImageBytes(picture)));
    file.Write(header, bmp::FileAndInfoHeaderSize);
    const std::size_t rowBytes = RowBytes(picture);
    const int rowsPerBlock = int(std::max<std::size_t>(1, BlockBytes / std::max<std::size_t>(rowBytes, 1)));
    std::vector<std::uint8_t> block(std::size_t(rowsPerBlock) * rowBytes);
    for (int first = 0; first < picture.Height(); first += rowsPerBlock) {
        const int count = std::min(rowsPerBlock, picture.Height() - first);
        PutRows(picture, first, count, block.data());
        const std::size_t bytes = std::size_t(count) * rowBytes;
        file.Write(block.data(), bytes);
    }
}

std::vector<std::uint8_t> EncodeBmp(const Raster& picture)
{
    if (!FitsInBmp(picture.Width(), picture.Height())) throw EBmpTooLarge();
    // The vector starts zeroed although every byte is written below: it cannot
    // be made without setting its bytes, and one clearing pass is cheap next to the copy.
    std::vector<std::uint8_t> file(bmp::FileAndInfoHeaderSize + ImageBytes(picture));
    PutHeaders(file.data(), picture, std::uint32_t(ImageBytes(picture)));
    PutRows(picture, 0, picture.Height(), file.data() + bmp::FileAndInfoHeaderSize);
    return file;
}

void SaveBmpFile(const Raster& picture, const std::string& path)
{
    WriteFileSafely(path, [&](FileSink& file) { WriteBmp(picture, file); });
}
