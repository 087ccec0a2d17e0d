#pragma once
// One line on stderr that follows a long run, shown only when stderr is a
// terminal and the run has taken more than a second.
#include <chrono>

class ProgressLine {
public:
    ProgressLine(const char* tool, int total);
    ~ProgressLine(); // clears the line
    void Update(int done);

private:
    using Clock = std::chrono::steady_clock;
    const char* tool_;
    int total_;
    bool terminal_;
    bool shown_ = false;
    Clock::time_point start_, next_;
};
