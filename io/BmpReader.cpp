#include "io/BmpReader.h"

#include "io/BmpFormat.h"
#include "io/BmpHeader.h"
#include "io/BmpPixels.h"
#include "io/BmpSource.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint64_t NoCeiling = std::numeric_limits<std::uint64_t>::max();

// The rows and columns of the top-left keepWidth x keepHeight pixels; the
// rows above them in the file (bottom-up) are skipped, those after them are
// not read. The whole pixel data must be in the file all the same.
Raster DecodeKept(BmpSource& source, const BmpInfo& info, int keepWidth, int keepHeight)
{
    const int width = std::clamp(keepWidth, 0, info.width);
    const int height = int(std::clamp<std::int64_t>(keepHeight, 0, info.rows));
    if (info.compression == bmp::CompressionRle8 || info.compression == bmp::CompressionRle4) {
        Raster kept(width, height);
        DecodeBmpRle(source, info, kept);
        return kept;
    }
    const std::uint64_t rowBytes = bmp::RowBytes(std::uint64_t(info.width), info.bitsPerPixel);
    // Sound headers with rows that end early: a file cut short, wherever the cut falls.
    if (rowBytes * std::uint64_t(info.rows) > source.Remaining()) throw EReadError(Messages::StreamRead);
    Raster kept(width, height);
    if (kept.SizeBytes() == 0) return kept;

    const BmpRowDecoder decoder(info);
    const std::size_t readBytes = decoder.BytesFor(width);
    std::vector<std::uint8_t> row(info.bitsPerPixel == 24 ? 0 : readBytes);
    const std::int64_t firstFileRow = info.topDown ? 0 : info.rows - height;
    source.Skip(std::uint64_t(firstFileRow) * rowBytes);
    for (std::int64_t fileRow = firstFileRow; fileRow < firstFileRow + height; ++fileRow) {
        const std::int64_t pictureRow = info.topDown ? fileRow : info.rows - 1 - fileRow;
        std::uint8_t* target = kept.Bits() + std::size_t(pictureRow) * kept.Stride();
        if (row.empty()) { // 24 bits: straight from the file into its place
            source.Read(target, readBytes);
        } else {
            source.Read(row.data(), readBytes);
            decoder.Decode(row.data(), width, target);
        }
        source.Skip(rowBytes - readBytes);
    }
    return kept;
}

Raster DecodeWhole(BmpSource& source, std::uint64_t maxPixelBytes)
{
    const BmpInfo info = ReadBmpInfo(source, maxPixelBytes);
    return DecodeKept(source, info, info.width, int(info.rows));
}

} // namespace

EPictureTooLarge::EPictureTooLarge(std::uint64_t width, std::uint64_t height)
    : Exception("picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels does not fit in memory")
{
}

std::uint64_t PhysicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) : NoCeiling;
}

void RefuseBeyondPhysicalMemory(std::uint64_t width, std::uint64_t height)
{
    if (width * height * 3 > PhysicalMemory()) throw EPictureTooLarge(width, height);
}

Raster LoadWholeBmp(BmpSource& source, const BmpSizeCheck& check)
{
    const BmpInfo info = ReadBmpInfo(source, NoCeiling);
    // More than the machine's memory would only be refused later, or fill it.
    RefuseBeyondPhysicalMemory(std::uint64_t(info.width), std::uint64_t(info.rows));
    if (check) check(info.width, int(info.rows));
    try {
        return DecodeKept(source, info, info.width, int(info.rows));
    } catch (const std::bad_alloc&) {
        throw EPictureTooLarge(std::uint64_t(info.width), std::uint64_t(info.rows));
    } catch (const std::length_error&) {
        throw EPictureTooLarge(std::uint64_t(info.width), std::uint64_t(info.rows));
    }
}

Raster DecodeBmp(std::span<const std::uint8_t> file)
{
    return DecodeBmp(file, bmp::MaxPixelBytes);
}

Raster DecodeBmp(std::span<const std::uint8_t> file, std::uint64_t maxPixelBytes)
{
    BmpSpanSource source(file);
    return DecodeWhole(source, maxPixelBytes);
}

Raster LoadBmpFile(const std::string& path, const BmpSizeCheck& check)
{
    BmpFileSource source(path);
    return LoadWholeBmp(source, check);
}

Raster ReadBmpStream(int fd, const BmpSizeCheck& check)
{
    // A stream has no size to check against: what fits in memory is the most it may bring.
    BmpStreamSource source(fd, PhysicalMemory());
    return LoadWholeBmp(source, check);
}

namespace {

BmpPart DecodePart(BmpSource& source, const BmpKeep& keep)
{
    const BmpInfo info = ReadBmpInfo(source, NoCeiling);
    BmpPart part;
    part.Width = info.width;
    part.Height = int(info.rows);
    const auto [width, height] = keep(info.width, part.Height);
    part.Pixels = DecodeKept(source, info, width, height);
    return part;
}

BmpKeep Fixed(int maxWidth, int maxHeight)
{
    return [=](int, int) { return std::pair{maxWidth, maxHeight}; };
}

} // namespace

BmpPart LoadBmpFilePart(const std::string& path, int maxWidth, int maxHeight)
{
    return LoadBmpFilePart(path, Fixed(maxWidth, maxHeight));
}

BmpPart LoadBmpFilePart(const std::string& path, const BmpKeep& keep)
{
    BmpFileSource source(path);
    return DecodePart(source, keep);
}

BmpPart DecodeBmpPart(std::span<const std::uint8_t> file, int maxWidth, int maxHeight)
{
    BmpSpanSource source(file);
    return DecodePart(source, Fixed(maxWidth, maxHeight));
}
