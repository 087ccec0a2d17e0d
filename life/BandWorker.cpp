/*
 * Runs prepare(1) and sweep(1) on a second thread while the caller runs band 0, the two meeting at
 * a two-party barrier three times per Run; the destructor sets stop_ and arrives once, ending the
 * loop.
 */
#include "life/BandWorker.h"

BandWorker::BandWorker() : thread_([this] { Loop(); }) {}

BandWorker::~BandWorker()
{
    stop_ = true;
    sync_.arrive_and_wait();
    thread_.join();
}

void BandWorker::Run(const std::function<void(int)>& prepare, const std::function<void(int)>& sweep)
{
    // Pointers suffice because Run keeps the caller waiting until the last barrier.
    prepare_ = &prepare;
    sweep_ = &sweep;
    sync_.arrive_and_wait(); // start
    prepare(0);
    sync_.arrive_and_wait(); // both boundaries reduced
    sweep(0);
    sync_.arrive_and_wait(); // both bands done
}

void BandWorker::Loop()
{
    while (true) {
        sync_.arrive_and_wait();
        if (stop_) return;
        (*prepare_)(1);
        sync_.arrive_and_wait();
        (*sweep_)(1);
        sync_.arrive_and_wait();
    }
}
