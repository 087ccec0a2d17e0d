// The progress line on a terminal that rewrites lines, on a plain one (TERM
// "dumb" or unset) and on no terminal, with a clock the test moves.
#include "cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = ProgressLine::Clock;

// Feeds (seconds, generations done) to a progress line of 100 generations and
// gives what it wrote, up to and including its end.
std::string Written(ProgressLine::Terminal terminal, std::initializer_list<std::pair<double, int>> updates)
{
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&bytes, &size);
    Clock::time_point now{};
    {
        ProgressLine progress("tool", 100, stream, terminal, [&] { return now; });
        for (auto [seconds, done] : updates) {
            now = Clock::time_point{} + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
            progress.Update(done);
        }
    }
    std::fclose(stream);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

} // namespace

TEST(ProgressLine, APlainTerminalGetsAPlainLineNowAndThenWithTheTimeLeft)
{
    const std::string text = Written(ProgressLine::Terminal::Plain, {{0.5, 5}, {1, 10}, {2, 20}, {6, 50}, {7, 60}});
    EXPECT_EQ(text, "tool: generation 10 of 100 (10%), 1 s, about 9 s left\n"
                    "tool: generation 50 of 100 (50%), 6 s, about 6 s left\n");
}

TEST(ProgressLine, ARewritableTerminalGetsOneLineClearedAtTheEnd)
{
    const std::string text = Written(ProgressLine::Terminal::Rewritable, {{1, 0}, {1.1, 5}, {90, 60}});
    EXPECT_EQ(text, "\rtool: generation 0 of 100 (0%), 1 s\033[K"
                    "\rtool: generation 60 of 100 (60%), 1 min 30 s, about 1 min 00 s left\033[K"
                    "\r\033[K");
}

TEST(ProgressLine, NoTerminalAndAShortRunGetNothing)
{
    EXPECT_EQ(Written(ProgressLine::Terminal::None, {{1, 10}, {20, 50}}), "");
    EXPECT_EQ(Written(ProgressLine::Terminal::Rewritable, {{0.2, 10}, {0.9, 90}}), "");
}

TEST(ProgressLine, TermDumbOrUnsetIsAPlainTerminal)
{
    using T = ProgressLine::Terminal;
    EXPECT_EQ(ProgressLine::KindOf(true, "dumb"), T::Plain);
    EXPECT_EQ(ProgressLine::KindOf(true, nullptr), T::Plain);
    EXPECT_EQ(ProgressLine::KindOf(true, ""), T::Plain);
    EXPECT_EQ(ProgressLine::KindOf(true, "xterm-256color"), T::Rewritable);
    EXPECT_EQ(ProgressLine::KindOf(false, "xterm"), T::None);
    EXPECT_EQ(ProgressLine::KindOf(false, nullptr), T::None);
}
