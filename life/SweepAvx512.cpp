#include "life/SweepAvx512.h"

#if defined(__x86_64__) || defined(__i386__)
#include "life/SweepBytes.h"

#include <immintrin.h>

// Only these functions use AVX-512; the rest of the program runs on any x86-64.
// Scheduled for a processor that has it: measured about a tenth faster than
// the generic schedule.
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx512vl,tune=icelake-server")

namespace {

using Vector = __m512i;
using Bits = __mmask64;
constexpr int Bytes = 64;
// Three vectors hold a whole number of cells, so the channels of byte j of
// the k-th vector of every such step are the same: thresholds stay in registers.
constexpr int StepBytes = 3 * Bytes;
static_assert(StepBytes == VectorStepBytes);
// Byte counters of live values are added up before they can overflow.
constexpr int MaxRounds = 255;
constexpr Bits All = ~Bits(0);

// The first `count` bytes of a vector (all of them from 64 on).
inline Bits First(int count) { return count >= Bytes ? All : (Bits(1) << count) - 1; }

// Bytes outside `bits` are neither read nor written: the last vector of a row
// may end anywhere.
inline Vector Load(const void* p, Bits bits) { return _mm512_maskz_loadu_epi8(bits, p); }
inline void Store(void* p, Vector v, Bits bits) { _mm512_mask_storeu_epi8(p, bits, v); }

// Unsigned compares need no moved thresholds.
inline Vector Thresholds(const std::int8_t* above, Bits bits)
{
    return _mm512_xor_si512(Load(above, bits), _mm512_set1_epi8(char(0x80)));
}

// Reduces the bytes from i in `bits` of `row` into count and exclusive, and
// gives what it stored.
inline void ReduceVector(const std::uint8_t* row, std::int8_t* count, std::uint8_t* exclusive, Vector thresholds,
                         int i, Bits bits, Vector& c, Vector& x)
{
    const Vector a = Load(row + i - 3, bits), b = Load(row + i, bits), d = Load(row + i + 3, bits);
    const Bits la = _mm512_cmpgt_epu8_mask(a, thresholds), lb = _mm512_cmpgt_epu8_mask(b, thresholds),
               ld = _mm512_cmpgt_epu8_mask(d, thresholds);
    const Vector minusOne = _mm512_set1_epi8(-1);
    c = _mm512_movm_epi8(la); // -1 where a lives, then one less for each of b and d that does
    c = _mm512_mask_add_epi8(c, lb, c, minusOne);
    c = _mm512_mask_add_epi8(c, ld, c, minusOne);
    x = _mm512_ternarylogic_epi32(_mm512_maskz_mov_epi8(la, a), _mm512_maskz_mov_epi8(lb, b),
                                  _mm512_maskz_mov_epi8(ld, d), 0x96); // a ^ b ^ c
    Store(count + i, c, bits);
    Store(exclusive + i, x, bits);
}

void Reduce(const std::uint8_t* row, const std::int8_t* above, std::int8_t* count, std::uint8_t* exclusive,
            int begin, int end)
{
    const Vector t[3] = {Thresholds(above + begin, All), Thresholds(above + begin + Bytes, All),
                         Thresholds(above + begin + 2 * Bytes, All)};
    Vector c, x;
    for (int i = begin, k = 0; i < end; i += Bytes, k = k == 2 ? 0 : k + 1)
        ReduceVector(row, count, exclusive, t[k], i, First(end - i), c, x);
}

// The next values of the bytes from i in `bits`, from the reduced rows.
template <bool Masked, bool Reduces>
inline Vector NextVector(const StepRows& r, int i, Vector thresholds, Vector valid, Bits bits)
{
    Vector c2, x2;
    if (Reduces) {
        ReduceVector(r.below, r.count2, r.xor2, thresholds, i, bits, c2, x2);
    } else {
        c2 = Load(r.count2 + i, bits);
        x2 = Load(r.xor2 + i, bits);
    }
    const Vector own = Load(r.row + i, bits);
    const Bits lives = _mm512_cmpgt_epu8_mask(own, thresholds);
    const Vector all = _mm512_add_epi8(_mm512_add_epi8(Load(r.count0 + i, bits), Load(r.count1 + i, bits)), c2);
    const Vector neighbours = _mm512_mask_sub_epi8(all, lives, all, _mm512_set1_epi8(-1));
    const Vector x = _mm512_xor_si512(_mm512_ternarylogic_epi32(Load(r.xor0 + i, bits), Load(r.xor1 + i, bits), x2, 0x96),
                                      _mm512_maskz_mov_epi8(lives, own));
    const Bits keep = _mm512_cmpeq_epi8_mask(neighbours, _mm512_set1_epi8(-2));
    const Bits born = _mm512_cmpeq_epi8_mask(neighbours, _mm512_set1_epi8(-3));
    const Vector next = _mm512_mask_mov_epi8(_mm512_maskz_mov_epi8(born, x), keep, own);
    return Masked ? _mm512_and_si512(next, valid) : next;
}

// Replaces the bytes from i in `bits` and counts the living ones.
template <bool Masked, bool Reduces>
__attribute__((always_inline)) inline void StepVector(const StepRows& r, int i, Vector valid, Vector thresholds,
                                                      Vector& counter, Bits bits)
{
    const Vector next = NextVector<Masked, Reduces>(r, i, thresholds, valid, bits);
    Store(r.row + i, next, bits);
    counter = _mm512_mask_add_epi8(counter, _mm512_cmpgt_epu8_mask(next, thresholds) & bits, counter,
                                   _mm512_set1_epi8(1));
}

template <bool Masked, bool Reduces>
void StepVectors(const StepRows& rows, ChannelTables tables, int begin, int end, LiveTally& tally)
{
    // Copies nothing can write through, or every store would reload them.
    const StepRows r = rows;
    int rounds = tally.rounds;
    Vector t[3], valid[3];
    for (int k = 0; k < 3; ++k) {
        t[k] = Thresholds(tables.above + begin + k * Bytes, All);
        valid[k] = Masked ? Load(tables.valid + begin + k * Bytes, All) : Vector{};
    }
    // Byte j of counter k counts channel (64 k + j) % 3.
    Vector c0 = Load(tally.pending, All), c1 = Load(tally.pending + Bytes, All),
           c2 = Load(tally.pending + 2 * Bytes, All);
    for (int i = begin; i < end;) {
        if (rounds == MaxRounds) {
            Store(tally.pending, c0, All);
            Store(tally.pending + Bytes, c1, All);
            Store(tally.pending + 2 * Bytes, c2, All);
            tally.Settle();
            c0 = c1 = c2 = _mm512_setzero_si512();
            rounds = 0;
        }
        const int stop = end - i <= (MaxRounds - rounds) * StepBytes ? end : i + (MaxRounds - rounds) * StepBytes;
        for (; i + StepBytes <= stop; i += StepBytes, ++rounds) {
            if (r.ahead) { // a cache line is one vector
                _mm_prefetch(reinterpret_cast<const char*>(r.ahead + i), _MM_HINT_T1);
                _mm_prefetch(reinterpret_cast<const char*>(r.ahead + i + Bytes), _MM_HINT_T1);
                _mm_prefetch(reinterpret_cast<const char*>(r.ahead + i + 2 * Bytes), _MM_HINT_T1);
            }
            StepVector<Masked, Reduces>(r, i, valid[0], t[0], c0, All);
            StepVector<Masked, Reduces>(r, i + Bytes, valid[1], t[1], c1, All);
            StepVector<Masked, Reduces>(r, i + 2 * Bytes, valid[2], t[2], c2, All);
        }
        if (i < stop) { // the row's last bytes
            StepVector<Masked, Reduces>(r, i, valid[0], t[0], c0, First(end - i));
            if (i + Bytes < end) StepVector<Masked, Reduces>(r, i + Bytes, valid[1], t[1], c1, First(end - i - Bytes));
            if (i + 2 * Bytes < end)
                StepVector<Masked, Reduces>(r, i + 2 * Bytes, valid[2], t[2], c2, First(end - i - 2 * Bytes));
            ++rounds;
            i = end;
        }
    }
    Store(tally.pending, c0, All);
    Store(tally.pending + Bytes, c1, All);
    Store(tally.pending + 2 * Bytes, c2, All);
    tally.rounds = rounds;
}

void Step(const StepRows& rows, ChannelTables tables, int begin, int end, LiveTally& tally)
{
    InRowCase(rows, tables, [&](auto masked, auto reduces) {
        StepVectors<decltype(masked)::value, decltype(reduces)::value>(rows, tables, begin, end, tally);
    });
}

} // namespace

#pragma GCC pop_options

SweepKernels Avx512Kernels() { return {Reduce, Step}; }

#else

SweepKernels Avx512Kernels() { return {}; }

#endif
