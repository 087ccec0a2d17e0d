#pragma once
// Turns the pixel data of a BMP file into 24-bit rows, once its header is
// known. Both decoders fill `kept`, which covers the top-left part of the
// picture (kept.Width() <= info.width, kept.Height() <= info.rows); what lies
// outside it is passed over, so memory follows what is kept, not the header.
#include "io/BmpHeader.h"
#include "io/BmpSource.h"
#include "raster/Raster.h"

#include <cstdint>
#include <vector>

// Uncompressed rows of 1, 4, 8, 16, 24 or 32 bits, one at a time.
class BmpRowDecoder {
public:
    explicit BmpRowDecoder(const BmpInfo& info);
    // The bytes at the start of a file row that hold its first `count` pixels.
    std::size_t BytesFor(int count) const;
    // The first `count` pixels of a file row as blue, green, red bytes.
    void Decode(const std::uint8_t* source, int count, std::uint8_t* target) const;

private:
    class Channel {
    public:
        explicit Channel(std::uint32_t mask);
        std::uint8_t operator()(std::uint32_t pixel) const;

    private:
        std::uint8_t Scale(std::uint32_t v) const;
        std::uint32_t mask_;
        unsigned shift_ = 0;
        std::uint32_t max_ = 0;
        std::vector<std::uint8_t> table_;
    };

    const BmpInfo& info_;
    bool plain32_;
    Channel red_, green_, blue_;
};

// RLE8 and RLE4, read from `source` to the end of the data. Runs that go past
// the end of a row are cut off there (no wrap to the next row); a delta or end
// of line past the last row ends the picture; pixels the data never sets stay
// black. Data that ends before the end-of-bitmap escape (or the last row)
// throws EReadError, also where the rows it cuts are not kept.
void DecodeBmpRle(BmpSource& source, const BmpInfo& info, Raster& kept);
