/*
 * Moves pixels between Raster's 24-bit blue-green-red rows and QImage. It can copy whole rows into
 * and out of Format_BGR888, wrap the Raster's buffer without a copy, or convert a rectangle into
 * 32-bit RGB. The conversion picks an AVX2 row routine when the CPU has it. It splits large
 * rectangles into 32-row bands for a BandWorker.
 */
#include "platform/RasterImage.h"

#include "base/BandWorker.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Format_BGR888 holds the bytes blue, green, red like the Raster, so every row
// is one copy; only the row padding of QImage differs.

QImage ImageFromRaster(const Raster& picture)
{
    // An empty picture gives a null image.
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
    // The image borrows the picture's buffer without owning it, so it is valid only while the
    // picture lives and keeps its size.
    return QImage(picture.Bits(), picture.Width(), picture.Height(), qsizetype(picture.Stride()),
                  QImage::Format_BGR888);
}

namespace {

inline std::uint32_t Rgb32Of(const std::uint8_t* bgr)
{
    // Alpha is always opaque; for example blue 0x10, green 0x20, red 0x30 give 0xFF302010.
    return 0xFF000000u | std::uint32_t(bgr[2]) << 16 | std::uint32_t(bgr[1]) << 8 | std::uint32_t(bgr[0]);
}

void RowToRgb32(const std::uint8_t* from, std::uint32_t* to, int count)
{
    for (int x = 0; x < count; ++x) to[x] = Rgb32Of(from + 3 * x);
}

#if defined(__x86_64__)
// Eight pixels at a time: the 24 bytes are spread over two lanes, three
// 4-byte words each, and every pixel's 3 bytes shuffled into a 4-byte word.
__attribute__((target("avx2"))) void RowToRgb32Avx2(const std::uint8_t* from, std::uint32_t* to, int count)
{
    // Lane 0 receives words 0 to 2 (bytes 0 to 11, pixels 0 to 3) and lane 1 words 3 to 5 (bytes
    // 12 to 23, pixels 4 to 7).
    const __m256i words = _mm256_setr_epi32(0, 1, 2, 0, 3, 4, 5, 0);
    // Each -1 zeroes the fourth byte of a pixel's word, which the OR with opaque then fills with
    // 0xFF.
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, //
                                            0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i opaque = _mm256_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const std::uint8_t* p = from + 3 * x; // exactly 24 bytes read
        const __m256i bytes = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 16)), 1);
        const __m256i lanes = _mm256_permutevar8x32_epi32(bytes, words);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x),
                            _mm256_or_si256(_mm256_shuffle_epi8(lanes, spread), opaque));
    }
    // The last count % 8 pixels go through the plain loop; with count 21, the vector loop does 16
    // and this does 5.
    RowToRgb32(from + 3 * x, to + x, count - x);
}
#endif

} // namespace

void ConvertPartToRgb32(const Raster& picture, QRect part, QImage& into)
{
    // The image only grows and never shrinks. With into at 100x50 and a part of 80x60, it becomes
    // 100x60. Replacing it discards its old pixels.
    if (into.width() < part.width() || into.height() < part.height() || into.format() != QImage::Format_RGB32)
        into = QImage(std::max(into.width(), part.width()), std::max(into.height(), part.height()),
                      QImage::Format_RGB32);
    // A null image here means Qt refused the size, and nothing is painted.
    if (into.isNull()) return;
    ConvertPartInto(picture, part, into, QPoint(0, 0));
}

void ConvertPartInto(const Raster& picture, QRect part, QImage& into, QPoint at, BandWorker* worker)
{
    // Chosen per call, so the same binary runs on CPUs without AVX2.
    auto row = RowToRgb32;
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) row = RowToRgb32Avx2;
#endif
    const std::size_t stride = picture.Stride();
    const qsizetype line = into.bytesPerLine();
    // Writable bits asked for once, before any second thread: asking detaches
    // an image that shares its pixels.
    std::uint8_t* const out = into.bits() + line * at.y() + qsizetype(at.x()) * 4;
    // Row indices are relative to the part: source row part.top()+y, written at row y below `at`.
    const auto rows = [&](int first, int last) {
        for (int y = first; y < last; ++y)
            row(picture.Bits() + std::size_t(part.top() + y) * stride + std::size_t(part.left()) * 3,
                reinterpret_cast<std::uint32_t*>(out + line * y), part.width());
    };
    constexpr int BandRows = 32;
    // Small parts, or calls without a worker, convert on the calling thread.
    if (worker == nullptr || qint64(part.width()) * part.height() < SharedConversionPixels) {
        rows(0, part.height());
        return;
    }
    // Rounds up: a part 100 rows high gives 4 bands, and the last covers rows 96 to 99.
    const int bands = (part.height() + BandRows - 1) / BandRows;
    worker->Run(bands, [&](int band) { rows(band * BandRows, std::min(part.height(), (band + 1) * BandRows)); });
}

Raster RasterFromImage(const QImage& image)
{
    if (image.isNull()) return {};
    // Any other format is converted first, so the copy below always reads blue, green, red bytes.
    const QImage bgr = image.format() == QImage::Format_BGR888 ? image : image.convertToFormat(QImage::Format_BGR888);
    // A failed conversion gives an empty Raster, which callers treat as no picture.
    if (bgr.isNull()) return {};
    Raster picture(bgr.width(), bgr.height());
    const std::size_t stride = picture.Stride();
    for (int y = 0; y < picture.Height(); ++y)
        std::memcpy(picture.Bits() + std::size_t(y) * stride, bgr.constScanLine(y), stride);
    return picture;
}
