#pragma once
// The 24-bit picture: one contiguous buffer, rows top-down, 3 bytes a pixel
// (blue, green, red), stride = width * 3. Every operation clips to the picture.
// The picture remembers the rectangle its writers touched since the last
// TakeTouched, so that a Life run restores only what was drawn between two
// generations. Writers through Bits() call MarkTouched for what they write,
// before they write it: the guards (a run's, the undo history's) keep the old
// pixels at that moment.
#include "base/AlignedAllocator.h"
#include "raster/Color.h"
#include "raster/Rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Told about every rectangle of the picture just before it is written.
class TouchGuard {
public:
    virtual void BeforeTouch(Rect r) = 0;

protected:
    ~TouchGuard() = default;
};

class Raster {
public:
    Raster() = default;
    Raster(int width, int height); // black; a size of 0 or less gives an empty picture
    Raster(const Raster& other); // a copy has no guard
    Raster(Raster&& other) noexcept;
    // Whole replacement: everything counts as touched.
    Raster& operator=(const Raster& other);
    Raster& operator=(Raster&& other) noexcept;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t Stride() const { return std::size_t(width_) * 3; }
    std::size_t SizeBytes() const { return pixels_.size(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::uint8_t* Bits() { return pixels_.data(); }
    const std::uint8_t* Bits() const { return pixels_.data(); }

    // Row access; a row outside 0..Height()-1 throws EInvalidOperation.
    // Writable access marks the row touched.
    std::uint8_t* ScanLine(int row);
    const std::uint8_t* ScanLine(int row) const;

    // Colour value of a pixel inside the picture (check Contains first).
    TColor Pixel(int x, int y) const;

    void FillRect(Rect r, TColor color);
    void FrameRect(Rect r, TColor color);

    // Block transfer: the part of source's rectangle `from` that exists goes to
    // (x, y) here; what falls outside either picture is skipped.
    void CopyRect(int x, int y, const Raster& source, Rect from);

    // Draws the whole picture scaled into `target` of itself, reading a copy of
    // the old content; each target pixel takes exactly one source pixel.
    void StretchDrawSelf(Rect target);

    // The rectangle touched so far grows to cover r (clipped to the picture);
    // the guards, if any, see r first, in the order they came.
    void MarkTouched(Rect r);
    // Guards stay with this object, not with its pixels: a copy or a moved-to
    // picture has none. Adding one twice keeps it once.
    void AddTouchGuard(TouchGuard* guard);
    void RemoveTouchGuard(TouchGuard* guard);
    Rect Touched() const { return touched_; }
    // The rectangle touched since the last call; afterwards nothing counts as touched.
    Rect TakeTouched();

    // Pixels and size only.
    friend bool operator==(const Raster& a, const Raster& b)
    {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

private:
    Rect Whole() const { return {0, 0, width_, height_}; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t, AlignedAllocator<std::uint8_t>> pixels_; // rows start on cache lines where the width allows
    Rect touched_; // a new picture is touched everywhere (set by the constructor)
    std::vector<TouchGuard*> guards_; // a Life run's and the history's
};
