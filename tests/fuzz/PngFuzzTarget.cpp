// libFuzzer entry for the PNG reader. Any input must give a picture or one of
// our exceptions; decoding only its top-left part must give that part, and the
// picture must survive our PNG writer and reader unchanged.
#include "io/PictureReader.h"
#include "io/PngReader.h"
#include "io/PngWriter.h"
#include "base/Exception.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// A header that claims a picture wider or higher than this costs only time.
constexpr std::uint32_t FuzzMaxSide = 1024;

std::uint32_t BigEndian32(const std::uint8_t* at)
{
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

class MemorySink : public FileSink {
public:
    void Write(const void* bytes, std::size_t count) override
    {
        const auto* from = static_cast<const std::uint8_t*>(bytes);
        file.insert(file.end(), from, from + count);
    }
    std::vector<std::uint8_t> file;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Other inputs are the BMP target's; the size sits in IHDR, the first chunk.
    if (!IsPngSignature({data, size})) return 0;
    if (size >= 24 && (BigEndian32(data + 16) > FuzzMaxSide || BigEndian32(data + 20) > FuzzMaxSide)) return 0;
    Raster picture;
    try {
        picture = DecodePicture({data, size});
    } catch (const Exception&) {
        return 0;
    }
    if (picture.Width() <= 0 || picture.Height() <= 0
        || picture.SizeBytes() != std::size_t(picture.Width()) * std::size_t(picture.Height()) * 3)
        __builtin_trap();
    const int width = 1 + int(size % 5), height = 1 + int(size / 5 % 4);
    const BmpPart part = DecodePicturePart({data, size}, width, height);
    Raster expected(std::min(width, picture.Width()), std::min(height, picture.Height()));
    expected.CopyRect(0, 0, picture, {0, 0, expected.Width(), expected.Height()});
    if (part.Width != picture.Width() || part.Height != picture.Height() || !(part.Pixels == expected))
        __builtin_trap();
    MemorySink written;
    WritePng(picture, written);
    if (!(DecodePicture(written.file) == picture)) __builtin_trap();
    return 0;
}
