#include "platform/RasterImage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// Format_BGR888 holds the bytes blue, green, red like the Raster, so every row
// is one copy; only the row padding of QImage differs.

QImage ImageFromRaster(const Raster& picture)
{
    if (picture.Width() == 0 || picture.Height() == 0) return {};
    QImage image(picture.Width(), picture.Height(), QImage::Format_BGR888);
    if (image.isNull()) return {}; // Qt refused the size
    const std::size_t stride = picture.Stride();
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(image.scanLine(y), picture.Bits() + std::size_t(y) * stride, stride);
    return image;
}

QImage ImageOverRaster(Raster& picture)
{
    if (picture.Width() == 0 || picture.Height() == 0) return {};
    return QImage(picture.Bits(), picture.Width(), picture.Height(), qsizetype(picture.Stride()),
                  QImage::Format_BGR888);
}

void ConvertPartToRgb32(const Raster& picture, QRect part, QImage& into)
{
    if (into.width() < part.width() || into.height() < part.height() || into.format() != QImage::Format_RGB32)
        into = QImage(std::max(into.width(), part.width()), std::max(into.height(), part.height()),
                      QImage::Format_RGB32);
    if (into.isNull()) return;
    const std::size_t stride = picture.Stride();
    const qsizetype line = into.bytesPerLine();
    std::uint8_t* out = into.bits();
    const int width = part.width();
    for (int y = 0; y < part.height(); ++y) {
        const std::uint8_t* from = picture.Bits() + std::size_t(part.top() + y) * stride + std::size_t(part.left()) * 3;
        auto* to = reinterpret_cast<std::uint32_t*>(out + line * y);
        for (int x = 0; x < width; ++x)
            to[x] = 0xFF000000u | std::uint32_t(from[3 * x + 2]) << 16 | std::uint32_t(from[3 * x + 1]) << 8 |
                    std::uint32_t(from[3 * x]);
    }
}

Raster RasterFromImage(const QImage& image)
{
    if (image.isNull()) return {};
    const QImage bgr = image.format() == QImage::Format_BGR888 ? image : image.convertToFormat(QImage::Format_BGR888);
    if (bgr.isNull()) return {};
    Raster picture(bgr.width(), bgr.height());
    const std::size_t stride = picture.Stride();
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(picture.Bits() + std::size_t(y) * stride, bgr.constScanLine(y), stride);
    return picture;
}
