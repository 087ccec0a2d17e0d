#include "life/LifeRun.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

// Below this many rows a band costs more in its boundary rows than it saves.
constexpr int MinRowsPerBand = 32;
// With two threads the rows are cut into this many bands at most, which the
// threads take in turn: enough that neither waits long for the other.
constexpr int MaxBands = 12;
// Waking the second thread, reducing every band's boundary rows and waiting
// for the last band cost about what a few hundred kilobytes of cells do.
constexpr std::size_t MinBytesForTwoThreads = std::size_t(1) << 20;
// The unit in which the work picture is kept, in pixels of a row.
constexpr int ChunkPixels = 64;
// The width of the strips a band is swept in: its reduced rows, eight such
// rows, and the picture rows being read fit in the first-level cache.
constexpr int StripBytes = 16 * VectorStepBytes;
// How far below the row being stepped a strip's rows are fetched.
constexpr int PrefetchRows = 4;

// The new cells of one compact row as square blocks, one picture row of them:
// each cell's 3 bytes stored cellSize times with 4-byte stores that overlap by
// one (the buffer has a spare byte at the end).
template <int N>
void ExpandCells(std::uint8_t* out, const std::uint8_t* cells, int count, int cellSize)
{
    const int step = N ? N : cellSize;
    for (int c = 0; c < count; ++c) {
        std::uint32_t value;
        std::memcpy(&value, cells + 3 * c, 4);
        std::uint8_t* block = out + std::size_t(3) * std::size_t(c) * std::size_t(step);
        for (int j = 0; j < step; ++j) std::memcpy(block + 3 * j, &value, 4);
    }
}

} // namespace

LifeRun::LifeRun(Raster& picture, int W, int H, int cellSize, Thresholds thresholds, int threads,
                 KernelLevel kernels)
    : picture_(picture), pictureWidth_(picture.Width()), pictureHeight_(picture.Height()), cellSize_(cellSize),
      thresholds_(thresholds), kernels_(KernelsFor(kernels))
{
    picture.FrameRect({0, 0, W, H}, clBlack);
    W_ = std::min(W, pictureWidth_);
    H_ = std::min(H, pictureHeight_);
    // Written so that no cell size, however large, overflows.
    hasCells_ = cellSize >= 1 && W_ > 2 && H_ > 2 && W_ - 1 > cellSize && H_ - 1 > cellSize;
    if (hasCells_) {
        PrepareCells(threads);
        // The generations write the cells straight into the picture: its
        // guards (the undo history's) hear of them once, before the first.
        picture.MarkTouched({1, 1, W_ - 1, H_ - 1});
    }
    picture.TakeTouched();
    if (cellSize == 1) {
        // Left uninitialised: only what is drawn over is ever written or read.
        work_.reset(new std::uint8_t[picture.SizeBytes()]);
        chunksPerRow_ = (pictureWidth_ + ChunkPixels - 1) / ChunkPixels;
        saved_.assign(std::size_t(chunksPerRow_) * std::size_t(pictureHeight_), 0);
        picture.AddTouchGuard(this); // last: nothing after it may throw
    }
}

void LifeRun::PrepareCells(int threads)
{
    columns_ = (W_ - 2) / cellSize_; // sample columns 1, 1 + cellSize, ... below W - cellSize
    rows_ = (H_ - 2) / cellSize_;
    gridWidth_ = columns_ + 2;
    gridHeight_ = rows_ + 2;
    if (cellSize_ > 1) {
        gridStride_ = std::size_t(gridWidth_) * 3;
        compact_.resize(gridStride_ * std::size_t(gridHeight_) + 1); // a spare byte for 4-byte reads
    }

    const std::size_t bytes = std::size_t(gridWidth_) * 3;
    tables_ = ThresholdTables(thresholds_, bytes);

    if (threads == AutomaticThreads) {
        const bool large = std::size_t(W_) * 3 * std::size_t(H_) >= MinBytesForTwoThreads; // bytes written
        threads = large && std::thread::hardware_concurrency() >= 2 ? 2 : 1;
    }
    bool twoBands = threads > 1 && rows_ >= 2 * MinRowsPerBand;
    if (twoBands) {
        try {
            worker_ = std::make_unique<BandWorker>();
        } catch (const std::system_error&) {
            twoBands = false; // no thread to be had: one band does it all
        }
    }
    const int count = twoBands ? std::min(MaxBands, rows_ / MinRowsPerBand) : 1;
    bands_.resize(std::size_t(count));
    for (int b = 0; b < count; ++b) {
        bands_[std::size_t(b)].first = 1 + int((long long)rows_ * b / count);
        bands_[std::size_t(b)].last = 1 + int((long long)rows_ * (b + 1) / count);
    }
    for (Band& band : bands_) {
        for (auto& c : band.count) c.resize(bytes);
        for (auto& x : band.exclusive) x.resize(bytes);
        for (auto& c : band.column) c.resize(3 * std::size_t(gridHeight_));
        if (cellSize_ > 1) band.expanded.resize(std::size_t(columns_) * std::size_t(cellSize_) * 3 + 4);
    }
}

LifeRun::~LifeRun()
{
    if (work_) picture_.RemoveTouchGuard(this);
}

void LifeRun::BeforeTouch(Rect r)
{
    // r is clipped to the picture, which has its starting size while the
    // guard is set: a picture of another size ends the run's work.
    if (picture_.Width() != pictureWidth_ || picture_.Height() != pictureHeight_) return;
    const std::size_t stride = picture_.Stride();
    const std::uint8_t* from = picture_.Bits();
    const int firstChunk = r.Left / ChunkPixels, lastChunk = (r.Right - 1) / ChunkPixels;
    for (int y = r.Top; y < r.Bottom; ++y) {
        std::uint8_t* done = saved_.data() + std::size_t(y) * std::size_t(chunksPerRow_);
        for (int k = firstChunk; k <= lastChunk; ++k) {
            if (done[k]) continue;
            done[k] = 1;
            const int left = k * ChunkPixels, right = std::min(left + ChunkPixels, pictureWidth_);
            const std::size_t at = std::size_t(y) * stride + std::size_t(left) * 3;
            std::memcpy(work_.get() + at, from + at, std::size_t(right - left) * 3);
        }
    }
}

Population LifeRun::Step()
{
    if (picture_.Width() != pictureWidth_ || picture_.Height() != pictureHeight_) return {};
    const Rect touched = picture_.TakeTouched();
    if (!hasCells_) {
        if (cellSize_ == 1) RestoreTouched(touched);
        return {};
    }
    if (cellSize_ == 1) {
        grid_ = picture_.Bits();
        gridStride_ = picture_.Stride();
    } else {
        grid_ = compact_.data();
        // What was drawn since the last generation reaches the compact grid
        // through the sample rows it covers.
        for (int row = 0; row < gridHeight_; ++row) {
            const int y = row == 0 ? 0 : 1 + (row - 1) * cellSize_;
            if (!compactValid_ || (y >= touched.Top && y < touched.Bottom)) Gather(row);
        }
        compactValid_ = true;
    }

    for (Band& band : bands_) band.tally = LiveTally{};
    if (worker_) {
        // The boundary rows of every band first, while they all hold the old generation.
        for (Band& band : bands_) PrepareBand(band);
        worker_->Run(int(bands_.size()), [this](int b) { SweepBand(bands_[std::size_t(b)]); });
    } else {
        PrepareBand(bands_[0]);
        SweepBand(bands_[0]);
    }
    if (cellSize_ == 1) RestoreTouched(touched);
    return Counts();
}

void LifeRun::Gather(int row)
{
    const int y = row == 0 ? 0 : 1 + (row - 1) * cellSize_;
    const std::uint8_t* from = picture_.Bits() + std::size_t(y) * picture_.Stride();
    std::uint8_t* to = compact_.data() + std::size_t(row) * gridStride_;
    std::memcpy(to, from, 3); // column 0, the frame
    for (int c = 1; c < gridWidth_; ++c) std::memcpy(to + 3 * c, from + std::size_t(1 + (c - 1) * cellSize_) * 3, 3);
}

void LifeRun::ReduceRow(Band& band, int row, std::size_t slot)
{
    kernels_.Reduce(grid_ + std::size_t(row) * gridStride_, tables_.Tables().above, band.count[slot].data(),
                    band.exclusive[slot].data(), 3, 3 * (gridWidth_ - 1));
}

void LifeRun::PrepareBand(Band& band)
{
    // The rows on both sides of the band, while they still hold the old
    // generation; the neighbouring bands overwrite them.
    const int above = band.first - 1;
    ReduceRow(band, above, std::size_t(above % 3));
    ReduceRow(band, band.last, 3);
}

void LifeRun::SweepBand(Band& band)
{
    // Strip by strip, so that the reduced rows of a strip stay in the
    // first-level cache while it goes down the band's rows. The first strip
    // ends a whole strip past the first vector step, so that every later one
    // starts on a multiple of VectorStepBytes (a cache line of the reduced
    // rows and a whole cell at once) and none but the last is narrower than a
    // whole strip.
    const int begin = 3, end = 3 * (gridWidth_ - 1);
    for (int left = begin, right = std::min(end, VectorStepBytes + StripBytes); left < end;
         left = right, right = std::min(end, right + StripBytes))
        SweepStrip(band, left, right);
    band.tally.Settle();
    if (cellSize_ > 1) ShowBand(band);
}

void LifeRun::SweepStrip(Band& band, int left, int right)
{
    const int begin = 3, end = 3 * (gridWidth_ - 1);
    const ChannelTables tables = tables_.Tables();
    auto row = [&](int y) { return grid_ + std::size_t(y) * gridStride_; };
    auto slot = [&](int y) { return std::size_t(y == band.last ? 3 : y % 3); };
    // The strip to the left has replaced the 3 bytes before this one, which
    // reducing row y reads: their old values, kept in a column as it went,
    // stand in for them meanwhile.
    auto withOldEdge = [&](int y, auto reduce) {
        if (left == begin) return reduce();
        std::uint8_t* edge = row(y) + left - 3;
        std::uint8_t* old = band.column[0].data() + 3 * std::size_t(y);
        std::swap_ranges(edge, edge + 3, old);
        reduce();
        std::swap_ranges(edge, edge + 3, old);
    };
    withOldEdge(band.first, [&] {
        kernels_.Reduce(row(band.first), tables.above, band.count[slot(band.first)].data(),
                        band.exclusive[slot(band.first)].data(), left, right);
    });
    for (int y = band.first; y < band.last; ++y) {
        const std::size_t up = slot(y - 1), mid = slot(y), down = slot(y + 1);
        // The row below the band was reduced before the band began: it is
        // already the next band's.
        const bool reducesBelow = y + 1 < band.last;
        if (right < end) std::memcpy(band.column[1].data() + 3 * std::size_t(y), row(y) + right - 3, 3);
        const StepRows rows{row(y),
                            band.count[up].data(),
                            band.exclusive[up].data(),
                            band.count[mid].data(),
                            band.exclusive[mid].data(),
                            band.count[down].data(),
                            band.exclusive[down].data(),
                            reducesBelow ? row(y + 1) : nullptr,
                            // Rows come from memory in short pieces, too short for the
                            // processor to see the stream: ask for them a few rows ahead.
                            y + PrefetchRows < band.last ? row(y + PrefetchRows) : nullptr};
        if (reducesBelow) withOldEdge(y + 1, [&] { kernels_.Step(rows, tables, left, right, band.tally); });
        else kernels_.Step(rows, tables, left, right, band.tally);
    }
    std::swap(band.column[0], band.column[1]);
}

void LifeRun::ShowBand(Band& band)
{
    // After the whole band: a row of cells is done only after its last strip.
    for (int row = band.first; row < band.last; ++row) Expand(band, row);
}

void LifeRun::Expand(Band& band, int row)
{
    const std::uint8_t* cells = grid_ + std::size_t(row) * gridStride_ + 3; // from column 1
    std::uint8_t* out = band.expanded.data();
    switch (cellSize_) {
    case 2: ExpandCells<2>(out, cells, columns_, cellSize_); break;
    case 4: ExpandCells<4>(out, cells, columns_, cellSize_); break;
    case 8: ExpandCells<8>(out, cells, columns_, cellSize_); break;
    default: ExpandCells<0>(out, cells, columns_, cellSize_); break;
    }
    // The cell's block: columns and rows 1 + i cellSize to (i + 1) cellSize.
    // Plain stores: measured, they beat stores that bypass the cache, which
    // the picture, read again by the next generation's gathering and the
    // screen, fits in.
    const std::size_t bytes = std::size_t(columns_) * std::size_t(cellSize_) * 3;
    const int top = 1 + (row - 1) * cellSize_;
    std::uint8_t* bits = picture_.Bits();
    for (int j = 0; j < cellSize_; ++j) std::memcpy(bits + std::size_t(top + j) * picture_.Stride() + 3, out, bytes);
}

void LifeRun::RestoreTouched(Rect t)
{
    // Only what lies outside the computed cells: those are the new generation.
    t = {std::max(t.Left, 0), std::max(t.Top, 0), std::min(t.Right, pictureWidth_), std::min(t.Bottom, pictureHeight_)};
    if (t.Empty()) return;
    const Rect cells = hasCells_ ? Rect{1, 1, W_ - 1, H_ - 1} : Rect{};
    const std::size_t stride = picture_.Stride();
    std::uint8_t* to = picture_.Bits();
    const std::uint8_t* from = work_.get();
    // Chunks never saved were never drawn into: they hold what they held at the start.
    auto copy = [&](int y, int left, int right) {
        const std::uint8_t* done = saved_.data() + std::size_t(y) * std::size_t(chunksPerRow_);
        for (int k = left / ChunkPixels; left < right; ++k) {
            const int end = std::min(right, (k + 1) * ChunkPixels);
            if (done[k]) {
                const std::size_t at = std::size_t(y) * stride + std::size_t(left) * 3;
                std::memcpy(to + at, from + at, std::size_t(end - left) * 3);
            }
            left = end;
        }
    };
    for (int y = t.Top; y < t.Bottom; ++y) {
        if (y >= cells.Top && y < cells.Bottom) {
            copy(y, t.Left, std::min(t.Right, cells.Left));
            copy(y, std::max(t.Left, cells.Right), t.Right);
        } else {
            copy(y, t.Left, t.Right);
        }
    }
}

namespace {

// The living cells per channel, counted in the pixel's byte order (blue, green, red).
Population PopulationOf(const long long (&living)[3])
{
    Population counts;
    counts.Blue = int(living[0]);
    counts.Green = int(living[1]);
    counts.Red = int(living[2]);
    counts.Total = counts.Red + counts.Green + counts.Blue;
    return counts;
}

} // namespace

Population LifeRun::Counts()
{
    long long living[3] = {0, 0, 0};
    for (const Band& band : bands_)
        for (int k = 0; k < 3; ++k) living[k] += band.tally.living[k];
    // A channel where everything lives: every computed cell counts.
    const long long cells = (long long)columns_ * rows_;
    for (int k = 0; k < 3; ++k)
        if (ThresholdOf(thresholds_, k) < 0) living[k] = cells;
    return PopulationOf(living);
}

Population LifeRun::CurrentCounts() const
{
    if (!hasCells_ || picture_.Width() != pictureWidth_ || picture_.Height() != pictureHeight_) return {};
    // Byte k of a pixel is blue, green, red.
    const int threshold[3] = {ThresholdOf(thresholds_, 0), ThresholdOf(thresholds_, 1), ThresholdOf(thresholds_, 2)};
    long long living[3] = {0, 0, 0};
    const std::uint8_t* bits = picture_.Bits();
    for (int r = 0; r < rows_; ++r) {
        const std::uint8_t* line = bits + std::size_t(1 + r * cellSize_) * picture_.Stride();
        for (int c = 0; c < columns_; ++c) {
            const std::uint8_t* pixel = line + std::size_t(1 + c * cellSize_) * 3;
            for (int k = 0; k < 3; ++k) living[k] += Alive(pixel[k], threshold[k]);
        }
    }
    return PopulationOf(living);
}
