#pragma once
// A second thread for bands of rows, kept as long as its owner (a Life run,
// the picture control). Each Run the calling thread and the worker take bands
// one at a time, whichever is free first, so a core that is busy with
// something else only costs the bands it does not take. Bands must not depend
// on each other: both threads work in the same picture at once.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class BandWorker {
public:
    BandWorker();
    ~BandWorker(); // stops and joins the thread
    BandWorker(const BandWorker&) = delete;
    BandWorker& operator=(const BandWorker&) = delete;

    // sweep(band) for every band in [0, count), on both threads; returns when
    // all are done. `sweep` may not throw.
    void Run(int count, const std::function<void(int)>& sweep);

private:
    void Loop();
    // Waits for a new ticket without sleeping, for at most SpinTime; false
    // when none came (or the worker is stopping).
    bool AwaitAwake(std::uint64_t seen) const;
    // Takes bands of the generation in the ticket until none is left; gives
    // the last ticket seen.
    std::uint64_t Work();

    // The generation in the high 32 bits, the next band to take in the low;
    // Closed while a generation is being set up.
    static constexpr std::uint64_t Closed = 0x7FFFFFFF;
    std::atomic<std::uint64_t> ticket_{0};
    std::atomic<int> count_{0};
    std::atomic<const std::function<void(int)>*> sweep_{nullptr};
    std::atomic<int> done_{0};
    // The worker sleeps on a condition variable between generations: a wake-up
    // given under the mutex cannot be lost, so the destructor's join never waits
    // for a worker that missed its stop.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false; // under mutex_
    std::atomic<bool> stopping_{false}; // ends the wait awake at once
    static constexpr std::chrono::microseconds SpinTime{2000};
    std::uint32_t generation_ = 0;
    std::thread thread_;
};
