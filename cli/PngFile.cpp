#include "cli/PngFile.h"

#include <csetjmp>
#include <exception>
#include <stdexcept>
#include <string>

#include <png.h>

namespace {

// What libpng's callbacks share with WritePng. libpng leaves its C code by
// longjmp, so nothing with a destructor may be alive between the setjmp and a
// callback: an exception of the sink is kept here and thrown afterwards.
struct PngTarget {
    FileSink* sink;
    std::exception_ptr failure;
    std::string message;
};

void WriteBytes(png_structp png, png_bytep bytes, png_size_t count)
{
    auto* target = static_cast<PngTarget*>(png_get_io_ptr(png));
    bool failed = false;
    try {
        target->sink->Write(bytes, count);
    } catch (...) {
        target->failure = std::current_exception();
        failed = true;
    }
    if (failed) png_error(png, "write failed");
}

void Flush(png_structp) {}

void OnError(png_structp png, png_const_charp message)
{
    auto* target = static_cast<PngTarget*>(png_get_error_ptr(png));
    if (target->message.empty()) target->message = message;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The rows through libpng; false when it gave up (the reason is in `target`).
bool WriteRows(png_structp png, png_infop info, const Raster& picture)
{
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, png_uint_32(picture.Width()), png_uint_32(picture.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png); // the picture's own byte order
    for (int y = 0; y < picture.Height(); ++y)
        png_write_row(png, picture.Bits() + std::size_t(y) * picture.Stride());
    png_write_end(png, info);
    return true;
}

} // namespace

void WritePng(const Raster& picture, FileSink& file)
{
    PngTarget target{&file, nullptr, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &target, OnError, OnWarning);
    if (png == nullptr) throw std::bad_alloc();
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw std::bad_alloc();
    }
    png_set_write_fn(png, &target, WriteBytes, Flush);
    const bool written = WriteRows(png, info, picture);
    png_destroy_write_struct(&png, &info);
    if (target.failure) std::rethrow_exception(target.failure);
    if (!written) throw std::runtime_error("PNG: " + target.message);
}
