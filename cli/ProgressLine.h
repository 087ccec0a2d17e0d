#pragma once
// One line on stderr that follows a long run, shown only when stderr is a
// terminal and the run has taken more than a second. A terminal that takes no
// control codes (TERM "dumb" or unset) gets a plain line now and then instead.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;
    enum class Terminal { None, Plain, Rewritable };

    // Standard error, as the environment says it is.
    ProgressLine(const char* tool, std::int64_t total);
    // Any stream and clock, for the tests.
    ProgressLine(const char* tool, std::int64_t total, std::FILE* stream, Terminal terminal,
                 std::function<Clock::time_point()> now);
    ~ProgressLine(); // clears a rewritable line
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Update(std::int64_t done);

    // The kind of terminal standard error is, from isatty and TERM.
    static Terminal StandardError();
    static Terminal KindOf(bool isTerminal, const char* term);

private:
    const char* tool_;
    std::int64_t total_;
    std::FILE* stream_;
    Terminal terminal_;
    std::function<Clock::time_point()> now_;
    bool shown_ = false;
    Clock::time_point start_, next_;
};
