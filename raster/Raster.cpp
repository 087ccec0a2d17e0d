/*
 * Holds a picture as rows of 3-byte pixels, blue first, and reports every write before it happens.
 * Each writer clips its rectangle and passes it to MarkTouched, which calls each registered
 * TouchGuard's BeforeTouch while the old pixels are still in place. MarkTouched then grows
 * touched_, the bounding box of all writes since TakeTouched last emptied it. Assignments report
 * the whole old picture before replacing it, so a guard can copy what is lost. Guards are not
 * copied or moved with a picture; they stay with the object they were added to.
 */
#include "raster/Raster.h"

#include "base/Exception.h"

#include <algorithm>
#include <cstring>
#include <utility>

Raster::Raster(int width, int height)
{
    // A non-positive side gives an empty picture with no pixels. A new picture counts as wholly
    // touched.
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t(width) * std::size_t(height) * 3, 0);
    touched_ = Whole();
}

Raster::Raster(const Raster& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_), touched_(other.touched_)
{
}

Raster::Raster(Raster&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)), touched_(std::exchange(other.touched_, {}))
{
    // Clearing leaves other a consistent empty picture, whatever state the moved-from vector was
    // left in.
    other.pixels_.clear();
}

Raster& Raster::operator=(const Raster& other)
{
    // The whole old picture is reported first, while it still has its old size, so a guard
    // watching this picture can keep it.
    MarkTouched(Whole());
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
    }
    // Even a self-assignment marks the whole picture touched.
    touched_ = Whole();
    return *this;
}

Raster& Raster::operator=(Raster&& other) noexcept
{
    MarkTouched(Whole());
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        pixels_ = std::move(other.pixels_);
        other.pixels_.clear();
        other.touched_ = {};
    }
    touched_ = Whole();
    return *this;
}

void Raster::MarkTouched(Rect r)
{
    // Example: {-5, 10, 50, 20} on a 40-wide picture becomes {0, 10, 40, 20}. A rectangle wholly
    // outside clips to empty and calls no guard.
    r = {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width_), std::min(r.Bottom, height_)};
    if (r.Empty()) return;
    for (TouchGuard* guard : guards_) guard->BeforeTouch(r);
    if (touched_.Empty()) {
        touched_ = r;
        return;
    }
    touched_ = {std::min(touched_.Left, r.Left), std::min(touched_.Top, r.Top), std::max(touched_.Right, r.Right),
                std::max(touched_.Bottom, r.Bottom)};
}

void Raster::AddTouchGuard(TouchGuard* guard)
{
    // Null and repeated guards are ignored, so each guard is called once per touch.
    if (guard && std::find(guards_.begin(), guards_.end(), guard) == guards_.end()) guards_.push_back(guard);
}

// Removes every entry equal to guard; a guard that was never added is simply not found.
void Raster::RemoveTouchGuard(TouchGuard* guard) { std::erase(guards_, guard); }

Rect Raster::TakeTouched() { return std::exchange(touched_, Rect{}); }

std::uint8_t* Raster::ScanLine(int row)
{
    if (row < 0 || row >= height_) throw EInvalidOperation(Messages::ScanLineOutOfRange);
    // The writable row is reported as touched whole, since the caller may write any of it; the
    // const overload reports nothing.
    MarkTouched({0, row, width_, row + 1});
    return pixels_.data() + std::size_t(row) * Stride();
}

const std::uint8_t* Raster::ScanLine(int row) const
{
    if (row < 0 || row >= height_) throw EInvalidOperation(Messages::ScanLineOutOfRange);
    return pixels_.data() + std::size_t(row) * Stride();
}

TColor Raster::Pixel(int x, int y) const
{
    const std::uint8_t* p = pixels_.data() + std::size_t(y) * Stride() + std::size_t(x) * 3;
    return RGB(p[2], p[1], p[0]);
}

void Raster::FillRect(Rect r, TColor color)
{
    int left = std::max(r.Left, 0);
    int top = std::max(r.Top, 0);
    int right = std::min(r.Right, width_);
    int bottom = std::min(r.Bottom, height_);
    if (right <= left || bottom <= top) return;
    MarkTouched({left, top, right, bottom});
    const std::uint8_t b = BlueOf(color), g = GreenOf(color), red = RedOf(color);
    std::uint8_t* first = pixels_.data() + std::size_t(top) * Stride() + std::size_t(left) * 3;
    const std::size_t rowBytes = std::size_t(right - left) * 3;
    // A gray colour has three equal bytes, such as RGB(128, 128, 128), so memset fills each row
    // directly.
    if (b == g && g == red) {
        for (int y = top; y < bottom; ++y) std::memset(first + std::size_t(y - top) * Stride(), b, rowBytes);
        return;
    }
    // Otherwise the first row is built pixel by pixel and then copied to each row below it.
    for (std::size_t i = 0; i < rowBytes; i += 3) {
        first[i] = b;
        first[i + 1] = g;
        first[i + 2] = red;
    }
    for (int y = top + 1; y < bottom; ++y) std::memcpy(first + std::size_t(y - top) * Stride(), first, rowBytes);
}

void Raster::FrameRect(Rect r, TColor color)
{
    if (r.Empty()) return;
    // Each side is drawn as a one-pixel fill, so the corners are filled twice and a frame 1 or 2
    // pixels across comes out solid.
    FillRect({r.Left, r.Top, r.Right, r.Top + 1}, color);
    FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, color);
    FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, color);
    FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, color);
}

void Raster::CopyRect(int x, int y, const Raster& source, Rect from)
{
    // Clip the source rectangle to the source, moving the target with it.
    int sx = from.Left, sy = from.Top;
    int w = from.Right - from.Left, h = from.Bottom - from.Top;
    // Example: from.Left = -5 with x = 10 moves the target to x = 15 and takes 5 columns off the
    // width.
    if (sx < 0) { x -= sx; w += sx; sx = 0; }
    if (sy < 0) { y -= sy; h += sy; sy = 0; }
    w = std::min(w, source.width_ - sx);
    h = std::min(h, source.height_ - sy);
    // Then the target to this picture.
    if (x < 0) { sx -= x; w += x; x = 0; }
    if (y < 0) { sy -= y; h += y; y = 0; }
    w = std::min(w, width_ - x);
    h = std::min(h, height_ - y);
    if (w <= 0 || h <= 0) return;
    MarkTouched({x, y, x + w, y + h});
    for (int row = 0; row < h; ++row) {
        // memmove rather than memcpy, since the source may be this same picture and a row's ranges
        // may overlap.
        std::memmove(pixels_.data() + std::size_t(y + row) * Stride() + std::size_t(x) * 3,
                     source.pixels_.data() + std::size_t(sy + row) * source.Stride() + std::size_t(sx) * 3,
                     std::size_t(w) * 3);
    }
}

void Raster::StretchDrawSelf(Rect target)
{
    const int tw = target.Right - target.Left;
    const int th = target.Bottom - target.Top;
    if (tw <= 0 || th <= 0 || width_ == 0 || height_ == 0) return;
    // The source pixels are read from a copy because the target overwrites the same buffer; the
    // copy constructor reports no touch.
    const Raster old = *this;
    const int left = std::max(target.Left, 0), right = std::min(target.Right, width_);
    const int top = std::max(target.Top, 0), bottom = std::min(target.Bottom, height_);
    if (right <= left || bottom <= top) return;
    MarkTouched({left, top, right, bottom});
    // Nearest source pixel: source = floor((t - origin) * size / targetSize).
    std::vector<int> columns(std::size_t(right - left));
    // Column offsets, in bytes, are worked out once per stretch. Example: width 100 and a target
    // 200 wide map x = 151 to source column 151 * 100 / 200 = 75, byte 225; the long long product
    // keeps large sizes from overflowing.
    for (int x = left; x < right; ++x)
        columns[std::size_t(x - left)] = int((long long)(x - target.Left) * width_ / tw) * 3;
    for (int y = top; y < bottom; ++y) {
        const int sy = int((long long)(y - target.Top) * height_ / th);
        const std::uint8_t* src = old.pixels_.data() + std::size_t(sy) * Stride();
        std::uint8_t* dst = pixels_.data() + std::size_t(y) * Stride();
        for (int x = left; x < right; ++x) {
            const std::uint8_t* s = src + columns[std::size_t(x - left)];
            std::uint8_t* d = dst + std::size_t(x) * 3;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
}
