#pragma once
// The speed of a run in the window: as fast as the engine goes, or a number
// of generations a second. Between two generations of a slow run the window
// waits in the message loop, idle (a timer, no busy wait), so every command
// runs there as it does in the pause after a generation; a stop wakes it.
#include <QElapsedTimer>

class QEventLoop;

class RunPace {
public:
    // 0: as fast as the engine goes.
    void SetGenerationsPerSecond(int rate) { rate_ = rate; }
    int GenerationsPerSecond() const { return rate_; }

    // A run starts: its first generation is due at once.
    void Start();
    // After a generation has been shown: waits until the next one is due at
    // the present speed (measured from when this one was due, so the pace
    // holds while the engine keeps up), or until Wake.
    void WaitForNextGeneration();
    void Wake();

private:
    int rate_ = 0;
    QElapsedTimer clock_;
    qint64 dueNs_ = 0; // when the generation just shown was due
    QEventLoop* waiting_ = nullptr;
};
