/*
 * Reports how far a run has got on a stream, with a clock deciding when. The constructor records
 * the start and sets the first report one second later. Each Update prints only once that moment
 * has passed, then moves the next moment 5 s ahead on a plain terminal or 200 ms ahead on a
 * rewritable one. A rewritable terminal has one line overwritten in place, a plain one gets a new
 * line each time, and None prints nothing. The destructor erases a rewritten line if one was
 * shown.
 */
#include "cli/ProgressLine.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

// A plain terminal keeps every line: one now and then is enough.
constexpr auto PlainInterval = std::chrono::seconds(5);
constexpr auto RewriteInterval = std::chrono::milliseconds(200);

std::string Duration(double seconds)
{
    // Rounds to the nearest second: 3725.4 s becomes 3725, which prints as "1 h 02 min" (3725 /
    // 3600 = 1, 3725 / 60 % 60 = 2).
    const long long s = (long long)(seconds + 0.5);
    char text[48];
    if (s < 60) std::snprintf(text, sizeof text, "%lld s", s);
    else if (s < 3600) std::snprintf(text, sizeof text, "%lld min %02lld s", s / 60, s % 60);
    else std::snprintf(text, sizeof text, "%lld h %02lld min", s / 3600, s / 60 % 60);
    return text;
}

} // namespace

ProgressLine::Terminal ProgressLine::StandardError()
{
    return KindOf(::isatty(STDERR_FILENO) == 1, std::getenv("TERM"));
}

ProgressLine::Terminal ProgressLine::KindOf(bool isTerminal, const char* term)
{
    if (!isTerminal) return Terminal::None;
    // An unset or empty TERM is treated like "dumb", since nothing says the terminal understands
    // control codes.
    if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return Terminal::Plain;
    return Terminal::Rewritable;
}

ProgressLine::ProgressLine(const char* tool, std::int64_t total)
    : ProgressLine(tool, total, stderr, StandardError(), [] { return Clock::now(); })
{
}

// start_ is initialised by calling now_, which works only because now_ is declared before start_
// in the class.
ProgressLine::ProgressLine(const char* tool, std::int64_t total, std::FILE* stream, Terminal terminal,
                           std::function<Clock::time_point()> now)
    : tool_(tool), total_(total), stream_(stream), terminal_(terminal), now_(std::move(now)), start_(now_()),
      next_(start_ + std::chrono::seconds(1))
{
}

ProgressLine::~ProgressLine()
{
    if (shown_ && terminal_ == Terminal::Rewritable) {
        // The carriage return and erase-to-end-of-line leave the cursor on a clean line for
        // whatever is printed next.
        std::fputs("\r\033[K", stream_);
        std::fflush(stream_);
    }
}

void ProgressLine::Update(std::int64_t done)
{
    if (terminal_ == Terminal::None) return;
    const Clock::time_point now = now_();
    if (now < next_) return;
    next_ = now + (terminal_ == Terminal::Plain ? std::chrono::duration_cast<Clock::duration>(PlainInterval)
                                                : std::chrono::duration_cast<Clock::duration>(RewriteInterval));
    shown_ = true;
    // Elapsed time feeds both the shown duration and the estimate: for example, 30 s with 50 of
    // 200 done gives 30 × 150 / 50, so about 90 s left.
    const double seconds = std::chrono::duration<double>(now - start_).count();
    // A total of zero shows 100% rather than dividing by zero.
    const int percent = total_ > 0 ? int(double(done) / double(total_) * 100) : 100;
    std::string line = std::string(tool_) + ": generation " + std::to_string(done) + " of " +
                       std::to_string(total_) + " (" + std::to_string(percent) + "%), " + Duration(seconds);
    // The rate so far, once there is one, gives the rest.
    if (done > 0 && done <= total_)
        line += ", about " + Duration(seconds * double(total_ - done) / double(done)) + " left";
    // On a rewritable terminal, the trailing erase removes leftovers when a line is shorter than
    // the one it overwrites.
    if (terminal_ == Terminal::Plain) std::fprintf(stream_, "%s\n", line.c_str());
    else std::fprintf(stream_, "\r%s\033[K", line.c_str());
    std::fflush(stream_);
}
