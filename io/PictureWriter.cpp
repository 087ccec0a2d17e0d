/*
 * Picks the output format from the file name alone, then writes through the PNG or BMP writer.
 * Saving goes through WriteFileSafely.
 */
#include "io/PictureWriter.h"

#include "io/BmpWriter.h"
#include "io/PngWriter.h"

PictureFormat FormatForName(const std::string& name)
{
    static constexpr char Png[] = ".png";
    constexpr std::size_t length = sizeof Png - 1;
    // The last four characters are compared to ".png" after upper-case letters are lowered.
    // "X.PNG" gives Png, while "a.pn" and "a.pngx" give Bmp.
    if (name.size() < length) return PictureFormat::Bmp;
    for (std::size_t i = 0; i < length; ++i) {
        char c = name[name.size() - length + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != Png[i]) return PictureFormat::Bmp;
    }
    return PictureFormat::Png;
}

void WritePictureBytes(const Raster& picture, PictureFormat format, FileSink& file)
{
    if (format == PictureFormat::Png) WritePng(picture, file);
    else WriteBmp(picture, file);
}

void SavePictureFile(const Raster& picture, const std::string& path)
{
    const PictureFormat format = FormatForName(path);
    WriteFileSafely(path, [&](FileSink& file) { WritePictureBytes(picture, format, file); });
}
