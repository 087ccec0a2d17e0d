// The two threads share each Run's bands: every band is computed exactly
// once, Run returns only when all of them are done, and the worker sleeps
// when its owner pauses.
#include "base/BandWorker.h"
#include "tests/CpuTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>


TEST(BandWorker, RunsEveryBandOnceAndReturnsWhenAllAreDone)
{
    BandWorker worker;
    std::vector<std::atomic<int>> runs(16);
    for (int generation = 0; generation < 3000; ++generation) {
        const int count = 1 + generation % 16;
        for (auto& r : runs) r.store(0);
        worker.Run(count, [&](int band) {
            if (band % 3 == 0) // some bands take longer
                for (int spin = 0; spin < 200; ++spin) asm volatile("");
            runs[std::size_t(band)].fetch_add(1);
        });
        for (int band = 0; band < 16; ++band)
            ASSERT_EQ(runs[std::size_t(band)].load(), band < count ? 1 : 0) << generation << " " << band;
    }
}

// Every run ends its worker; the end must reach a worker whatever it was doing
// (asleep, just woken, between two generations), or the run never returns.
TEST(BandWorker, EndsAtOnceWhateverTheWorkerIsDoing)
{
    for (int attempt = 0; attempt < 3000; ++attempt) {
        BandWorker worker;
        for (int generation = 0; generation < attempt % 3; ++generation)
            worker.Run(1 + attempt % 5, [](int) {});
    }
}

// Between the Runs of a paced owner (long pauses) the worker sleeps: it does
// not keep a core busy waiting for work that is far off.
TEST(BandWorker, AWorkerWithLongPausesBetweenRunsSleepsThroughThem)
{
    BandWorker worker;
    worker.Run(2, [](int) {});
    const double before = ProcessCpuSeconds();
    for (int run = 0; run < 25; ++run) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        worker.Run(2, [](int) {});
    }
    // Awake through every pause would be half a second of processor time,
    // and awake for the first 2 ms of each one 50 ms.
    EXPECT_LT(ProcessCpuSeconds() - before, 0.025);
}
