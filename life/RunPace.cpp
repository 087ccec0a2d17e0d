#include "life/RunPace.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

void RunPace::Start()
{
    clock_.start();
    dueNs_ = 0;
}

void RunPace::WaitForNextGeneration()
{
    if (rate_ <= 0) return;
    // A run that fell behind (a slow engine, a modal dialog) is not made to
    // catch up with a burst: the next generation is due a period after now.
    const qint64 now = clock_.nsecsElapsed();
    const qint64 period = 1'000'000'000 / rate_;
    dueNs_ = std::max(dueNs_ + period, now);
    if (dueNs_ <= now) return;
    const qint64 waitMs = (dueNs_ - now + 999'999) / 1'000'000; // whole milliseconds, never early

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(int(waitMs));
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
}

void RunPace::Wake()
{
    if (waiting_ != nullptr) waiting_->quit();
}
