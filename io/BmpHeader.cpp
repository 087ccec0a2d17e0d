/*
 * Reads and checks everything in a BMP before its pixel data: the 14-byte file header with its
 * "BM" signature, an info header in either the 12-byte OS/2 form or a Windows form of 40 bytes or
 * more, optional bit masks, and the colour table. The pieces are read strictly in order, so each
 * step relies on the source sitting just after the previous piece. Fields are checked against the
 * depths and compressions the pixel decoder handles, and the size against the caller's ceiling.
 * Bad values throw EInvalidGraphic, and data that runs out throws EReadError.
 */
#include "io/BmpHeader.h"

#include "io/BmpFormat.h"
#include "base/Exception.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

[[noreturn]] void Invalid()
{
    throw EInvalidGraphic(Messages::InvalidBitmap);
}

bool KnownDepth(unsigned bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool CompressionFits(std::uint32_t compression, unsigned bits)
{
    switch (compression) {
    case bmp::CompressionNone: return true;
    case bmp::CompressionRle8: return bits == 8;
    case bmp::CompressionRle4: return bits == 4;
    // RLE8 needs 8 bits, RLE4 needs 4 bits, and bit fields need 16 or 32 bits; any other code is
    // refused.
    case bmp::CompressionBitFields: return bits == 16 || bits == 32;
    default: return false;
    }
}

void SetDefaultMasks(BmpInfo& info)
{
    if (info.bitsPerPixel == 16) { // 5-5-5
        info.redMask = 0x7C00;
        info.greenMask = 0x03E0;
        info.blueMask = 0x001F;
    } else { // 8-8-8 as blue, green, red, unused
        info.redMask = 0x00FF0000;
        info.greenMask = 0x0000FF00;
        info.blueMask = 0x000000FF;
    }
}

void SetMasks(BmpInfo& info, const std::uint8_t* masks)
{
    info.redMask = bmp::Get32(masks);
    info.greenMask = bmp::Get32(masks + 4);
    info.blueMask = bmp::Get32(masks + 8);
}

void ReadColourTable(BmpSource& source, BmpInfo& info, std::uint64_t entries, unsigned entrySize)
{
    // The product is 64-bit, so even 2^32 − 1 entries of 4 bytes cannot wrap, and a count larger
    // than the data left fails here instead of skipping past the end.
    const std::uint64_t bytes = entries * entrySize;
    if (bytes > source.Remaining()) throw EReadError(Messages::StreamRead);
    // Only the first 256 entries can be used; the rest are skipped, not read into memory.
    const std::size_t used = std::size_t(std::min<std::uint64_t>(entries, info.bitsPerPixel <= 8 ? 256 : 0));
    // At 16 bits and above, used is 0 and the whole table is skipped. For example, 8 bits with 300
    // entries of 4 bytes takes 1024 bytes and skips 176.
    const auto table = source.Take(used * entrySize);
    source.Skip(bytes - used * entrySize);
    for (std::size_t i = 0; i < used; ++i) {
        const std::uint8_t* entry = table.data() + i * entrySize; // blue, green, red
        info.palette[i] = {entry[0], entry[1], entry[2]};
    }
}

} // namespace

BmpInfo ReadBmpInfo(BmpSource& source, std::uint64_t maxPixelBytes)
{
    // An empty file is as short as any other.
    if (source.Size() < bmp::FileHeaderSize) throw EReadError(Messages::StreamRead);
    std::uint8_t fileHeader[bmp::FileHeaderSize];
    source.Read(fileHeader, sizeof fileHeader);
    if (fileHeader[bmp::SignatureAt] != 'B' || fileHeader[bmp::SignatureAt + 1] != 'M') Invalid();

    // The info header, from its start; it begins with its own size, and the
    // fields after the bit masks are skipped.
    std::uint8_t h[bmp::InfoHeaderWithMasks] = {};
    constexpr std::size_t sizeField = 4;
    source.Read(h + bmp::info::HeaderSize, sizeField);
    const std::uint32_t headerSize = bmp::Get32(h + bmp::info::HeaderSize);
    // Only 12, or 40 and above, are accepted; sizes from 13 to 39 are refused.
    if (headerSize != bmp::CoreHeaderSize && headerSize < bmp::InfoHeaderSize) Invalid();
    if (headerSize - sizeField > source.Remaining()) throw EReadError(Messages::StreamRead);
    // For a 124-byte header, 48 bytes go into h and 72 are skipped; for a 40-byte header, 36 are
    // read and the mask bytes of h stay zero.
    const std::size_t kept = std::min<std::size_t>(headerSize, sizeof h) - sizeField;
    source.Read(h + sizeField, kept);
    source.Skip(headerSize - sizeField - kept);

    BmpInfo info;
    std::int64_t width, height;
    unsigned planes;
    const bool core = headerSize == bmp::CoreHeaderSize;
    if (core) {
        width = bmp::Get16(h + bmp::core::Width);
        height = bmp::Get16(h + bmp::core::Height);
        planes = bmp::Get16(h + bmp::core::Planes);
        info.bitsPerPixel = bmp::Get16(h + bmp::core::BitsPerPixel);
    } else {
        // The Windows sides are signed 32-bit, so a negative height survives here and marks
        // top-down rows.
        width = std::int32_t(bmp::Get32(h + bmp::info::Width));
        height = std::int32_t(bmp::Get32(h + bmp::info::Height));
        planes = bmp::Get16(h + bmp::info::Planes);
        info.bitsPerPixel = bmp::Get16(h + bmp::info::BitsPerPixel);
        info.compression = bmp::Get32(h + bmp::info::Compression);
    }
    if (planes != 1) Invalid();
    if (!KnownDepth(info.bitsPerPixel) || !CompressionFits(info.compression, info.bitsPerPixel)) Invalid();
    if (width <= 0 || height == 0) Invalid();
    info.topDown = height < 0;
    const std::int64_t rows = height < 0 ? -height : height; // 64 bits: -INT32_MIN fits
    // A picture's sides are ints: a top-down height of -2^31 has no positive row count.
    if (rows > std::numeric_limits<std::int32_t>::max()) Invalid();
    // Three output bytes per pixel are counted. With both sides below 2^31, the 64-bit product
    // cannot wrap: for example, 20000 × 20000 × 3 = 1.2e9 exceeds a ceiling of 2^30 and is
    // refused.
    if (std::uint64_t(width) * std::uint64_t(rows) * 3 > maxPixelBytes) Invalid();
    info.width = int(width);
    info.rows = rows;

    SetDefaultMasks(info);
    if (info.compression == bmp::CompressionBitFields) {
        if (headerSize >= bmp::InfoHeaderWithMasks) {
            SetMasks(info, h + bmp::info::Masks);
        } else {
            // A Windows header too short to hold the masks is followed by the three 4-byte masks
            // right after it.
            std::uint8_t masks[12];
            source.Read(masks, sizeof masks);
            SetMasks(info, masks);
        }
    }

    // OS/2 headers have no colours-used field. A zero count means a full table for indexed depths,
    // so 4 bits gives 16 entries, while 16 bits and above read no table.
    std::uint64_t entries = core ? 0 : bmp::Get32(h + bmp::info::ColorsUsed);
    if (entries == 0 && info.bitsPerPixel <= 8) entries = std::uint64_t(1) << info.bitsPerPixel;
    // OS/2 table entries are 3 bytes; Windows entries carry a fourth byte that is skipped.
    ReadColourTable(source, info, entries, core ? 3 : 4);
    return info;
}
