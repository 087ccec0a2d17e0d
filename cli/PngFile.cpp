#include "cli/PngFile.h"

#include "cli/CommandLine.h"

#include <cerrno>
#include <cstdio>

#include <png.h>

void SavePngFile(const Raster& picture, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw FileError(path, errno);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.Width());
    image.height = png_uint_32(picture.Height());
    image.format = PNG_FORMAT_BGR; // the picture's own byte order
    const int written = png_image_write_to_stdio(&image, file, 0, picture.Bits(), png_int_32(picture.Stride()), nullptr);
    const int reason = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) {
        std::remove(path.c_str());
        throw CommandError(path + ": " + (reason != 0 ? SystemReason(reason) : std::string(image.message)));
    }
    if (!closed) throw FileError(path, errno);
}
