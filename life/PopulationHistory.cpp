/*
 * Keeps a run's per-generation counts in buckets that never outnumber the cap. Record appends or
 * merges a generation and calls Double whenever the cap is passed. Double and Columns both fold
 * neighbouring buckets through MergeInto, so a merged bucket keeps its first generation and counts
 * and takes the later one's last. Every Record and Reset raises the version.
 */
#include "life/PopulationHistory.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

Population Least(const Population& a, const Population& b)
{
    return {std::min(a.Total, b.Total), std::min(a.Red, b.Red), std::min(a.Green, b.Green), std::min(a.Blue, b.Blue)};
}

Population Most(const Population& a, const Population& b)
{
    return {std::max(a.Total, b.Total), std::max(a.Red, b.Red), std::max(a.Green, b.Green), std::max(a.Blue, b.Blue)};
}

void AppendRow(std::string& text, std::int64_t generation, const Population& p)
{
    char row[96];
    const int n = std::snprintf(row, sizeof row, "%" PRId64 ",%d,%d,%d,%d\n", generation, p.Total, p.Red, p.Green,
                                p.Blue);
    text.append(row, std::size_t(n));
}

} // namespace

double PopulationBucket::Mean(int Population::*field) const
{
    // Any member pointer other than Total, Red or Green maps to index 3, the Blue sum.
    const int index = field == &Population::Total ? 0 : field == &Population::Red ? 1 : field == &Population::Green ? 2 : 3;
    return Count > 0 ? double(Sum[std::size_t(index)]) / double(Count) : 0.0;
}

void MergeInto(PopulationBucket& into, const PopulationBucket& from)
{
    // `from` must follow `into`: First and AtFirst stay, while Last and AtLast are taken from it.
    into.Last = from.Last;
    into.Count += from.Count;
    for (std::size_t i = 0; i < into.Sum.size(); ++i) into.Sum[i] += from.Sum[i];
    into.AtLast = from.AtLast;
    into.Min = Least(into.Min, from.Min);
    into.Max = Most(into.Max, from.Max);
}

// A cap of at least 2 lets Double always merge something, so the loop in Record ends.
PopulationHistory::PopulationHistory(std::size_t bucketCap) : cap_(std::max<std::size_t>(bucketCap, 2)) {}

void PopulationHistory::Reset()
{
    buckets_.clear();
    // origin_ is left alone here; the next Record sets it, because the buckets are then empty.
    width_ = 1;
    ++version_;
}

void PopulationHistory::Record(std::int64_t generation, const Population& counts)
{
    // A generation at or before the last one starts over, so buckets stay in rising order.
    if (!buckets_.empty() && generation <= buckets_.back().Last) Reset();
    ++version_;
    if (buckets_.empty()) {
        buckets_.reserve(cap_ + 1); // once: the history never holds more
        origin_ = generation;
    }
    const PopulationBucket single{generation, generation, 1, counts, counts, counts, counts,
                                  {counts.Total, counts.Red, counts.Green, counts.Blue}};
    // With origin 0 and width 2, generations 4 and 5 both have index 2, so 5 merges into 4's
    // bucket.
    if (!buckets_.empty() && IndexOf(buckets_.back().Last) == IndexOf(generation)) {
        MergeInto(buckets_.back(), single);
        return;
    }
    buckets_.push_back(single);
    while (buckets_.size() > cap_) Double();
}

// Twice the width: neighbours that now share an index become one bucket.
void PopulationHistory::Double()
{
    width_ *= 2;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        // From width 1 to 2, buckets starting at 0, 1, 2 and 3 have indices 0, 0, 1 and 1, and
        // become two buckets.
        if (kept > 0 && IndexOf(buckets_[kept - 1].First) == IndexOf(buckets_[i].First))
            MergeInto(buckets_[kept - 1], buckets_[i]);
        else
            buckets_[kept++] = buckets_[i];
    }
    buckets_.resize(kept);
}

std::vector<PopulationBucket> PopulationHistory::Columns(std::size_t columns) const
{
    std::vector<PopulationBucket> out;
    if (buckets_.empty()) return out;
    const std::int64_t first = FirstGeneration();
    const std::uint64_t span = std::uint64_t(LastGeneration() - first) + 1;
    const std::uint64_t count = std::max<std::size_t>(columns, 1);
    // This is the ceiling of span over count. For a span of 1000 over 300 columns, each group
    // covers 4 generations, which gives 250 groups.
    const std::uint64_t perColumn = (span + count - 1) / count;
    out.reserve(std::min<std::size_t>(buckets_.size(), count));
    for (const PopulationBucket& b : buckets_) {
        const auto column = [&](std::int64_t g) { return std::uint64_t(g - first) / perColumn; };
        if (!out.empty() && column(out.back().First) == column(b.First))
            MergeInto(out.back(), b);
        else
            out.push_back(b);
    }
    return out;
}

std::string PopulationHistory::Csv() const
{
    std::string text = "generation,total,red,green,blue\n";
    for (const PopulationBucket& b : buckets_) {
        AppendRow(text, b.First, b.AtFirst);
        // A bucket of one generation gives a single row.
        if (b.Last != b.First) AppendRow(text, b.Last, b.AtLast);
    }
    return text;
}
