/*
 * Builds PNG test files with libpng for each kind in AllPngKinds, works out on its own the 24-bit
 * picture each file should decode to, and reads a file back through libpng's simplified API. Pixel
 * values come from a repeatable hash of position and channel. MakePng and ExpectedPngPicture call
 * Sample, PaletteEntry and PaletteAlpha with the same arguments, so they agree without sharing any
 * decoded data. Alpha is laid over black, and a tRNS colour key is the sample found at pixel (0,
 * 0). The only state kept between calls is the static list of kinds.
 */
#pragma once
// PNG files made by libpng in every colour type, bit depth and interlace, with
// the 24-bit picture each one stands for worked out on its own (alpha over
// black), and libpng reading a file back. Standard library and libpng only.
#include "raster/Raster.h"

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// One PNG variant: a colour type with a bit depth that PNG allows for it, plus whether rows are
// Adam7-interlaced.
struct PngKind {
    const char* Name;
    int ColorType; // PNG_COLOR_TYPE_*
    int BitDepth;
    bool Interlaced;
    bool Transparency; // a tRNS chunk (grey, RGB, palette)
};

// Every kind the readers must take.
inline const std::vector<PngKind>& AllPngKinds()
{
    // Built on the first call, so the returned reference stays valid to the end of the program.
    // Depths 1, 2 and 4 appear only with grey and palette, and 16 only with non-palette types, as
    // PNG requires.
    static const std::vector<PngKind> kinds = {
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, false, false},
        {"grey 2", PNG_COLOR_TYPE_GRAY, 2, false, false},
        {"grey 4 interlaced", PNG_COLOR_TYPE_GRAY, 4, true, false},
        {"grey 8", PNG_COLOR_TYPE_GRAY, 8, false, false},
        {"grey 8 tRNS", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false, false},
        {"grey 16 interlaced tRNS", PNG_COLOR_TYPE_GRAY, 16, true, true},
        {"grey+alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
        {"grey+alpha 16 interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, false},
        {"palette 1", PNG_COLOR_TYPE_PALETTE, 1, false, false},
        {"palette 2 tRNS", PNG_COLOR_TYPE_PALETTE, 2, false, true},
        {"palette 4 interlaced", PNG_COLOR_TYPE_PALETTE, 4, true, false},
        {"palette 8", PNG_COLOR_TYPE_PALETTE, 8, false, false},
        {"palette 8 tRNS interlaced", PNG_COLOR_TYPE_PALETTE, 8, true, true},
        {"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, false},
        {"RGB 8 tRNS", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"RGB 8 interlaced", PNG_COLOR_TYPE_RGB, 8, true, false},
        {"RGB 16", PNG_COLOR_TYPE_RGB, 16, false, false},
        {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
        {"RGBA 8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
        {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
    };
    return kinds;
}

namespace png_samples {

// The same (x, y, c) always gives the same number, which lets the writer and the expected picture
// agree.
inline unsigned Hash(unsigned x, unsigned y, unsigned c)
{
    unsigned h = x * 73856093u ^ y * 19349663u ^ (c + 1) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// The samples a pixel takes in a row; a palette pixel is one index. The default case is RGB_ALPHA,
// the only type left in AllPngKinds.
inline int Channels(const PngKind& kind)
{
    switch (kind.ColorType) {
    case PNG_COLOR_TYPE_GRAY: case PNG_COLOR_TYPE_PALETTE: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    default: return 4;
    }
}

// Sample c of pixel (x, y) as stored in the file: a palette index, or a value of BitDepth bits.
inline unsigned Sample(const PngKind& kind, int x, int y, int c)
{
    // All ones in BitDepth bits: 1 at depth 1, 255 at depth 8, 65535 at depth 16.
    const unsigned max = (1u << kind.BitDepth) - 1;
    // The modulo keeps the value in range; for palette kinds this also makes it a valid index,
    // since the palette has 1 << BitDepth entries.
    unsigned value = Hash(unsigned(x), unsigned(y), unsigned(c)) % (max + 1);
    // Alpha also takes its two ends, where over-black rounding matters most.
    const bool alpha = (kind.ColorType == PNG_COLOR_TYPE_GRAY_ALPHA && c == 1) ||
                       (kind.ColorType == PNG_COLOR_TYPE_RGB_ALPHA && c == 3);
    // At (0, 0) and (2, 3) alpha becomes 0, and at (1, 4) it becomes max.
    if (alpha && (x + y) % 5 == 0) value = (x % 2 == 0) ? 0 : max;
    return value;
}

// A full palette, so every index the depth can hold has an entry.
inline int PaletteSize(const PngKind& kind) { return 1 << kind.BitDepth; }
inline png_color PaletteEntry(int i)
{
    return {png_byte(Hash(unsigned(i), 7, 0)), png_byte(Hash(unsigned(i), 7, 1)), png_byte(Hash(unsigned(i), 7, 2))};
}
// Half the palette, rounded up, gets an alpha entry: 1 of 2 at depth 1, 2 of 4 at depth 2, 128 of
// 256 at depth 8.
inline int TransparentEntries(const PngKind& kind) { return (PaletteSize(kind) + 1) / 2; }
// Entry 0 is fully transparent.
inline png_byte PaletteAlpha(int i) { return i == 0 ? 0 : png_byte(Hash(unsigned(i), 9, 3)); }

inline std::uint8_t To8(unsigned value, int depth) // rounded
{
    const unsigned max = (1u << depth) - 1;
    // Rounds half up. At depth 2, value 1 gives (255 + 1) / 3 = 85; at depth 16, value 65535 gives
    // 255.
    return std::uint8_t((value * 255u + max / 2) / max);
}
inline std::uint8_t OverBlack(std::uint64_t value, std::uint64_t alpha, std::uint64_t max)
{
    // Computes value times alpha over max squared, scaled to 0..255 and rounded. It takes 64 bits
    // because at depth 16 the product 65535 × 65535 × 255 needs more than 32. With max 255, value
    // 200 and alpha 128 give (6528000 + 32512) / 65025 = 100.
    return std::uint8_t((value * alpha * 255 + max * max / 2) / (max * max));
}

// Index counts samples in the row, not pixels. The packed branch ORs bits in, so the row must
// start zeroed.
inline void Put(std::vector<png_byte>& row, int depth, int index, unsigned value)
{
    if (depth == 16) {
        row[std::size_t(index) * 2] = png_byte(value >> 8);
        row[std::size_t(index) * 2 + 1] = png_byte(value);
    } else if (depth == 8) {
        row[std::size_t(index)] = png_byte(value);
    } else { // packed from the most significant bit
        const int perByte = 8 / depth;
        // At depth 2 a byte holds 4 samples; index 5 goes to byte 1 with shift 8 − 2·2 = 4, which
        // is bits 5 and 4.
        const int shift = 8 - depth * (index % perByte + 1);
        row[std::size_t(index / perByte)] |= png_byte(value << shift);
    }
}

// The libpng write callback: it appends each block of output to the vector that MakePng registered
// as the io pointer.
inline void WriteToVector(png_structp png, png_bytep data, std::size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

} // namespace png_samples

// The PNG file of `kind`, width by height.
inline std::vector<std::uint8_t> MakePng(const PngKind& kind, int width, int height)
{
    using namespace png_samples;
    std::vector<std::uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp to this point; the structs are destroyed here and the
    // failure is thrown as an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng could not write the sample");
    }
    png_set_write_fn(png, &file, WriteToVector, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), kind.BitDepth, kind.ColorType,
                 kind.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    png_color_16 transparent{};
    if (kind.ColorType == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < PaletteSize(kind); ++i) palette.push_back(PaletteEntry(i));
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        if (kind.Transparency) {
            for (int i = 0; i < TransparentEntries(kind); ++i) alphas.push_back(PaletteAlpha(i));
            // Only the first TransparentEntries indices get an alpha value, so the tRNS chunk is
            // shorter than the palette.
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
        }
    } else if (kind.Transparency) { // the colour of pixel (0, 0) is the transparent one
        // The grey field is used for grey kinds and the red, green and blue fields for RGB; each
        // holds the sample values of pixel (0, 0).
        transparent.gray = png_uint_16(Sample(kind, 0, 0, 0));
        transparent.red = png_uint_16(Sample(kind, 0, 0, 0));
        transparent.green = png_uint_16(Sample(kind, 0, 0, 1));
        transparent.blue = png_uint_16(Sample(kind, 0, 0, 2));
        png_set_tRNS(png, info, nullptr, 0, &transparent);
    }
    // The header chunks must be written before any row.
    png_write_info(png, info);
    // For interlaced kinds libpng takes the whole image once per pass and picks out each pass's
    // pixels itself, so full rows are written passes times.
    const int passes = kind.Interlaced ? png_set_interlace_handling(png) : 1;
    const int channels = Channels(kind);
    std::vector<png_byte> row;
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            // The row is cleared each time because Put ORs packed samples into it.
            row.assign(png_get_rowbytes(png, info), 0);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < channels; ++c) Put(row, kind.BitDepth, x * channels + c, Sample(kind, x, y, c));
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// The 24-bit picture that file stands for.
inline Raster ExpectedPngPicture(const PngKind& kind, int width, int height)
{
    using namespace png_samples;
    Raster picture(width, height);
    // Marks the whole picture touched before writing through Bits(), as Raster asks of such
    // writers.
    picture.MarkTouched({0, 0, width, height});
    const int depth = kind.BitDepth;
    // Used only by the alpha types. Palette colours are already 8-bit, and plain grey and RGB go
    // through To8.
    const std::uint64_t max = (1u << depth) - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned r = 0, g = 0, b = 0; // 8 bits, alpha laid over black
            const auto s = [&](int c) { return Sample(kind, x, y, c); };
            switch (kind.ColorType) {
            case PNG_COLOR_TYPE_PALETTE: {
                const int i = int(s(0));
                const png_color colour = PaletteEntry(i);
                // Indices below TransparentEntries take their tRNS alpha. The rest are opaque, as
                // PNG defines for entries past the end of the tRNS chunk.
                const unsigned alpha = kind.Transparency && i < TransparentEntries(kind) ? PaletteAlpha(i) : 255;
                r = OverBlack(colour.red, alpha, 255);
                g = OverBlack(colour.green, alpha, 255);
                b = OverBlack(colour.blue, alpha, 255);
                break;
            }
            case PNG_COLOR_TYPE_GRAY: {
                // A pixel whose sample equals the key from pixel (0, 0) is fully transparent, so
                // it shows black over black.
                const bool clear = kind.Transparency && s(0) == Sample(kind, 0, 0, 0);
                r = g = b = clear ? 0 : To8(s(0), depth);
                break;
            }
            case PNG_COLOR_TYPE_GRAY_ALPHA:
                r = g = b = OverBlack(s(0), s(1), max) ;
                break;
            case PNG_COLOR_TYPE_RGB: {
                // The pixel is clear only when all three channels equal the key.
                const bool clear = kind.Transparency && s(0) == Sample(kind, 0, 0, 0) &&
                                   s(1) == Sample(kind, 0, 0, 1) && s(2) == Sample(kind, 0, 0, 2);
                r = clear ? 0 : To8(s(0), depth);
                g = clear ? 0 : To8(s(1), depth);
                b = clear ? 0 : To8(s(2), depth);
                break;
            }
            // RGB_ALPHA: each colour channel is scaled by channel 3.
            default:
                r = OverBlack(s(0), s(3), max);
                g = OverBlack(s(1), s(3), max);
                b = OverBlack(s(2), s(3), max);
            }
            // Stored blue, green, red at y·Stride + x·3, the byte layout of Raster.
            std::uint8_t* p = picture.Bits() + std::size_t(y) * picture.Stride() + std::size_t(x) * 3;
            p[0] = std::uint8_t(b);
            p[1] = std::uint8_t(g);
            p[2] = std::uint8_t(r);
        }
    return picture;
}

// A PNG file read back by libpng on its own, as 8-bit RGB; empty when libpng refuses it.
inline Raster ReadPngWithLibpng(const std::vector<std::uint8_t>& file)
{
    png_image image{};
    // The simplified API needs the version set before the read begins.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
    // Asks libpng to convert every colour type and depth to 8-bit blue, green, red, the order
    // Raster stores.
    image.format = PNG_FORMAT_BGR;
    Raster picture(int(image.width), int(image.height));
    // The row stride is the raster's own, so libpng writes straight into its buffer; on failure
    // the image is freed and an empty raster is returned.
    if (!png_image_finish_read(&image, nullptr, picture.Bits(), png_int_32(picture.Stride()), nullptr)) {
        png_image_free(&image);
        return {};
    }
    // Marks the whole picture touched for the pixels libpng wrote through Bits().
    picture.MarkTouched({0, 0, picture.Width(), picture.Height()});
    return picture;
}
