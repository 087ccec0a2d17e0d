#pragma once
// One line on stderr that follows a long run, shown only when stderr is a
// terminal and the run has taken more than a second.
#include <chrono>
#include <cstdint>

class ProgressLine {
public:
    ProgressLine(const char* tool, std::int64_t total);
    ~ProgressLine(); // clears the line
    void Update(std::int64_t done);

private:
    using Clock = std::chrono::steady_clock;
    const char* tool_;
    std::int64_t total_;
    bool terminal_;
    bool shown_ = false;
    Clock::time_point start_, next_;
};
