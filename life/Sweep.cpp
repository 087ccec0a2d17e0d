/*
 * Gives the sweep the fastest kernels the processor runs and settles byte counters of live values.
 * KernelsFor lowers a requested level to what the processor supports, and portable loops serve
 * every other processor.
 */
#include "life/Sweep.h"

#include "life/SweepAvx2.h"
#include "life/SweepAvx512.h"
#include "life/SweepBytes.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr SweepKernels Plain{PlainReduce, PlainStep};

} // namespace

void LiveTally::Settle()
{
    // Pending byte p counts channel p % 3, so each group of three bytes adds into blue, green and
    // red.
    for (int p = 0; p < PendingBytes; p += 3)
        for (int k = 0; k < 3; ++k) living[k] += pending[p + k];
    // Zeroed counters and rounds let the vector kernels count another 255 rounds before a byte
    // could overflow.
    std::fill(std::begin(pending), std::end(pending), std::uint8_t(0));
    rounds = 0;
}

KernelLevel FastestKernelLevel()
{
#if defined(__x86_64__) || defined(__i386__)
    // The AVX-512 kernels use byte and 256-bit forms, so both extensions are needed.
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")) return KernelLevel::Avx512;
    if (__builtin_cpu_supports("avx2")) return KernelLevel::Avx2;
#endif
    return KernelLevel::Plain;
}

SweepKernels KernelsFor(KernelLevel level)
{
    // Levels are ordered Plain < Avx2 < Avx512: asking for Avx512 on a processor with only AVX2
    // gives Avx2.
    level = std::min(level, FastestKernelLevel());
#if defined(__x86_64__) || defined(__i386__)
    if (level == KernelLevel::Avx512) return Avx512Kernels();
    if (level == KernelLevel::Avx2) return Avx2Kernels();
#endif
    return Plain;
}
