#include "base/BandWorker.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

BandWorker::BandWorker() : thread_([this] { Loop(); }) {}

BandWorker::~BandWorker()
{
    stopping_.store(true, std::memory_order_relaxed);
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t BandWorker::Work()
{
    std::uint64_t ticket = ticket_.load(std::memory_order_acquire);
    while (true) {
        const int band = int(ticket & 0xFFFFFFFFu);
        if (band >= count_.load(std::memory_order_relaxed)) return ticket;
        // Fails when the other thread took the band first or a new generation began.
        if (ticket_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
            (*sweep_.load(std::memory_order_relaxed))(band);
            done_.fetch_add(1, std::memory_order_release);
            ticket = ticket_.load(std::memory_order_acquire);
        }
    }
}

void BandWorker::Run(int count, const std::function<void(int)>& sweep)
{
    // Nothing of the last generation is in use: all its bands are done. Its
    // ticket is closed first, so that a worker holding it cannot take one of
    // the new bands under the old generation once the new count is stored.
    ++generation_;
    ticket_.store(std::uint64_t(generation_) << 32 | Closed, std::memory_order_release);
    count_.store(count, std::memory_order_relaxed);
    sweep_.store(&sweep, std::memory_order_relaxed);
    done_.store(0, std::memory_order_relaxed);
    ticket_.store(std::uint64_t(generation_) << 32, std::memory_order_release);
    {
        const std::lock_guard lock(mutex_); // the worker is waiting or sees the new ticket
    }
    wake_.notify_one();
    Work();
    // Only a band the worker is computing right now is left to wait for.
    for (int spins = 0; done_.load(std::memory_order_acquire) < count; ++spins) {
        if (spins < 4096) {
#if defined(__SSE2__)
            _mm_pause();
#endif
        } else {
            std::this_thread::yield();
        }
    }
}

bool BandWorker::AwaitAwake(std::uint64_t seen) const
{
    const auto until = std::chrono::steady_clock::now() + SpinTime;
    for (int spins = 0;; ++spins) {
        if (ticket_.load(std::memory_order_acquire) != seen) return true;
        if (stopping_.load(std::memory_order_relaxed)) return false;
#if defined(__SSE2__)
        _mm_pause();
#endif
        if (spins % 64 == 0) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::yield(); // to whatever else this core has to run
        }
    }
}

void BandWorker::Loop()
{
    std::uint64_t seen = 0;
    bool awake = false;
    while (true) {
        // A busy owner's next Run comes within a fraction of a millisecond
        // (a window shows a generation between two): waiting for it awake
        // spares waking a sleeping core for every Run, which can take a tenth
        // of a millisecond. When the last wait was longer than SpinTime (a
        // paced run, an owner at rest) the worker sleeps at once.
        const auto idleSince = std::chrono::steady_clock::now();
        if (!awake || !AwaitAwake(seen)) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || ticket_.load(std::memory_order_acquire) != seen; });
            if (stop_) return;
        }
        awake = std::chrono::steady_clock::now() - idleSince < SpinTime;
        seen = Work();
    }
}
