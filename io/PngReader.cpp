#include "io/PngReader.h"

#include "base/Exception.h"
#include "io/PngCallback.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <exception>
#include <new>
#include <vector>

#include <png.h>

namespace {

// What the callbacks leave behind for the C++ side: libpng leaves its calls by
// longjmp, so nothing with a destructor may live in the frames it jumps over.
struct PngReadState {
    BmpSource* Source = nullptr;
    std::exception_ptr ReadFailure; // the source ran out or failed
    bool OutOfMemory = false;
};

void ReadBytes(png_structp png, png_bytep data, std::size_t length)
{
    auto* state = static_cast<PngReadState*>(png_get_io_ptr(png));
    TransferForLibpng(png, state->ReadFailure, "read", [&] { state->Source->Read(data, length); });
}

void OnError(png_structp png, png_const_charp message)
{
    auto* state = static_cast<PngReadState*>(png_get_error_ptr(png));
    if (std::strstr(message, "memory") != nullptr) state->OutOfMemory = true;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {} // a damaged ancillary chunk is no reason to stop

// The header, and the transforms that give every row as RGB or RGBA samples
// of 8 or 16 bits. False when libpng stopped.
bool ReadHeader(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png))) return false;
    // Wider or higher than libpng's default limit is still a valid file.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_sig_bytes(png, int(PngSignatureSize));
    png_read_info(png, info);
    png_set_expand(png); // palette to RGB, small greys to 8 bits, tRNS to alpha
    png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    return true;
}

struct RowLayout {
    int Channels;    // 3 or 4
    int SampleBytes; // 1 or 2
};

unsigned Sample(const png_byte* at, int sampleBytes)
{
    return sampleBytes == 1 ? at[0] : unsigned(at[0]) << 8 | at[1]; // 16 bits are big-endian
}

// Pixel `from` of a decoded row into the picture's blue, green, red bytes;
// alpha is laid over black, and 16 bits are rounded to 8.
void PutPixel(const png_byte* row, std::size_t from, const RowLayout& layout, std::uint8_t* target)
{
    const png_byte* at = row + from * std::size_t(layout.Channels * layout.SampleBytes);
    const std::uint64_t max = layout.SampleBytes == 1 ? 255 : 65535;
    const std::uint64_t alpha = layout.Channels == 4 ? Sample(at + 3 * layout.SampleBytes, layout.SampleBytes) : max;
    for (int c = 0; c < 3; ++c) {
        const std::uint64_t value = Sample(at + c * layout.SampleBytes, layout.SampleBytes);
        const std::uint64_t scale = max * max; // value x alpha over max^2, taken to 0..255
        target[2 - c] = std::uint8_t((value * alpha * 255 + scale / 2) / scale);
    }
}

// Every row of every pass is read; the pixels inside kept are placed. Without
// libpng's interlace handling an interlaced file comes pass by pass as small
// pictures of their own, so only one row is ever held besides the kept part.
bool ReadRows(png_structp png, png_infop info, png_byte* row, const RowLayout& layout, Raster* kept)
{
    if (setjmp(png_jmpbuf(png))) return false;
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    const int passes = interlaced ? 7 : 1;
    const png_uint_32 keptWidth = png_uint_32(kept->Width()), keptHeight = png_uint_32(kept->Height());
    for (int pass = 0; pass < passes; ++pass) {
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        if (rows == 0 || columns == 0) continue; // libpng skips an empty pass too
        for (png_uint_32 passRow = 0; passRow < rows; ++passRow) {
            png_read_row(png, row, nullptr);
            const png_uint_32 y = interlaced ? PNG_ROW_FROM_PASS_ROW(passRow, pass) : passRow;
            if (y >= keptHeight) continue;
            std::uint8_t* target = kept->Bits() + std::size_t(y) * kept->Stride();
            for (png_uint_32 i = 0; i < columns; ++i) {
                const png_uint_32 x = interlaced ? PNG_COL_FROM_PASS_COL(i, pass) : i;
                if (x >= keptWidth) break;
                PutPixel(row, i, layout, target + std::size_t(x) * 3);
            }
        }
    }
    png_read_end(png, nullptr); // a file cut after its last row fails here
    return true;
}

class PngReadStruct {
public:
    explicit PngReadStruct(PngReadState& state)
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
        if (png_ == nullptr || info_ == nullptr) throw std::bad_alloc();
        png_set_read_fn(png_, &state, ReadBytes);
    }
    ~PngReadStruct() { png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr); }
    PngReadStruct(const PngReadStruct&) = delete;
    PngReadStruct& operator=(const PngReadStruct&) = delete;
    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

[[noreturn]] void Failed(const PngReadState& state)
{
    if (state.ReadFailure) std::rethrow_exception(state.ReadFailure);
    if (state.OutOfMemory) throw EPictureTooLarge("PNG picture does not fit in memory");
    throw EInvalidGraphic(Messages::InvalidBitmap);
}

} // namespace

bool IsPngSignature(std::span<const std::uint8_t> firstBytes)
{
    return firstBytes.size() >= PngSignatureSize && png_sig_cmp(firstBytes.data(), 0, PngSignatureSize) == 0;
}

BmpPart DecodePngPart(BmpSource& source, const BmpKeep& keep)
{
    source.Rewind();
    if (!IsPngSignature(source.Take(PngSignatureSize))) throw EInvalidGraphic(Messages::InvalidBitmap);
    PngReadState state;
    state.Source = &source;
    PngReadStruct reader(state);
    if (!ReadHeader(reader.Png(), reader.Info())) Failed(state);

    BmpPart part;
    part.Width = int(png_get_image_width(reader.Png(), reader.Info()));
    part.Height = int(png_get_image_height(reader.Png(), reader.Info()));
    const auto [keepWidth, keepHeight] = keep(part.Width, part.Height);
    const RowLayout layout{png_get_channels(reader.Png(), reader.Info()),
                           png_get_bit_depth(reader.Png(), reader.Info()) == 16 ? 2 : 1};
    std::vector<png_byte> row;
    try {
        row.resize(png_get_rowbytes(reader.Png(), reader.Info()));
        part.Pixels = Raster(std::clamp(keepWidth, 0, part.Width), std::clamp(keepHeight, 0, part.Height));
    } catch (const std::bad_alloc&) {
        throw EPictureTooLarge(std::uint64_t(part.Width), std::uint64_t(part.Height));
    }
    if (!ReadRows(reader.Png(), reader.Info(), row.data(), layout, &part.Pixels)) Failed(state);
    return part;
}
