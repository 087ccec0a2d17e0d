#pragma once
// Undo and redo of the picture. A step keeps only what its change overwrote:
// while a step is open the history watches the picture's touches, and the
// first touch of a tile copies that tile's old pixels, once per step. Undo
// swaps the kept tiles with the picture, so the same buffers then hold what
// redo puts back. A step that replaces the whole picture (another size)
// keeps the old picture itself, moved, not copied.
//
// Each step also carries the caller's small state before and after it (the
// generation and what else undo has to give back with the pixels). The steps
// together hold at most the bound given: the oldest go first, and the newest
// (or the open one) stays even when alone it is over.
#include "raster/Raster.h"
#include "raster/Rect.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// What undo and redo give back besides the pixels. Zero where unused.
struct StepState {
    long long Generation = 0;
    int CellSize = 0;
    int AreaWidth = 0;
    int AreaHeight = 0;
    friend bool operator==(const StepState&, const StepState&) = default;
};

class PictureHistory : private TouchGuard {
public:
    static constexpr std::size_t DefaultMaxBytes = std::size_t(1) << 30;
    // The tile a step copies at a time; the picture is cut into a grid of them
    // from (0, 0), the last column and row narrower where the size says so.
    // Square tiles keep a stroke in any direction small; neighbouring tiles
    // touched together are copied as one run, so a touch of the whole width
    // copies whole rows and the grid costs a run's step nothing.
    struct TileShape {
        int Width = 64;
        int Height = 64;
    };

    explicit PictureHistory(std::size_t maxBytes = DefaultMaxBytes) : PictureHistory(maxBytes, TileShape{}) {}
    PictureHistory(std::size_t maxBytes, TileShape tile);
    ~PictureHistory();
    PictureHistory(const PictureHistory&) = delete;
    PictureHistory& operator=(const PictureHistory&) = delete;

    // Opens a step on `picture`, which must outlive it: every touch of the
    // picture from now on is recorded. A step opened while one is open joins
    // it (its state is ignored) and ends with its own EndStep, so a stroke
    // painted during a run belongs to the run's step.
    void BeginStep(Raster& picture, StepState before);
    // Closes the step (the outermost EndStep only). A step that touched
    // nothing, kept the size and the state is dropped; any other one drops the
    // steps that could have been redone.
    void EndStep(StepState after);
    bool StepOpen() const { return depth_ > 0; }

    // Replaces the whole picture inside the open step, keeping the old one by
    // move rather than by copy. Without an open step on `picture` it is a
    // plain assignment. (A plain assignment inside a step is recorded too, at
    // the price of one copy of the old picture.)
    void ReplacePicture(Raster& picture, Raster replacement);

    // Neither is possible while a step is open.
    bool CanUndo() const { return depth_ == 0 && cursor_ > 0; }
    bool CanRedo() const { return depth_ == 0 && cursor_ < steps_.size(); }
    // Puts the picture back as it was before the last step and gives the state
    // it had then; nothing when there is nothing to undo. A picture whose size
    // is not the one the step left behind cannot take the step back: the
    // history is cleared instead and nothing is given.
    std::optional<StepState> Undo(Raster& picture);
    // Puts back what the last undone step made, and gives its state after.
    std::optional<StepState> Redo(Raster& picture);

    // A new history (New, Open): nothing before this can be undone. An open
    // step is closed without being kept.
    void Clear();

    // Names the picture's present state: undo back to a state gives its name
    // again, and no other state ever gets a name once given (a state dropped
    // with the redo steps included). While an open step has changed anything
    // the name is that step's.
    std::uint64_t Revision() const;

    std::size_t UndoCount() const { return cursor_; }
    std::size_t RedoCount() const { return steps_.size() - cursor_; }
    // The blocks and records of the kept tiles and the kept whole pictures,
    // the open step's included.
    std::size_t BytesHeld() const { return heldBytes_ + spareBytes_ + (depth_ > 0 ? open_.bytes : 0); }
    std::size_t MaxBytes() const { return maxBytes_; }

private:
    // Tiles are packed into blocks, row by row: each block of a step is a
    // quarter of what its blocks hold already (or the run of tiles at hand),
    // and a run goes on in the next block where one ends, so a stroke holds
    // little more than its tiles, and a large step goes on in blocks of
    // LargeBlockBytes, small enough that the end of the last one, unused, is
    // little next to the step. The blocks of a step dropped for room are
    // handed on to the open step: memory the process already has, not new
    // pages to be cleared.
    static constexpr std::size_t LargeBlockBytes = std::size_t(2) << 20;
    class Block {
    public:
        explicit Block(std::size_t capacity);
        ~Block();
        Block(Block&& other) noexcept;
        Block& operator=(Block&& other) noexcept;
        std::uint8_t* Data() const { return data_; }
        std::size_t Capacity() const { return capacity_; }

    private:
        std::uint8_t* data_ = nullptr;
        std::size_t capacity_ = 0;
    };
    struct Tile { // or a run of neighbouring tiles of one row of the grid, or rows of one
        Rect area;
        std::uint8_t* pixels; // the area's rows, packed, in one of the step's blocks
    };
    struct Step {
        std::vector<Block> blocks;
        std::size_t lastBlockUsed = 0;
        std::vector<Tile> tiles; // for a picture of the size the step left it at
        Raster whole;            // or the whole other picture, when `replaced`
        bool replaced = false;
        int widthBefore = 0, heightBefore = 0, widthAfter = 0, heightAfter = 0;
        StepState before, after;
        std::uint64_t revision = 0; // of the state after it
        std::size_t bytes = 0;
    };

    void BeforeTouch(Rect r) override;
    void SaveTiles(int row, int first, int end); // tiles [first, end) of a row of the grid
    // Makes room in the open step's last block for at least one of `rows`
    // rows; gives how many fit.
    int RoomForRows(std::size_t rowBytes, int rows);
    bool Changed() const { return !open_.tiles.empty() || open_.replaced; }
    void FirstChange();
    void KeepWhole(Raster old);
    void KeepWholeOld();
    void Abandon();
    static constexpr std::size_t NoStep = std::size_t(-1);
    // Drops the oldest undo step, else the furthest redo step; never `keep`
    // (the step nearest the present state, moved along) nor an open step.
    bool DropOne(std::size_t& keep);
    void Release(Step& step); // its bytes, and its blocks to spare_ while a step is open
    void FreeSpare();
    // Drops steps till the bound holds, spare blocks first.
    void Trim(std::size_t keep);
    void SwapStep(Raster& picture, Step& step);
    static void SwapTile(Raster& picture, Tile& tile);
    static void SwapWhole(Raster& picture, Raster& kept);

    const std::size_t maxBytes_;
    const TileShape tile_;

    std::deque<Step> steps_; // oldest first; those from cursor_ on can be redone
    std::size_t cursor_ = 0;
    std::size_t heldBytes_ = 0; // of steps_
    std::vector<Block> spare_;  // blocks of steps dropped while one is open, for it
    std::size_t spareBytes_ = 0;
    std::uint64_t baseRevision_ = 0; // the state before steps_[0]
    std::uint64_t nextRevision_ = 1;

    // The open step.
    int depth_ = 0;
    Raster* picture_ = nullptr;
    Step open_;
    std::vector<std::uint8_t> saved_; // per tile of the grid: 1 once kept
    int tilesAcross_ = 0, tilesDown_ = 0;
    std::size_t savedCount_ = 0;
    bool abandoned_ = false; // memory ran out: the step cannot be taken back
    bool quiet_ = false;     // the history's own whole touch in ReplacePicture
};
