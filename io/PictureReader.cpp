#include "io/PictureReader.h"

#include "io/BmpSource.h"
#include "io/PngReader.h"

#include <string>
#include <utility>

#include <unistd.h>

namespace {

bool HoldsPng(BmpSource& source)
{
    if (source.Size() < PngSignatureSize) return false;
    const bool png = IsPngSignature(source.Take(PngSignatureSize));
    source.Rewind();
    return png;
}

std::uint64_t PhysicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) : UINT64_MAX;
}

// The whole picture, refused before the rows are read when it cannot fit.
BmpKeep WholeWithinMemory()
{
    return [](int width, int height) {
        if (std::uint64_t(width) * std::uint64_t(height) * 3 > PhysicalMemory())
            throw EPictureTooLarge("picture of " + std::to_string(width) + " x " + std::to_string(height) +
                                   " pixels does not fit in memory");
        return std::pair{width, height};
    };
}

} // namespace

Raster DecodePicture(std::span<const std::uint8_t> file)
{
    if (!IsPngSignature(file)) return DecodeBmp(file);
    BmpSpanSource source(file);
    return DecodePngPart(source, WholeWithinMemory()).Pixels;
}

Raster LoadPictureFile(const std::string& path)
{
    {
        BmpFileSource source(path);
        if (HoldsPng(source)) return DecodePngPart(source, WholeWithinMemory()).Pixels;
    }
    return LoadBmpFile(path);
}

BmpPart LoadPictureFilePart(const std::string& path, const BmpKeep& keep)
{
    {
        BmpFileSource source(path);
        if (HoldsPng(source)) return DecodePngPart(source, keep);
    }
    return LoadBmpFilePart(path, keep);
}

BmpPart DecodePicturePart(std::span<const std::uint8_t> file, int maxWidth, int maxHeight)
{
    if (!IsPngSignature(file)) return DecodeBmpPart(file, maxWidth, maxHeight);
    BmpSpanSource source(file);
    return DecodePngPart(source, [=](int, int) { return std::pair{maxWidth, maxHeight}; });
}
