// The two threads of a run share each generation's bands: every band is
// computed exactly once, and Run returns only when all of them are done.
#include "base/BandWorker.h"

#include <gtest/gtest.h>

#include <atomic>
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
