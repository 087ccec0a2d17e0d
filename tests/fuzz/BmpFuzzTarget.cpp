// libFuzzer entry for the BMP reader. Any input must give a picture or one of
// our exceptions; a picture must survive a write and a read unchanged, and
// decoding only its top-left part must give that part. The part is decoded
// from every input, as Open does, straight from the header and without the
// ceiling on the picture's size, not only from inputs the whole decode took.
#include "io/BmpReader.h"
#include "io/BmpWriter.h"
#include "base/Exception.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {
// Small enough that an input claiming a huge picture costs no time.
constexpr std::uint64_t FuzzMaxPixelBytes = std::uint64_t(1) << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Open's way: only the top-left part, whatever size the header claims.
    const int width = 1 + int(size % 5), height = 1 + int(size / 5 % 4);
    std::optional<BmpPart> part;
    try {
        part = DecodeBmpPart({data, size}, width, height);
    } catch (const Exception&) {
    }
    if (part
        && (part->Width <= 0 || part->Height <= 0 || part->Pixels.Width() != std::min(width, part->Width)
            || part->Pixels.Height() != std::min(height, part->Height)))
        __builtin_trap();

    Raster picture;
    try {
        picture = DecodeBmp({data, size}, FuzzMaxPixelBytes);
    } catch (const Exception&) {
        return 0;
    }
    if (picture.Width() <= 0 || picture.Height() <= 0
        || picture.SizeBytes() != std::size_t(picture.Width()) * std::size_t(picture.Height()) * 3)
        __builtin_trap();
    if (!(DecodeBmp(EncodeBmp(picture)) == picture)) __builtin_trap();
    // The part of a picture the whole decode took must be that part of it.
    if (!part) __builtin_trap();
    Raster expected(std::min(width, picture.Width()), std::min(height, picture.Height()));
    expected.CopyRect(0, 0, picture, {0, 0, expected.Width(), expected.Height()});
    if (part->Width != picture.Width() || part->Height != picture.Height() || !(part->Pixels == expected))
        __builtin_trap();
    return 0;
}
