/*
 * Picks a reader by the file's first bytes, not its name. A source that begins with the PNG
 * signature goes to DecodePngPart, and anything else goes to the BMP reader. The whole-picture
 * calls give DecodePngPart a keep function that checks memory and the caller's check, then keeps
 * the full size. The part calls pass the caller's keep, or a fixed maximum.
 */
#include "io/PictureReader.h"

#include "io/BmpSource.h"
#include "io/PngReader.h"

#include <string>
#include <utility>


namespace {

// A source shorter than the signature counts as BMP. The rewind lets the reader that follows start
// again at byte 0.
bool HoldsPng(BmpSource& source)
{
    if (source.Size() < PngSignatureSize) return false;
    const bool png = IsPngSignature(source.Take(PngSignatureSize));
    source.Rewind();
    return png;
}

// The whole picture, refused before the rows are read when it cannot fit or
// `check` refuses it.
BmpKeep WholeWithinMemory(const BmpSizeCheck& check = {})
{
    return [check](int width, int height) {
        RefuseBeyondPhysicalMemory(std::uint64_t(width), std::uint64_t(height));
        if (check) check(width, height);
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

Raster LoadPictureFile(const std::string& path, const BmpSizeCheck& check)
{
    BmpFileSource source(path);
    if (HoldsPng(source)) return DecodePngPart(source, WholeWithinMemory(check)).Pixels;
    return LoadWholeBmp(source, check);
}

Raster ReadPictureStream(int fd, const BmpSizeCheck& check)
{
    BmpStreamSource source(fd, PhysicalMemory());
    if (HoldsPng(source)) return DecodePngPart(source, WholeWithinMemory(check)).Pixels;
    return LoadWholeBmp(source, check);
}

// The inner block closes this file source before LoadBmpFilePart opens the same path again by
// name.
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
    // DecodePngPart clamps the kept size to the picture. For example, a maximum of 100 x 50 on a
    // 40 x 80 picture keeps 40 x 50.
    return DecodePngPart(source, [=](int, int) { return std::pair{maxWidth, maxHeight}; });
}
