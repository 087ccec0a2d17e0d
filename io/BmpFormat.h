#pragma once
// Field sizes, codes and little-endian access shared by the reader and the writer.
#include <cstddef>
#include <cstdint>

namespace bmp {

inline constexpr std::size_t FileHeaderSize = 14;
inline constexpr std::uint32_t CoreHeaderSize = 12;  // OS/2
inline constexpr std::uint32_t InfoHeaderSize = 40;  // Windows, the smallest
inline constexpr std::uint32_t InfoHeaderWithMasks = 52;
// What the writer puts in front of its pixel rows.
inline constexpr std::size_t FileAndInfoHeaderSize = FileHeaderSize + InfoHeaderSize;

// Where the fields sit. The file header's from the start of the file; the info
// header's from the start of the info header, which follows the file header.
inline constexpr std::size_t SignatureAt = 0; // "BM"
inline constexpr std::size_t FileSizeAt = 2;
inline constexpr std::size_t PixelOffsetAt = 10;

namespace info { // Windows, 40 bytes and more
inline constexpr std::size_t HeaderSize = 0;
inline constexpr std::size_t Width = 4;
inline constexpr std::size_t Height = 8; // negative: rows stored top-down
inline constexpr std::size_t Planes = 12;
inline constexpr std::size_t BitsPerPixel = 14;
inline constexpr std::size_t Compression = 16;
inline constexpr std::size_t ImageSize = 20;
inline constexpr std::size_t ColorsUsed = 32;
inline constexpr std::size_t Masks = 40; // red, green, blue, 4 bytes each, in headers of 52 bytes and more
} // namespace info

namespace core { // OS/2, 12 bytes
inline constexpr std::size_t Width = 4;
inline constexpr std::size_t Height = 6;
inline constexpr std::size_t Planes = 8;
inline constexpr std::size_t BitsPerPixel = 10;
} // namespace core

// An info header field as an offset in the file.
inline constexpr std::size_t InFile(std::size_t infoField)
{
    return FileHeaderSize + infoField;
}

inline constexpr std::uint32_t CompressionNone = 0;
inline constexpr std::uint32_t CompressionRle8 = 1;
inline constexpr std::uint32_t CompressionRle4 = 2;
inline constexpr std::uint32_t CompressionBitFields = 3;

// Decoding a whole picture from memory refuses one larger than this before
// anything is allocated; reading a file into the area needs no ceiling.
inline constexpr std::uint64_t MaxPixelBytes = std::uint64_t(1) << 30;

// Rows are padded to whole 32-bit words.
inline constexpr std::uint64_t RowBytes(std::uint64_t width, unsigned bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

inline std::uint16_t Get16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

inline std::uint32_t Get32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline void Put16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

inline void Put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

} // namespace bmp
