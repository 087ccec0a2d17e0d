#pragma once
// One Life run: the frame, the work picture and "one generation = compute +
// show" in one place, for the window's Start, the headless command, the tests
// and the benchmarks.
//
// The run keeps the picture as the only copy of the generation: at cell size 1
// every new row goes straight into the picture (its old values live on only in
// small reduced rows), and the show step puts back, from the work picture,
// what was drawn between two generations outside the computed cells. The work
// picture holds only what the picture held, at the start, where something has
// been drawn since. At larger cell sizes the sweep works on a compact grid of
// the sample pixels and draws each new cell as its block.
#include "base/AlignedAllocator.h"
#include "base/BandWorker.h"
#include "life/Population.h"
#include "life/Rule.h"
#include "life/Sweep.h"
#include "life/ThresholdTables.h"
#include "raster/Raster.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class LifeRun : private TouchGuard {
public:
    // Two threads where the processor has two cores and the area is large
    // enough to gain more than the threads' meeting costs.
    static constexpr int AutomaticThreads = 0;

    // Starts a run on the W by H area of `picture` at `cellSize`: draws the
    // black frame and keeps the work picture. The area is clipped to the
    // picture; a cell size below 1 computes nothing. `threads` 2 cuts the rows
    // into bands (of at least 32 rows, two or more) that this thread and a
    // second one take in turn.
    // `kernels` lower than the processor's best serve to test them.
    LifeRun(Raster& picture, int W, int H, int cellSize, Thresholds thresholds, int threads = AutomaticThreads,
            KernelLevel kernels = FastestKernelLevel());
    ~LifeRun();
    LifeRun(const LifeRun&) = delete;
    LifeRun& operator=(const LifeRun&) = delete;

    // One generation: the rule for every cell, the counts, and the picture
    // showing the new generation (at cell size 1: the computed cells, and every
    // other pixel as it was when the run started). A picture that no longer has
    // the size it had at the start computes nothing and is left alone.
    Population Step();

    // The populations of the picture as it is now, as the next Step sees its
    // cells (after the frame, at the cell size's sample pixels): the counts of
    // generation 0 before the first Step.
    Population CurrentCounts() const;

private:
    template <class T>
    using AlignedRow = std::vector<T, AlignedAllocator<T>>;
    struct alignas(64) Band { // each thread's counters on lines of their own
        int first = 0, last = 0; // grid rows [first, last)
        std::array<AlignedRow<std::int8_t>, 4> count; // three rows in a ring, and the row below the band
        std::array<AlignedRow<std::uint8_t>, 4> exclusive;
        // Per row, the old values of the 3 bytes before the strip being swept,
        // and of the last 3 bytes of that strip, for the next one.
        std::array<std::vector<std::uint8_t>, 2> column;
        std::vector<std::uint8_t> expanded; // one row of blocks
        LiveTally tally;
    };

    void PrepareCells(int threads);
    void Gather(int row);
    void ReduceRow(Band& band, int row, std::size_t slot); // the whole row, into a ring slot
    void PrepareBand(Band& band);
    void SweepBand(Band& band);
    void SweepStrip(Band& band, int left, int right);
    void ShowBand(Band& band);
    void Expand(Band& band, int row);
    // At cell size 1 the work picture is kept lazily: a chunk of a row is
    // saved the first time anything is about to be drawn into it.
    void BeforeTouch(Rect r) override;
    void RestoreTouched(Rect touched);
    Population Counts();

    Raster& picture_;
    const int pictureWidth_, pictureHeight_;
    int W_, H_;
    const int cellSize_;
    const Thresholds thresholds_;
    const SweepKernels kernels_;
    bool hasCells_ = false;
    int columns_ = 0, rows_ = 0; // computed cells across and down
    // At cell size 1, the picture as the run started, as far as it was drawn over since.
    std::unique_ptr<std::uint8_t[]> work_;
    std::vector<std::uint8_t> saved_; // per row, per chunk of ChunkPixels: 1 once kept
    int chunksPerRow_ = 0;

    // The grid the kernels run on: the picture itself at cell size 1, else the
    // compact grid of sample pixels (column and row 0 from the frame).
    std::uint8_t* grid_ = nullptr;
    std::size_t gridStride_ = 0;
    int gridWidth_ = 0, gridHeight_ = 0;
    std::vector<std::uint8_t> compact_;
    bool compactValid_ = false;

    ThresholdTables tables_;
    std::vector<Band> bands_;
    std::unique_ptr<BandWorker> worker_;
};
