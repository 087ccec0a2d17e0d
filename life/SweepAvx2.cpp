#include "life/SweepAvx2.h"

#if defined(__x86_64__) || defined(__i386__)
#include "life/SweepBytes.h"

#include <immintrin.h>

// Only these functions use AVX2; the rest of the program runs on any x86-64.
#pragma GCC push_options
#pragma GCC target("avx2")

namespace {

using Vector = __m256i;
constexpr int Bytes = 32;
// Three vectors hold a whole number of cells, so the channels of byte j of
// the k-th vector of every such step are the same: thresholds stay in registers.
constexpr int StepBytes = 3 * Bytes;
static_assert(VectorStepBytes % StepBytes == 0); // the counters and tables cover two steps
// Byte counters of live values are added up before they can overflow.
constexpr int MaxRounds = 255;

inline Vector Load(const void* p) { return _mm256_loadu_si256(static_cast<const Vector*>(p)); }
inline void Store(void* p, Vector v) { _mm256_storeu_si256(static_cast<Vector*>(p), v); }

inline Vector LiveMask(Vector v, Vector above)
{
    return _mm256_cmpgt_epi8(_mm256_xor_si256(v, _mm256_set1_epi8(char(0x80))), above);
}

// Reduces the 32 bytes from i of `row` into count and exclusive, and gives
// what it stored.
inline void ReduceVector(const std::uint8_t* row, std::int8_t* count, std::uint8_t* exclusive, Vector above, int i,
                         Vector& c, Vector& x)
{
    const Vector a = Load(row + i - 3), b = Load(row + i), d = Load(row + i + 3);
    const Vector la = LiveMask(a, above), lb = LiveMask(b, above), ld = LiveMask(d, above);
    c = _mm256_add_epi8(_mm256_add_epi8(la, lb), ld);
    x = _mm256_xor_si256(_mm256_xor_si256(_mm256_and_si256(a, la), _mm256_and_si256(b, lb)), _mm256_and_si256(d, ld));
    Store(count + i, c);
    Store(exclusive + i, x);
}

void Reduce(const std::uint8_t* row, const std::int8_t* above, std::int8_t* count, std::uint8_t* exclusive,
            int begin, int end)
{
    if (end - begin < Bytes) return PlainReduce(row, above, count, exclusive, begin, end);
    const Vector a[3] = {Load(above + begin), Load(above + begin + Bytes), Load(above + begin + 2 * Bytes)};
    Vector c, x;
    int i = begin, k = 0;
    for (; i + Bytes <= end; i += Bytes, k = k == 2 ? 0 : k + 1) ReduceVector(row, count, exclusive, a[k], i, c, x);
    // The last bytes as one vector that overlaps the ones before it.
    if (i < end) ReduceVector(row, count, exclusive, Load(above + end - Bytes), end - Bytes, c, x);
}

// The next values of the 32 bytes from i, from the reduced rows.
template <bool Masked, bool Reduces>
inline Vector NextVector(const StepRows& r, int i, Vector above, Vector valid)
{
    Vector c2, x2;
    if (Reduces) {
        ReduceVector(r.below, r.count2, r.xor2, above, i, c2, x2);
    } else {
        c2 = Load(r.count2 + i);
        x2 = Load(r.xor2 + i);
    }
    const Vector own = Load(r.row + i);
    const Vector lives = LiveMask(own, above);
    const Vector all = _mm256_add_epi8(_mm256_add_epi8(Load(r.count0 + i), Load(r.count1 + i)), c2);
    const Vector neighbours = _mm256_sub_epi8(all, lives);
    const Vector x = _mm256_xor_si256(_mm256_xor_si256(Load(r.xor0 + i), Load(r.xor1 + i)),
                                      _mm256_xor_si256(x2, _mm256_and_si256(own, lives)));
    const Vector keep = _mm256_cmpeq_epi8(neighbours, _mm256_set1_epi8(-2));
    const Vector born = _mm256_cmpeq_epi8(neighbours, _mm256_set1_epi8(-3));
    const Vector next = _mm256_or_si256(_mm256_and_si256(own, keep), _mm256_and_si256(x, born));
    return Masked ? _mm256_and_si256(next, valid) : next;
}

// Replaces the 32 bytes from i and counts the living ones.
template <bool Masked, bool Reduces>
__attribute__((always_inline)) inline void StepVector(const StepRows& r, int i, Vector valid, Vector above,
                                                      Vector& counter)
{
    const Vector next = NextVector<Masked, Reduces>(r, i, above, valid);
    Store(r.row + i, next);
    counter = _mm256_sub_epi8(counter, LiveMask(next, above));
}

template <bool Masked, bool Reduces>
void StepVectors(const StepRows& rows, ChannelTables tables, int begin, int end, LiveTally& tally)
{
    // Copies nothing can write through, or every store would reload them.
    const StepRows r = rows;
    int rounds = tally.rounds;
    const int vectorsEnd = begin + (end - begin) / Bytes * Bytes;
    // The last bytes as one vector that overlaps the ones before it, computed
    // first: the row is replaced in place, and this vector reads old values.
    Vector last{};
    if (vectorsEnd < end)
        last = NextVector<Masked, Reduces>(r, end - Bytes, Load(tables.above + end - Bytes),
                                           Masked ? Load(tables.valid + end - Bytes) : Vector{});

    Vector above[3], valid[3];
    for (int k = 0; k < 3; ++k) {
        above[k] = Load(tables.above + begin + k * Bytes);
        valid[k] = Masked ? Load(tables.valid + begin + k * Bytes) : Vector{};
    }
    // Byte j of counter k counts channel (32 k + j) % 3.
    Vector c0 = Load(tally.pending), c1 = Load(tally.pending + Bytes), c2 = Load(tally.pending + 2 * Bytes);
    for (int i = begin; i < vectorsEnd;) {
        if (rounds == MaxRounds) {
            Store(tally.pending, c0);
            Store(tally.pending + Bytes, c1);
            Store(tally.pending + 2 * Bytes, c2);
            tally.Settle();
            c0 = c1 = c2 = _mm256_setzero_si256();
            rounds = 0;
        }
        const int stop =
            vectorsEnd - i <= (MaxRounds - rounds) * StepBytes ? vectorsEnd : i + (MaxRounds - rounds) * StepBytes;
        for (; i + StepBytes <= stop; i += StepBytes, ++rounds) {
            if (r.ahead) { // a cache line is two vectors
                _mm_prefetch(reinterpret_cast<const char*>(r.ahead + i), _MM_HINT_T1);
                _mm_prefetch(reinterpret_cast<const char*>(r.ahead + i + 2 * Bytes), _MM_HINT_T1);
            }
            StepVector<Masked, Reduces>(r, i, valid[0], above[0], c0);
            StepVector<Masked, Reduces>(r, i + Bytes, valid[1], above[1], c1);
            StepVector<Masked, Reduces>(r, i + 2 * Bytes, valid[2], above[2], c2);
        }
        if (i < stop) { // one or two whole vectors left
            StepVector<Masked, Reduces>(r, i, valid[0], above[0], c0);
            if (i + Bytes < stop) StepVector<Masked, Reduces>(r, i + Bytes, valid[1], above[1], c1);
            ++rounds;
            i = stop;
        }
    }
    Store(tally.pending, c0);
    Store(tally.pending + Bytes, c1);
    Store(tally.pending + 2 * Bytes, c2);
    tally.rounds = rounds;
    if (vectorsEnd < end) {
        Store(r.row + end - Bytes, last);
        int channel = vectorsEnd % 3;
        for (int j = vectorsEnd; j < end; ++j, channel = channel == 2 ? 0 : channel + 1)
            tally.living[channel] += ::LiveMask(r.row[j], tables.above[j]) & 1;
    }
}

void Step(const StepRows& rows, ChannelTables tables, int begin, int end, LiveTally& tally)
{
    if (end - begin < Bytes) return PlainStep(rows, tables, begin, end, tally);
    InRowCase(rows, tables, [&](auto masked, auto reduces) {
        StepVectors<decltype(masked)::value, decltype(reduces)::value>(rows, tables, begin, end, tally);
    });
}

} // namespace

#pragma GCC pop_options

SweepKernels Avx2Kernels() { return {Reduce, Step}; }

#else

SweepKernels Avx2Kernels() { return {}; }

#endif
