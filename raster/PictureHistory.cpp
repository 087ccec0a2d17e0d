#include "raster/PictureHistory.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

Rect WholeOf(const Raster& picture) { return {0, 0, picture.Width(), picture.Height()}; }

int Tiles(int size, int tile) { return size <= 0 ? 0 : (size - 1) / tile + 1; }

} // namespace

PictureHistory::PictureHistory(std::size_t maxBytes, TileShape tile)
    : maxBytes_(maxBytes), tile_{std::max(tile.Width, 1), std::max(tile.Height, 1)}
{
}

PictureHistory::~PictureHistory()
{
    if (depth_ > 0) picture_->RemoveTouchGuard(this);
}

void PictureHistory::BeginStep(Raster& picture, StepState before)
{
    if (depth_ > 0) {
        ++depth_;
        return;
    }
    tilesAcross_ = Tiles(picture.Width(), tile_.Width);
    tilesDown_ = Tiles(picture.Height(), tile_.Height);
    saved_.assign(std::size_t(tilesAcross_) * std::size_t(tilesDown_), 0);
    savedCount_ = 0;
    abandoned_ = false;
    open_ = Step{};
    open_.before = before;
    open_.widthBefore = picture.Width();
    open_.heightBefore = picture.Height();
    open_.revision = nextRevision_++;
    open_.bytes = saved_.size();
    picture.AddTouchGuard(this); // last: nothing after it may throw
    picture_ = &picture;
    depth_ = 1;
    Trim(NoStep);
}

void PictureHistory::EndStep(StepState after)
{
    if (depth_ == 0 || --depth_ > 0) return;
    Raster& picture = *picture_;
    picture.RemoveTouchGuard(this);
    picture_ = nullptr;
    const bool resized = picture.Width() != open_.widthBefore || picture.Height() != open_.heightBefore;
    try {
        if (resized && !abandoned_ && !open_.replaced) KeepWholeOld();
        // The grid was needed only while recording.
        open_.bytes -= saved_.size();
        saved_ = {};
        if (!abandoned_) {
            open_.after = after;
            open_.widthAfter = picture.Width();
            open_.heightAfter = picture.Height();
            if (!Changed() && !resized && open_.before == after) {
                open_ = Step{}; // nothing happened: no step, the same revision
                return;
            }
            if (!Changed()) FirstChange(); // the state alone changed
            steps_.push_back(std::move(open_));
            cursor_ = steps_.size();
            heldBytes_ += steps_.back().bytes;
            open_ = Step{};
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
    baseRevision_ = open_.revision;
    open_ = Step{};
}

void PictureHistory::ReplacePicture(Raster& picture, Raster replacement)
{
    if (depth_ == 0 || &picture != picture_) {
        picture = std::move(replacement);
        return;
    }
    // Other guards (a run's) see the whole old picture touched, as with an assignment.
    quiet_ = true;
    try {
        picture.MarkTouched(WholeOf(picture));
    } catch (...) {
        quiet_ = false;
        throw;
    }
    quiet_ = false;
    if (!abandoned_ && !open_.replaced) {
        try {
            if (picture.Width() != open_.widthBefore || picture.Height() != open_.heightBefore) {
                KeepWholeOld();
            } else {
                if (!Changed()) FirstChange();
                // The old picture moves into the step; its kept tiles go back into it.
                Raster old(std::move(picture));
                for (Tile& tile : open_.tiles) SwapTile(old, tile);
                open_.tiles = std::vector<Tile>();
                open_.bytes = old.SizeBytes() + saved_.size();
                open_.whole = std::move(old);
                open_.replaced = true;
            }
        } catch (const std::bad_alloc&) {
            Abandon();
        }
    }
    picture = std::move(replacement);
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
        if (savedCount_ == saved_.size()) return;
        const int firstX = r.Left / tile_.Width, lastX = (r.Right - 1) / tile_.Width;
        const int firstY = r.Top / tile_.Height, lastY = (r.Bottom - 1) / tile_.Height;
        for (int ty = firstY; ty <= lastY; ++ty)
            for (int tx = firstX; tx <= lastX; ++tx) {
                const int index = ty * tilesAcross_ + tx;
                if (!saved_[std::size_t(index)]) SaveTile(index);
            }
    } catch (const std::bad_alloc&) {
        Abandon();
    }
}

void PictureHistory::SaveTile(int index)
{
    const Raster& picture = *picture_;
    const int left = index % tilesAcross_ * tile_.Width, top = index / tilesAcross_ * tile_.Height;
    const Rect area{left, top, std::min(left + tile_.Width, picture.Width()),
                    std::min(top + tile_.Height, picture.Height())};
    const std::size_t rowBytes = std::size_t(area.Right - area.Left) * 3;
    const std::size_t bytes = rowBytes * std::size_t(area.Bottom - area.Top);
    if (!Changed()) FirstChange();
    Tile tile{area, std::make_unique_for_overwrite<std::uint8_t[]>(bytes)};
    const std::uint8_t* from = picture.Bits() + std::size_t(top) * picture.Stride() + std::size_t(left) * 3;
    for (int y = area.Top; y < area.Bottom; ++y, from += picture.Stride())
        std::memcpy(tile.pixels.get() + std::size_t(y - area.Top) * rowBytes, from, rowBytes);
    open_.tiles.push_back(std::move(tile));
    saved_[std::size_t(index)] = 1;
    ++savedCount_;
    open_.bytes += bytes + sizeof(Tile);
    Trim(NoStep);
}

void PictureHistory::FirstChange()
{
    // The steps that could have been redone lead from a state that is gone.
    while (steps_.size() > cursor_) {
        heldBytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
}

void PictureHistory::KeepWholeOld()
{
    // Every tile was kept when the picture was replaced: they make the old picture.
    if (savedCount_ != saved_.size()) {
        Abandon();
        return;
    }
    if (!Changed()) FirstChange();
    Raster old(open_.widthBefore, open_.heightBefore);
    for (Tile& tile : open_.tiles) SwapTile(old, tile);
    open_.tiles = std::vector<Tile>();
    open_.bytes = old.SizeBytes() + saved_.size();
    open_.whole = std::move(old);
    open_.replaced = true;
    Trim(NoStep);
}

void PictureHistory::Abandon()
{
    abandoned_ = true;
    open_.tiles = std::vector<Tile>();
    open_.whole = Raster();
    open_.replaced = false;
    open_.bytes = saved_.size();
    steps_.clear();
    cursor_ = 0;
    heldBytes_ = 0;
}

void PictureHistory::Trim(std::size_t keep)
{
    while (BytesHeld() > maxBytes_) {
        if (cursor_ > 0 && keep != 0) {
            heldBytes_ -= steps_.front().bytes;
            baseRevision_ = steps_.front().revision;
            steps_.pop_front();
            --cursor_;
            if (keep != NoStep) --keep;
        } else if (steps_.size() > cursor_ && keep != steps_.size() - 1) {
            heldBytes_ -= steps_.back().bytes;
            steps_.pop_back();
        } else {
            break;
        }
    }
}

std::optional<StepState> PictureHistory::Undo(Raster& picture)
{
    if (!CanUndo()) return std::nullopt;
    Step& step = steps_[cursor_ - 1];
    if (picture.Width() != step.widthAfter || picture.Height() != step.heightAfter) {
        Clear();
        return std::nullopt;
    }
    if (step.replaced) {
        SwapWhole(picture, step.whole);
        heldBytes_ -= step.bytes;
        step.bytes = step.whole.SizeBytes();
        heldBytes_ += step.bytes;
    } else {
        for (Tile& tile : step.tiles) SwapTile(picture, tile);
    }
    const StepState state = step.before;
    --cursor_;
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
    if (step.replaced) {
        SwapWhole(picture, step.whole);
        heldBytes_ -= step.bytes;
        step.bytes = step.whole.SizeBytes();
        heldBytes_ += step.bytes;
    } else {
        for (Tile& tile : step.tiles) SwapTile(picture, tile);
    }
    const StepState state = step.after;
    ++cursor_;
    Trim(cursor_ - 1);
    return state;
}

void PictureHistory::Clear()
{
    if (depth_ > 0) picture_->RemoveTouchGuard(this);
    depth_ = 0;
    picture_ = nullptr;
    open_ = Step{};
    saved_ = {};
    steps_.clear();
    cursor_ = 0;
    heldBytes_ = 0;
    baseRevision_ = nextRevision_++;
}

std::uint64_t PictureHistory::Revision() const
{
    if (depth_ > 0 && (Changed() || abandoned_)) return open_.revision;
    return cursor_ == 0 ? baseRevision_ : steps_[cursor_ - 1].revision;
}

void PictureHistory::SwapTile(Raster& picture, Tile& tile)
{
    const Rect area = tile.area;
    picture.MarkTouched(area);
    const std::size_t rowBytes = std::size_t(area.Right - area.Left) * 3;
    std::uint8_t* at = picture.Bits() + std::size_t(area.Top) * picture.Stride() + std::size_t(area.Left) * 3;
    std::uint8_t* kept = tile.pixels.get();
    for (int y = area.Top; y < area.Bottom; ++y, at += picture.Stride(), kept += rowBytes)
        std::swap_ranges(at, at + rowBytes, kept);
}

void PictureHistory::SwapWhole(Raster& picture, Raster& kept)
{
    picture.MarkTouched(WholeOf(picture));
    Raster present(std::move(picture));
    picture = std::move(kept);
    kept = std::move(present);
}
