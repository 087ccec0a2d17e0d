#pragma once
// A second thread for the lower band of rows, kept for the whole run. Each
// generation runs in two phases on both threads: first every band reduces the
// rows on its boundaries while they still hold the old generation, then, past
// a barrier, every band computes its rows in place.
#include <barrier>
#include <functional>
#include <thread>

class BandWorker {
public:
    BandWorker();
    ~BandWorker(); // stops and joins the thread
    BandWorker(const BandWorker&) = delete;
    BandWorker& operator=(const BandWorker&) = delete;

    // prepare(band) on both threads, a barrier, then sweep(band); returns when
    // both bands are done. The calling thread takes band 0. Neither may throw.
    void Run(const std::function<void(int)>& prepare, const std::function<void(int)>& sweep);

private:
    void Loop();

    std::barrier<> sync_{2};
    const std::function<void(int)>* prepare_ = nullptr;
    const std::function<void(int)>* sweep_ = nullptr;
    bool stop_ = false; // published to the worker by the barrier
    std::thread thread_;
};
