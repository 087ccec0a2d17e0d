#include "io/PngWriter.h"

#include "base/Exception.h"
#include "io/PngCallback.h"

#include <csetjmp>
#include <exception>
#include <new>

#include <png.h>
#include <zlib.h>

namespace {

// libpng leaves its calls by longjmp: the sink's exception waits here.
struct PngWriteState {
    FileSink* Sink = nullptr;
    std::exception_ptr WriteFailure;
};

void WriteBytes(png_structp png, png_bytep data, std::size_t length)
{
    auto* state = static_cast<PngWriteState*>(png_get_io_ptr(png));
    TransferForLibpng(png, state->WriteFailure, "write", [&] { state->Sink->Write(data, length); });
}

void FlushNothing(png_structp) {} // the sink is flushed by its owner

void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

bool WriteRows(png_structp png, png_infop info, const Raster* picture)
{
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, png_uint_32(picture->Width()), png_uint_32(picture->Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Our pictures are runs of a few flat colours: run-length matches after
    // the Up filter make files about a third larger than zlib's defaults, in
    // a fifth of the time (bench/bench_png.cpp).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    png_set_bgr(png); // the picture's own byte order
    for (int y = 0; y < picture->Height(); ++y)
        png_write_row(png, const_cast<png_bytep>(picture->Bits() + std::size_t(y) * picture->Stride()));
    png_write_end(png, nullptr);
    return true;
}

class PngWriteStruct {
public:
    explicit PngWriteStruct(PngWriteState& state)
    {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
        if (png_ == nullptr || info_ == nullptr) throw std::bad_alloc();
        png_set_write_fn(png_, &state, WriteBytes, FlushNothing);
    }
    ~PngWriteStruct() { png_destroy_write_struct(&png_, info_ != nullptr ? &info_ : nullptr); }
    PngWriteStruct(const PngWriteStruct&) = delete;
    PngWriteStruct& operator=(const PngWriteStruct&) = delete;
    png_structp Png() const { return png_; }
    png_infop Info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

} // namespace

void WritePng(const Raster& picture, FileSink& file)
{
    PngWriteState state;
    state.Sink = &file;
    PngWriteStruct writer(state);
    if (WriteRows(writer.Png(), writer.Info(), &picture)) return;
    if (state.WriteFailure) std::rethrow_exception(state.WriteFailure);
    throw EWriteError(Messages::StreamWrite);
}

void SavePngFile(const Raster& picture, const std::string& path)
{
    WriteFileSafely(path, [&](FileSink& file) { WritePng(picture, file); });
}
