#include "life/Sweep.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// v > t on bytes, as a signed compare of both moved down by 128 (one
// instruction); 0xFF where alive.
inline std::uint8_t Live(std::uint8_t v, std::int8_t t) { return std::uint8_t(-(std::int8_t(v ^ 0x80) > t)); }

// One byte's next value from the summed reduced rows; `minus` is minus the
// number of live values among all nine, `x` their xor.
inline std::uint8_t Next(std::uint8_t own, std::int8_t t, std::uint8_t valid, std::int8_t minus, std::uint8_t x)
{
    const std::uint8_t m = Live(own, t);
    const std::int8_t neighbours = std::int8_t(minus - std::int8_t(m)); // minus the eight neighbours' live count
    x = std::uint8_t(x ^ (own & m));
    const std::uint8_t keep = std::uint8_t(-(neighbours == -2));
    const std::uint8_t born = std::uint8_t(-(neighbours == -3));
    return std::uint8_t(((own & keep) | (x & born)) & valid);
}

} // namespace

// Branch-free loops that g++ vectorises; the AVX2 clones are chosen at run time.
__attribute__((target_clones("avx2", "default")))
void ReduceRow(const std::uint8_t* __restrict row, std::int8_t* __restrict count, std::uint8_t* __restrict exclusive,
               ChannelTables tables, int begin, int end)
{
    const std::int8_t* __restrict above = tables.above;
    for (int i = begin; i < end; ++i) {
        const std::int8_t t = above[i];
        const std::uint8_t a = row[i - 3], b = row[i], c = row[i + 3];
        const std::uint8_t ma = Live(a, t), mb = Live(b, t), mc = Live(c, t);
        count[i] = std::int8_t(ma + mb + mc);
        exclusive[i] = std::uint8_t((a & ma) ^ (b & mb) ^ (c & mc));
    }
}

// With every channel's threshold in 0..254 (the usual case) the mask is left
// out of the loops.
template <bool Masked>
__attribute__((always_inline)) inline void ReduceAndStep(const std::uint8_t* __restrict below,
                                                         std::uint8_t* __restrict row,
                                                         const std::int8_t* __restrict count0,
                                                         const std::uint8_t* __restrict xor0,
                                                         const std::int8_t* __restrict count1,
                                                         const std::uint8_t* __restrict xor1,
                                                         std::int8_t* __restrict count2, std::uint8_t* __restrict xor2,
                                                         ChannelTables tables, std::uint8_t* __restrict alive,
                                                         int begin, int end)
{
    const std::int8_t* __restrict above = tables.above;
    const std::uint8_t* __restrict valid = tables.valid;
    for (int i = begin; i < end; ++i) {
        const std::int8_t t = above[i];
        const std::uint8_t a = below[i - 3], b = below[i], c = below[i + 3];
        const std::uint8_t ma = Live(a, t), mb = Live(b, t), mc = Live(c, t);
        const std::int8_t c2 = std::int8_t(ma + mb + mc);
        const std::uint8_t x2 = std::uint8_t((a & ma) ^ (b & mb) ^ (c & mc));
        count2[i] = c2;
        xor2[i] = x2;
        const std::uint8_t value = Next(row[i], t, Masked ? valid[i] : 0xFF, std::int8_t(count0[i] + count1[i] + c2),
                                        std::uint8_t(xor0[i] ^ xor1[i] ^ x2));
        row[i] = value;
        alive[i] = std::uint8_t(alive[i] - Live(value, t));
    }
}

template <bool Masked>
__attribute__((always_inline)) inline void Step(std::uint8_t* __restrict row, const std::int8_t* __restrict count0,
                                                const std::uint8_t* __restrict xor0,
                                                const std::int8_t* __restrict count1,
                                                const std::uint8_t* __restrict xor1,
                                                const std::int8_t* __restrict count2,
                                                const std::uint8_t* __restrict xor2, ChannelTables tables,
                                                std::uint8_t* __restrict alive, int begin, int end)
{
    const std::int8_t* __restrict above = tables.above;
    const std::uint8_t* __restrict valid = tables.valid;
    for (int i = begin; i < end; ++i) {
        const std::int8_t t = above[i];
        const std::uint8_t value = Next(row[i], t, Masked ? valid[i] : 0xFF,
                                        std::int8_t(count0[i] + count1[i] + count2[i]),
                                        std::uint8_t(xor0[i] ^ xor1[i] ^ xor2[i]));
        row[i] = value;
        alive[i] = std::uint8_t(alive[i] - Live(value, t));
    }
}

__attribute__((target_clones("avx2", "default")))
void ReduceAndStepRow(const std::uint8_t* below, std::uint8_t* row, const std::int8_t* count0,
                      const std::uint8_t* xor0, const std::int8_t* count1, const std::uint8_t* xor1,
                      std::int8_t* count2, std::uint8_t* xor2, ChannelTables tables, std::uint8_t* alive, int begin,
                      int end)
{
    if (tables.valid)
        ReduceAndStep<true>(below, row, count0, xor0, count1, xor1, count2, xor2, tables, alive, begin, end);
    else
        ReduceAndStep<false>(below, row, count0, xor0, count1, xor1, count2, xor2, tables, alive, begin, end);
}

__attribute__((target_clones("avx2", "default")))
void StepRow(std::uint8_t* row, const std::int8_t* count0, const std::uint8_t* xor0, const std::int8_t* count1,
             const std::uint8_t* xor1, const std::int8_t* count2, const std::uint8_t* xor2, ChannelTables tables,
             std::uint8_t* alive, int begin, int end)
{
    if (tables.valid)
        Step<true>(row, count0, xor0, count1, xor1, count2, xor2, tables, alive, begin, end);
    else
        Step<false>(row, count0, xor0, count1, xor1, count2, xor2, tables, alive, begin, end);
}

void StreamCopy(std::uint8_t* to, const std::uint8_t* from, std::size_t bytes)
{
#if defined(__SSE2__)
    // Up to the first 16-byte boundary of the target with plain stores, then
    // whole 16-byte stores that do not fill the cache with blocks nobody reads soon.
    const std::size_t head = std::min(bytes, std::size_t(-reinterpret_cast<std::uintptr_t>(to) & 15));
    std::memcpy(to, from, head);
    std::size_t i = head;
    for (; i + 16 <= bytes; i += 16)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
    std::memcpy(to + i, from + i, bytes - i);
#else
    std::memcpy(to, from, bytes);
#endif
}

void StoresDone()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}
