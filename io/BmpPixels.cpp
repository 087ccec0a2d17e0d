#include "io/BmpPixels.h"

#include "io/BmpFormat.h"
#include "base/Exception.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

void PutIndex(std::uint8_t* target, const BmpInfo& info, unsigned index)
{
    const auto& colour = info.palette[index];
    target[0] = colour[0];
    target[1] = colour[1];
    target[2] = colour[2];
}

void IndexedRow(const std::uint8_t* source, const BmpInfo& info, int count, std::uint8_t* target)
{
    switch (info.bitsPerPixel) {
    case 8:
        for (int x = 0; x < count; ++x) PutIndex(target + 3 * std::size_t(x), info, source[x]);
        break;
    case 4:
        for (int x = 0; x < count; ++x) {
            const std::uint8_t pair = source[x / 2];
            PutIndex(target + 3 * std::size_t(x), info, x % 2 ? pair & 0x0F : pair >> 4);
        }
        break;
    default: // 1
        for (int x = 0; x < count; ++x)
            PutIndex(target + 3 * std::size_t(x), info, (source[x / 8] >> (7 - x % 8)) & 1);
        break;
    }
}

// The bytes of the RLE data, fetched in small pieces: a file's size, not its
// header, decides how much there is to read.
class ByteStream {
public:
    explicit ByteStream(BmpSource& source) : source_(source) {}

    std::uint8_t Next()
    {
        if (at_ == buffer_.size()) Refill();
        return buffer_[at_++];
    }

private:
    void Refill()
    {
        const std::size_t count = std::size_t(std::min<std::uint64_t>(source_.Remaining(), 1 << 16));
        if (count == 0) throw EReadError(Messages::StreamRead);
        buffer_.resize(count);
        source_.Read(buffer_.data(), count);
        at_ = 0;
    }

    BmpSource& source_;
    std::vector<std::uint8_t> buffer_;
    std::size_t at_ = 0;
};

} // namespace

// One colour channel under a bit mask, scaled to 0..255 with rounding:
// v of a channel whose largest value is m gives (v * 255 + m / 2) / m, so a
// 5-bit 31 and an 8-bit 255 both give 255 and 16 (5 bits) gives 132.
BmpRowDecoder::Channel::Channel(std::uint32_t mask) : mask_(mask)
{
    if (mask == 0) return;
    shift_ = unsigned(std::countr_zero(mask));
    max_ = mask >> shift_;
    if (max_ <= 0xFFFF) {
        table_.resize(std::size_t(max_) + 1);
        for (std::uint32_t v = 0; v <= max_; ++v) table_[v] = Scale(v);
    }
}

std::uint8_t BmpRowDecoder::Channel::operator()(std::uint32_t pixel) const
{
    if (mask_ == 0) return 0;
    const std::uint32_t v = (pixel & mask_) >> shift_;
    return table_.empty() ? Scale(v) : table_[v];
}

std::uint8_t BmpRowDecoder::Channel::Scale(std::uint32_t v) const
{
    return std::uint8_t((std::uint64_t(v) * 255 + max_ / 2) / max_);
}

BmpRowDecoder::BmpRowDecoder(const BmpInfo& info)
    : info_(info),
      plain32_(info.bitsPerPixel == 32 && info.redMask == 0xFF0000 && info.greenMask == 0xFF00 && info.blueMask == 0xFF),
      red_(info.bitsPerPixel >= 16 ? info.redMask : 0),
      green_(info.bitsPerPixel >= 16 ? info.greenMask : 0),
      blue_(info.bitsPerPixel >= 16 ? info.blueMask : 0)
{
}

std::size_t BmpRowDecoder::BytesFor(int count) const
{
    return std::size_t((std::uint64_t(count) * info_.bitsPerPixel + 7) / 8);
}

void BmpRowDecoder::Decode(const std::uint8_t* source, int count, std::uint8_t* target) const
{
    if (info_.bitsPerPixel <= 8) {
        IndexedRow(source, info_, count, target);
    } else if (info_.bitsPerPixel == 24) {
        std::memcpy(target, source, std::size_t(count) * 3);
    } else if (plain32_) { // the common 32-bit form: blue, green, red, unused
        for (int x = 0; x < count; ++x, source += 4, target += 3) {
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
        }
    } else {
        const bool wide = info_.bitsPerPixel == 32;
        for (int x = 0; x < count; ++x, target += 3) {
            const std::uint32_t pixel = wide ? bmp::Get32(source + 4 * std::size_t(x)) : bmp::Get16(source + 2 * std::size_t(x));
            target[0] = blue_(pixel);
            target[1] = green_(pixel);
            target[2] = red_(pixel);
        }
    }
}

void DecodeBmpRle(BmpSource& source, const BmpInfo& info, Raster& kept)
{
    const bool nibbles = info.compression == bmp::CompressionRle4;
    const int width = info.width;
    ByteStream data(source);
    int x = 0;
    std::int64_t y = 0; // file rows, the bottom row first unless top-down; 64 bits: deltas may jump past INT_MAX
    // x never runs past the width: pixels beyond it are dropped anyway.
    auto advance = [&](unsigned count) { x = int(std::min<std::int64_t>(std::int64_t(x) + count, width)); };
    // Where pixels from x on go in the kept part, and how many of `count` land there.
    auto target = [&](unsigned count, unsigned& shown) -> std::uint8_t* {
        const std::int64_t row = info.topDown ? y : info.rows - 1 - y;
        shown = row < kept.Height() && x < kept.Width() ? std::min<unsigned>(count, unsigned(kept.Width() - x)) : 0;
        return shown ? kept.Bits() + std::size_t(row) * kept.Stride() + 3 * std::size_t(x) : nullptr;
    };

    while (y < info.rows) {
        const unsigned count = data.Next();
        const unsigned value = data.Next();
        if (count > 0) { // a run of one index, or of two alternating nibbles
            unsigned shown = 0;
            std::uint8_t* out = target(count, shown);
            for (unsigned i = 0; i < shown; ++i) {
                const unsigned index = nibbles ? (i % 2 ? value & 0x0F : value >> 4) : value;
                PutIndex(out + 3 * std::size_t(i), info, index);
            }
            advance(count);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return;
        case 2: { // delta: move right and up
            const unsigned right = data.Next();
            const unsigned up = data.Next();
            advance(right);
            y += up;
            break;
        }
        default: { // absolute: `value` indices, padded to a whole word
            const std::size_t bytes = nibbles ? (value + 1) / 2 : value;
            const std::size_t padded = (bytes + 1) & ~std::size_t(1);
            std::uint8_t indices[256];
            for (std::size_t i = 0; i < padded; ++i) indices[i] = data.Next();
            unsigned shown = 0;
            std::uint8_t* out = target(value, shown);
            for (unsigned i = 0; i < shown; ++i) {
                const unsigned index = nibbles ? (i % 2 ? indices[i / 2] & 0x0F : indices[i / 2] >> 4) : indices[i];
                PutIndex(out + 3 * std::size_t(i), info, index);
            }
            advance(value);
            break;
        }
        }
    }
}
