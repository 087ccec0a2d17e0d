// One generation (compute plus show) on a random picture, next to the copy
// that a generation at cell size 1 used to need anyway: two 36,000,000-byte
// memcpys. Report the generations as ratios to TwoCopies of the same run, in
// wall time (the second thread's work is not in the calling thread's CPU time).
#include "life/LifeRun.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

Raster RandomPicture()
{
    Raster picture(4000, 3000);
    std::mt19937 random(1);
    for (std::size_t i = 0; i < picture.SizeBytes(); ++i) picture.Bits()[i] = std::uint8_t(random());
    return picture;
}

void Generation(benchmark::State& state)
{
    const int W = int(state.range(0)), H = int(state.range(1)), n = int(state.range(2));
    const int threads = int(state.range(3)); // 0: as the window and the command choose
    Raster picture = RandomPicture();
    LifeRun run(picture, W, H, n, Thresholds{}, threads);
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.Step());
        benchmark::ClobberMemory();
    }
}

void TwoCopies(benchmark::State& state)
{
    std::vector<std::uint8_t> a(36000000, 1), b(36000000, 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::ClobberMemory();
        std::memcpy(a.data(), b.data(), b.size());
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(TwoCopies)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Generation)
    ->ArgNames({"W", "H", "n", "threads"})
    ->Args({4000, 3000, 1, 1})
    ->Args({4000, 3000, 1, 2})
    ->Args({3200, 2400, 2, 1})
    ->Args({3200, 2400, 2, 2})
    ->Args({3200, 2400, 4, 1})
    ->Args({3200, 2400, 4, 2})
    ->Args({3200, 2400, 8, 1})
    ->Args({3200, 2400, 8, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Generation)
    ->Name("SmallGeneration")
    ->ArgNames({"W", "H", "n", "threads"})
    ->Args({320, 240, 1, 1})
    ->Args({320, 240, 1, 2})
    ->Args({320, 240, 1, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
