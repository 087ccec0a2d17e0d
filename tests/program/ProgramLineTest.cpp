// The window program's command line, run as people run it: --help, --version
// and refusals without any display; a file named on the line with the window up.
#include "io/BmpWriter.h"
#include "tests/CommandRunner.h"

// No display of any kind: the answers must come before Qt is made.
class ProgramWithoutDisplay : public CommandTest {
protected:
    ProgramWithoutDisplay() : CommandTest("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " PIXOLEN_COMMAND) {}
};

// The window up offscreen for two seconds, then ended: status 124 says it was still running.
class ProgramOffscreen : public CommandTest {
protected:
    ProgramOffscreen() : CommandTest("timeout 2 env QT_QPA_PLATFORM=offscreen " PIXOLEN_COMMAND) {}
};

TEST_F(ProgramWithoutDisplay, HelpAndVersionAnswerOnStandardOutput)
{
    const CommandResult help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: pixolen [FILE]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);
    EXPECT_TRUE(help.err.empty()) << help.err;
    const CommandResult version = Run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("pixolen (Pixolen) ", 0), 0u) << version.out;
    EXPECT_NE(version.out.find("MIT licence"), std::string::npos) << version.out;
    EXPECT_TRUE(version.err.empty()) << version.err;
}

TEST_F(ProgramWithoutDisplay, AnyOtherOptionOrASecondFileIsRefusedBeforeTheWindow)
{
    SaveBmpFile(Raster(4, 4), Path("a.bmp"));
    struct Case {
        std::string Arguments, Line;
    };
    const Case cases[] = {
        {"--frobnicate", "pixolen: --frobnicate: unknown option (see --help)\n"},
        {"-style fusion", "pixolen: -style: unknown option (see --help)\n"},
        {"-stylesheet " + Path("a.bmp"), "pixolen: -stylesheet: unknown option (see --help)\n"},
        {"-platform offscreen", "pixolen: -platform: unknown option (see --help)\n"},
        {"--help=yes", "pixolen: --help: takes no value\n"},
        {Path("a.bmp") + " " + Path("a.bmp"), "pixolen: arguments: one FILE at most (see --help)\n"},
        {Path("a.bmp") + " -style fusion", "pixolen: -style: unknown option (see --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const CommandResult r = Run(c.Arguments);
        ExpectOneLineFailure(r);
        EXPECT_EQ(r.err, c.Line);
    }
}

TEST_F(ProgramOffscreen, AFileOnTheLineKeepsTheWindowUpGoodOrBad)
{
    SaveBmpFile(Raster(4, 4), Path("good.bmp"));
    // A bad file shows Open's message box; the program goes on either way.
    for (const std::string& file : {Path("good.bmp"), Path("missing.bmp"), std::string("-- ") + Path("good.bmp")}) {
        SCOPED_TRACE(file);
        const CommandResult r = Run(file);
        EXPECT_EQ(r.status, 124) << r.err;
    }
}
