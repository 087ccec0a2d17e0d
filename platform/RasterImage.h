#pragma once
// Moving pictures between the Raster and Qt's images. ImageFromRaster and
// RasterFromImage copy the pixels; ImageOverRaster shares them.
#include "raster/Raster.h"

class BandWorker;

#include <QImage>

// The whole Raster as a 24-bit image (a null image for an empty Raster).
QImage ImageFromRaster(const Raster& picture);

// A view of the Raster's own buffer (no copy), for painting it or onto it;
// valid while the Raster keeps its buffer. Null for an empty Raster.
QImage ImageOverRaster(Raster& picture);

// The pixels of `part` (inside the Raster) as 32-bit opaque colours at the
// top-left of `into`, which grows when it is too small and is otherwise reused:
// the form a window's surface holds, so painting it is a plain copy.
void ConvertPartToRgb32(const Raster& picture, QRect part, QImage& into);

// The pixels of `part` (inside the Raster) as 32-bit opaque colours into the
// 32-bit image `into` at `at`, where the part must fit; nothing else of it
// changes. With a worker, a part of SharedConversionPixels or more is shared
// out between two threads (below that, waking one costs more than it saves).
constexpr qint64 SharedConversionPixels = 256 * 1024;
void ConvertPartInto(const Raster& picture, QRect part, QImage& into, QPoint at, BandWorker* worker = nullptr);

// Any image Qt can hold, converted to 24 bits: palettes give their colours,
// transparency is not kept. A null image gives an empty Raster.
Raster RasterFromImage(const QImage& image);
