#include "cli/ProgressLine.h"

#include <cstdio>

#include <unistd.h>

ProgressLine::ProgressLine(const char* tool, std::int64_t total)
    : tool_(tool), total_(total), terminal_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()),
      next_(start_ + std::chrono::seconds(1))
{
}

ProgressLine::~ProgressLine()
{
    if (shown_) std::fputs("\r\033[K", stderr);
}

void ProgressLine::Update(std::int64_t done)
{
    if (!terminal_) return;
    const Clock::time_point now = Clock::now();
    if (now < next_) return;
    next_ = now + std::chrono::milliseconds(200);
    shown_ = true;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const int percent = total_ > 0 ? int(double(done) / double(total_) * 100) : 100;
    std::fprintf(stderr, "\r%s: generation %lld of %lld (%d%%), %.0f s\033[K", tool_, (long long)done, (long long)total_, percent, seconds);
    std::fflush(stderr);
}
