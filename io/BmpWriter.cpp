#include "io/BmpWriter.h"

#include "io/BmpFormat.h"
#include "io/SafeFile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t HeaderBytes = bmp::FileHeaderSize + bmp::InfoHeaderSize;

void PutHeaders(std::uint8_t* h, const Raster& picture, std::uint32_t imageBytes)
{
    std::memset(h, 0, HeaderBytes);
    h[0] = 'B';
    h[1] = 'M';
    bmp::Put32(h + 2, std::uint32_t(HeaderBytes) + imageBytes);
    bmp::Put32(h + 10, std::uint32_t(HeaderBytes));
    bmp::Put32(h + 14, bmp::InfoHeaderSize);
    bmp::Put32(h + 18, std::uint32_t(picture.Width()));
    bmp::Put32(h + 22, std::uint32_t(picture.Height()));
    bmp::Put16(h + 26, 1);
    bmp::Put16(h + 28, 24);
    bmp::Put32(h + 34, imageBytes); // compression, resolutions and colour counts stay 0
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

void WriteBmp(const Raster& picture, FileSink& file)
{
    std::uint8_t header[HeaderBytes];
    PutHeaders(header, picture, std::uint32_t(ImageBytes(picture)));
    file.Write(header, HeaderBytes);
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
    // Every byte is written below, so the buffer is not cleared first.
    std::vector<std::uint8_t> file;
    file.reserve(HeaderBytes + ImageBytes(picture));
    file.resize(HeaderBytes + ImageBytes(picture));
    PutHeaders(file.data(), picture, std::uint32_t(ImageBytes(picture)));
    PutRows(picture, 0, picture.Height(), file.data() + HeaderBytes);
    return file;
}

void SaveBmpFile(const Raster& picture, const std::string& path)
{
    WriteFileSafely(path, [&](FileSink& file) { WriteBmp(picture, file); });
}
