#pragma once
// The populations of a run, generation by generation, for the chart and its
// CSV, in bounded memory. Each recorded generation falls into a bucket of
// `BucketWidth()` consecutive generations that keeps the least and the most of
// each count, and the exact counts of its first and its last generation. While
// the width is 1 every generation is kept exactly; when the buckets outnumber
// the cap, neighbours merge and the width doubles, so however long the run,
// at most `cap` buckets are kept.
#include "life/Population.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PopulationBucket {
    std::int64_t First = 0, Last = 0; // the generations recorded in it, first and last (inclusive)
    std::int64_t Count = 0;           // how many were recorded
    Population Min, Max;              // per count, over the bucket's generations
    Population AtFirst, AtLast;       // the counts of generations First and Last
    std::array<std::int64_t, 4> Sum{}; // total, red, green, blue over the bucket's generations

    // The mean of one count over the bucket (field as in Population).
    double Mean(int Population::*field) const;
};

class PopulationHistory {
public:
    static constexpr std::size_t DefaultBucketCap = 4096;

    explicit PopulationHistory(std::size_t bucketCap = DefaultBucketCap);

    // The counts of `generation`. A generation that is not past the last one
    // recorded starts a new history: the count was set back.
    void Record(std::int64_t generation, const Population& counts);
    // Forgets everything (the generation is set to 0); the memory stays for
    // the next run.
    void Reset();

    bool Empty() const { return buckets_.empty(); }
    std::int64_t FirstGeneration() const { return buckets_.empty() ? 0 : buckets_.front().First; }
    std::int64_t LastGeneration() const { return buckets_.empty() ? 0 : buckets_.back().Last; }
    std::int64_t BucketWidth() const { return width_; }
    bool Exact() const { return width_ == 1; }
    const std::vector<PopulationBucket>& Buckets() const { return buckets_; }

    // Raised by every Record and Reset: a drawing that remembers it knows
    // whether it is out of date.
    std::uint64_t Version() const { return version_; }

    // The bytes the history holds, and the most it will ever hold.
    std::size_t MemoryBytes() const { return buckets_.capacity() * sizeof(PopulationBucket); }
    std::size_t MemoryBound() const { return (cap_ + 1) * sizeof(PopulationBucket); }

    // The buckets gathered into at most `columns` groups of equal generation
    // span, one per pixel column of a drawing (at least 1 column).
    std::vector<PopulationBucket> Columns(std::size_t columns) const;

    // The CSV of `pixolen-life --stats`: "generation,total,red,green,blue",
    // then one row per generation while the history is exact. Once buckets
    // have merged, each bucket gives the rows of its first and its last
    // generation with their exact counts (one row when they are the same),
    // so every row is a true generation, the first and the latest included.
    std::string Csv() const;

private:
    void Double();
    std::int64_t IndexOf(std::int64_t generation) const { return (generation - origin_) / width_; }

    std::size_t cap_;
    std::vector<PopulationBucket> buckets_;
    std::int64_t origin_ = 0; // the first generation recorded; buckets are counted from it
    std::int64_t width_ = 1;
    std::uint64_t version_ = 0;
};

// Adds the counts of `from` into a bucket: the extremes and the last counts.
void MergeInto(PopulationBucket& into, const PopulationBucket& from);
