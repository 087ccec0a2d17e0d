/*
 * Records undo steps as copies of the pixels a change is about to overwrite, and swaps them back
 * on undo and redo. BeginStep registers the history as a touch guard on the picture and sets up a
 * grid with one entry per tile. Each BeforeTouch call copies the not-yet-kept tiles of the touched
 * area into blocks owned by the open step. EndStep removes the guard and files the step in steps_
 * at cursor_; a picture resized or replaced mid-step is kept whole instead of as tiles. Trim and
 * DropOne hold memory under the bound by giving up the oldest undo steps, then the furthest redo
 * steps, handing their blocks to the open step as spares; running out of memory abandons the step
 * and clears the history.
 */
#include "raster/PictureHistory.h"

#include "base/AlignedAllocator.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Blocks start on 64-byte boundaries, and ~Block frees each one with the same size and alignment.
constexpr std::size_t BlockAlignment = 64;

Rect WholeOf(const Raster& picture) { return {0, 0, picture.Width(), picture.Height()}; }

// Counts the tiles needed to cover size pixels, rounded up: Tiles(130, 64) is 129 / 64 + 1 = 3,
// the last tile 2 pixels wide. A zero or negative size gives no tiles.
int Tiles(int size, int tile) { return size <= 0 ? 0 : (size - 1) / tile + 1; }

} // namespace

PictureHistory::Block::Block(std::size_t capacity)
    : data_(static_cast<std::uint8_t*>(AllocateAligned(capacity, BlockAlignment))), capacity_(capacity)
{
}

PictureHistory::Block::~Block()
{
    // A moved-from block holds null and frees nothing.
    if (data_) FreeAligned(data_, capacity_, BlockAlignment);
}

PictureHistory::Block::Block(Block&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), capacity_(std::exchange(other.capacity_, 0))
{
}

PictureHistory::Block& PictureHistory::Block::operator=(Block&& other) noexcept
{
    // Swapping rather than freeing lets other's destructor release what this block held.
    std::swap(data_, other.data_);
    std::swap(capacity_, other.capacity_);
    return *this;
}

// Tile sides below 1 are raised to 1, so the divisions in Tiles and BeforeTouch never divide by
// zero.
PictureHistory::PictureHistory(std::size_t maxBytes, TileShape tile)
    : maxBytes_(maxBytes), tile_{std::max(tile.Width, 1), std::max(tile.Height, 1)}
{
}

PictureHistory::~PictureHistory()
{
    // Only an open step still has the history registered as the picture's guard.
    if (depth_ > 0) picture_->RemoveTouchGuard(this);
}

void PictureHistory::BeginStep(Raster& picture, StepState before)
{
    // A nested begin only counts depth; the outer step's grid, revision and state stand.
    if (depth_ > 0) {
        ++depth_;
        return;
    }
    tilesAcross_ = Tiles(picture.Width(), tile_.Width);
    tilesDown_ = Tiles(picture.Height(), tile_.Height);
    // One byte per tile, 0 until that tile's old pixels are copied. The grid's size is charged to
    // the open step's bytes, so Trim sees its cost.
    saved_.assign(std::size_t(tilesAcross_) * std::size_t(tilesDown_), 0);
    savedCount_ = 0;
    abandoned_ = false;
    open_ = Step{};
    open_.before = before;
    open_.widthBefore = picture.Width();
    open_.heightBefore = picture.Height();
    // The revision is taken now even if the step is later dropped as empty; that number is then
    // never given to any state.
    open_.revision = nextRevision_++;
    open_.bytes = saved_.size();
    picture.AddTouchGuard(this); // last: nothing after it may throw
    picture_ = &picture;
    depth_ = 1;
    // Making room for the grid may drop old steps; the open step itself is never dropped.
    Trim(NoStep);
}

void PictureHistory::EndStep(StepState after)
{
    // Inner EndSteps only count down, and an EndStep with no open step does nothing.
    if (depth_ == 0 || --depth_ > 0) return;
    Raster& picture = *picture_;
    picture.RemoveTouchGuard(this);
    picture_ = nullptr;
    // Spare blocks serve only the open step's growth, so they are freed once it closes.
    FreeSpare();
    const bool resized = picture.Width() != open_.widthBefore || picture.Height() != open_.heightBefore;
    try {
        // If the size changed and no whole picture is kept yet, the kept tiles become the old
        // picture; if any tile was never kept, the step is abandoned.
        if (resized && !abandoned_ && !open_.replaced) KeepWholeOld();
        // The grid was needed only while recording.
        open_.bytes -= saved_.size();
        saved_ = {};
        if (!abandoned_) {
            open_.after = after;
            open_.widthAfter = picture.Width();
            open_.heightAfter = picture.Height();
            // Example: a pen press and release that draws nothing leaves no tiles, the same size
            // and the same state, so no step is added and Revision stays as it was.
            if (!Changed() && !resized && open_.before == after) {
                open_ = Step{}; // nothing happened: no step, the same revision
                return;
            }
            // A step that changed only the state, such as the generation, still discards the redo
            // steps; otherwise FirstChange does this at the first kept tile.
            if (!Changed()) FirstChange(); // the state alone changed
            steps_.push_back(std::move(open_));
            cursor_ = steps_.size();
            heldBytes_ += steps_.back().bytes;
            open_ = Step{};
            // The new step's index is passed as keep, so it survives even when it alone is over
            // the bound.
            Trim(steps_.size() - 1);
            return;
        }
    } catch (const std::bad_alloc&) {
        Abandon();
    }
    // Nothing before this state can be brought back.
    steps_.clear();
    cursor_ = 0;
    heldBytes_ = 0;
    // The base becomes this step's revision, so Revision names the present state with it rather
    // than with an older name.
    baseRevision_ = open_.revision;
    open_ = Step{};
}

void PictureHistory::ReplacePicture(Raster& picture, Raster replacement)
{
    // A picture this history is not watching is assigned directly; the move assignment still
    // reports to that picture's own guards.
    if (depth_ == 0 || &picture != picture_) {
        picture = std::move(replacement);
        return;
    }
    // Other guards (a run's) see the whole old picture touched, as with an assignment.
    quiet_ = true;
    try {
        // quiet_ keeps this history's own BeforeTouch out of the call, since the old picture is
        // kept by move just below. quiet_ is reset before rethrowing, so later touches are
        // recorded again.
        picture.MarkTouched(WholeOf(picture));
    } catch (...) {
        quiet_ = false;
        throw;
    }
    quiet_ = false;
    // Once the step keeps a whole picture, or has given up, later replacements keep nothing more:
    // the first old picture kept is already the state the step began from.
    if (!abandoned_ && !open_.replaced) {
        try {
            if (picture.Width() != open_.widthBefore || picture.Height() != open_.heightBefore) KeepWholeOld();
            else KeepWhole(std::move(picture)); // moved, not copied
        } catch (const std::bad_alloc&) {
            Abandon();
        }
    }
    // This assignment's whole touch keeps nothing more. After KeepWhole the picture is moved from
    // and empty, so its touch is empty; otherwise open_.replaced or abandoned_ already silences
    // BeforeTouch.
    picture = std::move(replacement);
    // The kept picture's bytes now count toward the open step, so Trim may drop old steps to stay
    // under the bound.
    Trim(NoStep);
}

void PictureHistory::BeforeTouch(Rect r)
{
    // Called from inside the picture's writers, some of them noexcept: it
    // must not throw. Running out of memory gives up the step instead.
    if (quiet_ || abandoned_ || open_.replaced) return;
    try {
        if (picture_->Width() != open_.widthBefore || picture_->Height() != open_.heightBefore) {
            KeepWholeOld(); // replaced by an assignment, which touched all of it first
            return;
        }
        // Once every tile is kept, later touches cost only this check.
        if (savedCount_ == saved_.size()) return;
        // These are the tile indices of the first and last pixel; r arrives clipped and non-empty
        // from MarkTouched. Example with 64-pixel tiles: r = {10, 0, 200, 5} covers tiles 0 to 3
        // of row 0, and if tile 1 is already kept, runs [0, 1) and [2, 4) are saved.
        const int firstX = r.Left / tile_.Width, lastX = (r.Right - 1) / tile_.Width;
        const int firstY = r.Top / tile_.Height, lastY = (r.Bottom - 1) / tile_.Height;
        // Neighbouring tiles not kept yet are kept together, as one run: a
        // touch across the whole width copies whole rows in one piece.
        for (int ty = firstY; ty <= lastY; ++ty) {
            const std::uint8_t* kept = saved_.data() + std::size_t(ty) * std::size_t(tilesAcross_);
            for (int tx = firstX; tx <= lastX;) {
                if (kept[tx]) {
                    ++tx;
                    continue;
                }
                int end = tx + 1;
                while (end <= lastX && !kept[end]) ++end;
                SaveTiles(ty, tx, end);
                tx = end;
            }
        }
    } catch (const std::bad_alloc&) {
        Abandon();
    }
}

void PictureHistory::SaveTiles(int row, int first, int end)
{
    const Raster& picture = *picture_;
    // The run is cut at the picture's right and bottom edges: in a 100-pixel-wide picture with
    // 64-pixel tiles, run [0, 2) is 100 pixels wide, or 300 bytes a row.
    Rect area{first * tile_.Width, row * tile_.Height, std::min(end * tile_.Width, picture.Width()),
              std::min((row + 1) * tile_.Height, picture.Height())};
    const std::size_t rowBytes = std::size_t(area.Right - area.Left) * 3;
    // The redo steps are discarded before any block is taken, so while the step is open their
    // blocks can become spares for it.
    if (!Changed()) FirstChange();
    // As many rows as the block has room for; the rest goes on in the next.
    while (area.Top < area.Bottom) {
        // RoomForRows may start a new block, so the pointer into the last block is read only after
        // that call.
        const int rows = RoomForRows(rowBytes, area.Bottom - area.Top);
        std::uint8_t* to = open_.blocks.back().Data() + open_.lastBlockUsed;
        const Rect part{area.Left, area.Top, area.Right, area.Top + rows};
        open_.tiles.push_back({part, to});
        open_.lastBlockUsed += rowBytes * std::size_t(rows);
        open_.bytes += sizeof(Tile);
        const std::uint8_t* from = picture.Bits() + std::size_t(part.Top) * picture.Stride() + std::size_t(part.Left) * 3;
        // When an area row is a whole picture row, the rows lie back to back and one copy takes
        // them all.
        if (rowBytes == picture.Stride()) {
            std::memcpy(to, from, rowBytes * std::size_t(rows));
        } else {
            for (int y = part.Top; y < part.Bottom; ++y, from += picture.Stride(), to += rowBytes)
                std::memcpy(to, from, rowBytes);
        }
        area.Top = part.Bottom;
    }
    // Tiles are marked only after the copy, so a bad_alloc thrown part-way leaves them unmarked,
    // and Abandon drops what was saved.
    std::fill_n(saved_.data() + std::size_t(row) * std::size_t(tilesAcross_) + first, end - first, 1);
    savedCount_ += std::size_t(end - first);
}

int PictureHistory::RoomForRows(std::size_t rowBytes, int rows)
{
    Step& step = open_;
    // The last block is used while it has room for at least one row, so no row is split across two
    // blocks.
    if (!step.blocks.empty()) {
        const std::size_t free = step.blocks.back().Capacity() - step.lastBlockUsed;
        if (free >= rowBytes) return int(std::min<std::size_t>(std::size_t(rows), free / rowBytes));
    }
    // Example: blocks holding 400 KiB and a run of 64 rows of 192 bytes (12 KiB) get a 100 KiB
    // block. Past 8 MiB held, new blocks stay at LargeBlockBytes unless one run needs more.
    std::size_t held = 0;
    for (const Block& block : step.blocks) held += block.Capacity();
    // A quarter more each time, or the rows asked for: little lies unused.
    std::size_t capacity = std::max(rowBytes * std::size_t(rows), std::min(held / 4, LargeBlockBytes));
    // Room made by dropping old steps comes as their blocks, already in memory.
    const auto largestSpare = [&] {
        const auto largest = std::max_element(spare_.begin(), spare_.end(),
                                              [](const Block& a, const Block& b) { return a.Capacity() < b.Capacity(); });
        // A spare serves only if it holds at least one row; its size need not equal capacity.
        return largest != spare_.end() && largest->Capacity() >= rowBytes ? largest : spare_.end();
    };
    std::size_t keep = NoStep;
    // While no spare fits and a new block would break the bound, old steps are dropped. With a
    // step open, each dropped step adds its blocks to spare_, which can end the loop early.
    while (largestSpare() == spare_.end() && BytesHeld() + capacity > maxBytes_ && DropOne(keep)) {
    }
    if (const auto spare = largestSpare(); spare != spare_.end()) {
        // A spare is used at its own capacity, which may be more or less than asked for; the
        // return value gives the rows it actually takes.
        capacity = spare->Capacity();
        step.blocks.push_back(std::move(*spare));
        spare_.erase(spare);
        spareBytes_ -= capacity;
    } else {
        step.blocks.emplace_back(capacity);
    }
    step.bytes += capacity;
    step.lastBlockUsed = 0;
    // The new block may push the total over the bound; Trim then drops spares and old steps, never
    // the open step.
    Trim(NoStep);
    return int(std::min<std::size_t>(std::size_t(rows), capacity / rowBytes));
}

void PictureHistory::FirstChange()
{
    // The steps that could have been redone lead from a state that is gone.
    while (steps_.size() > cursor_) {
        // While a step is open, Release hands the dropped steps' blocks to spare_.
        Release(steps_.back());
        steps_.pop_back();
    }
}

void PictureHistory::KeepWhole(Raster old)
{
    if (!Changed()) FirstChange();
    // The kept tiles go back into it: it becomes the picture as the step began.
    for (Tile& tile : open_.tiles) SwapTile(old, tile);
    open_.tiles = std::vector<Tile>();
    open_.blocks = std::vector<Block>();
    open_.lastBlockUsed = 0;
    // With the tile blocks gone, the step costs the whole picture plus the grid; EndStep takes the
    // grid part off again.
    open_.bytes = old.SizeBytes() + saved_.size();
    open_.whole = std::move(old);
    open_.replaced = true;
    Trim(NoStep);
}

void PictureHistory::KeepWholeOld()
{
    // Every tile was kept when the picture was replaced: they make the old picture.
    if (savedCount_ != saved_.size()) {
        Abandon();
        return;
    }
    // This builds a zeroed picture of the old size; since every tile was kept, swapping each one
    // in rebuilds all of its pixels.
    KeepWhole(Raster(open_.widthBefore, open_.heightBefore));
}

void PictureHistory::Abandon()
{
    abandoned_ = true;
    open_.tiles = std::vector<Tile>();
    open_.blocks = std::vector<Block>();
    open_.whole = Raster();
    open_.replaced = false;
    // Only the grid stays charged, until EndStep takes it off.
    open_.bytes = saved_.size();
    // The earlier steps can no longer be reached from the present picture, because the open step
    // cannot be taken back.
    steps_.clear();
    cursor_ = 0;
    heldBytes_ = 0;
    FreeSpare();
}

bool PictureHistory::DropOne(std::size_t& keep)
{
    // The oldest undo step goes first, unless it is keep (index 0). The indices of the rest fall
    // by one, so keep follows its step.
    if (cursor_ > 0 && keep != 0) {
        Release(steps_.front());
        // The state after the dropped step becomes the earliest state, the base.
        baseRevision_ = steps_.front().revision;
        steps_.pop_front();
        --cursor_;
        if (keep != NoStep) --keep;
        return true;
    }
    // Otherwise the furthest redo step goes, unless it is keep. With no steps left, or only keep,
    // nothing can go.
    if (steps_.size() > cursor_ && keep != steps_.size() - 1) {
        Release(steps_.back());
        steps_.pop_back();
        return true;
    }
    return false;
}

void PictureHistory::Release(Step& step)
{
    // Blocks moved to spare_ are counted in spareBytes_ instead. With no step open, the blocks are
    // freed together with the step.
    heldBytes_ -= step.bytes;
    if (depth_ == 0) return;
    for (Block& block : step.blocks) {
        try {
            const std::size_t capacity = block.Capacity();
            spare_.push_back(std::move(block));
            spareBytes_ += capacity;
        } catch (const std::bad_alloc&) {
            return; // freed with the step instead
        }
    }
}

void PictureHistory::FreeSpare()
{
    // Assigning a fresh vector releases the vector's capacity as well as the blocks.
    spare_ = std::vector<Block>();
    spareBytes_ = 0;
}

void PictureHistory::Trim(std::size_t keep)
{
    // Spare blocks go first, because they hold no state anyone can undo to.
    while (BytesHeld() > maxBytes_) {
        if (!spare_.empty()) {
            spareBytes_ -= spare_.back().Capacity();
            spare_.pop_back();
        } else if (!DropOne(keep)) {
            break;
        }
    }
}

// Undo and redo alike: the step's pixels and the picture's trade places.
void PictureHistory::SwapStep(Raster& picture, Step& step)
{
    // A replaced step holds the other picture whole, and after the swap that picture may be of the
    // other size, so its byte count is worked out again.
    if (step.replaced) {
        SwapWhole(picture, step.whole);
        heldBytes_ -= step.bytes;
        step.bytes = step.whole.SizeBytes();
        heldBytes_ += step.bytes;
    } else {
        // Each tile trades pixels with the picture in place, so after undo the same tile holds
        // what redo puts back.
        for (Tile& tile : step.tiles) SwapTile(picture, tile);
    }
}

std::optional<StepState> PictureHistory::Undo(Raster& picture)
{
    if (!CanUndo()) return std::nullopt;
    Step& step = steps_[cursor_ - 1];
    // Tiles are rectangles at fixed positions, valid only for the size the step left behind.
    if (picture.Width() != step.widthAfter || picture.Height() != step.heightAfter) {
        Clear();
        return std::nullopt;
    }
    SwapStep(picture, step);
    const StepState state = step.before;
    --cursor_;
    // The step just undone is now steps_[cursor_], the nearest redo step. Trim runs because a
    // whole-picture swap can change the bytes held.
    Trim(cursor_);
    return state;
}

std::optional<StepState> PictureHistory::Redo(Raster& picture)
{
    if (!CanRedo()) return std::nullopt;
    Step& step = steps_[cursor_];
    if (picture.Width() != step.widthBefore || picture.Height() != step.heightBefore) {
        Clear();
        return std::nullopt;
    }
    SwapStep(picture, step);
    const StepState state = step.after;
    ++cursor_;
    // The step just redone is passed as keep, so Trim cannot drop it.
    Trim(cursor_ - 1);
    return state;
}

void PictureHistory::Clear()
{
    // The open step is closed without being kept, so the guard must come off here.
    if (depth_ > 0) picture_->RemoveTouchGuard(this);
    depth_ = 0;
    picture_ = nullptr;
    open_ = Step{};
    saved_ = {};
    steps_.clear();
    cursor_ = 0;
    heldBytes_ = 0;
    FreeSpare();
    // A fresh base revision gives the present state a name that matches none given before.
    baseRevision_ = nextRevision_++;
}

std::uint64_t PictureHistory::Revision() const
{
    // An open step names the state as soon as it has changed something or given up; until then the
    // previous name holds.
    if (depth_ > 0 && (Changed() || abandoned_)) return open_.revision;
    return cursor_ == 0 ? baseRevision_ : steps_[cursor_ - 1].revision;
}

void PictureHistory::SwapTile(Raster& picture, Tile& tile)
{
    const Rect area = tile.area;
    // Other guards learn of the swap before any pixels move. During Undo and Redo no step is open,
    // so this history is not among those guards.
    picture.MarkTouched(area);
    const std::size_t rowBytes = std::size_t(area.Right - area.Left) * 3;
    std::uint8_t* at = picture.Bits() + std::size_t(area.Top) * picture.Stride() + std::size_t(area.Left) * 3;
    std::uint8_t* kept = tile.pixels;
    if (rowBytes == picture.Stride()) {
        // swap_ranges exchanges the bytes in place, so no buffer is needed and the tile ends up
        // holding the displaced pixels.
        std::swap_ranges(at, at + rowBytes * std::size_t(area.Bottom - area.Top), kept);
        return;
    }
    for (int y = area.Top; y < area.Bottom; ++y, at += picture.Stride(), kept += rowBytes)
        std::swap_ranges(at, at + rowBytes, kept);
}

void PictureHistory::SwapWhole(Raster& picture, Raster& kept)
{
    // Guards see the whole present picture touched before it is moved away.
    picture.MarkTouched(WholeOf(picture));
    Raster present(std::move(picture));
    picture = std::move(kept);
    kept = std::move(present);
}
