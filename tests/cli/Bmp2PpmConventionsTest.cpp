// pixolen-bmp2ppm's command-line conventions: --help, --version, '-', error lines.
#include "io/BmpWriter.h"
#include "tests/CommandRunner.h"

// The same program, tested here for its command-line conventions.
class Bmp2PpmTool : public CommandTest {
protected:
    Bmp2PpmTool() : CommandTest(PIXOLEN_BMP2PPM_COMMAND) {}
};

TEST_F(Bmp2PpmTool, HelpVersionAndDashes)
{
    const CommandResult help = Run("--help");
    EXPECT_EQ(help.status, 0);
    // rfind with position 0 returns 0 only when the output starts with the text.
    EXPECT_EQ(help.out.rfind("Usage: pixolen-bmp2ppm", 0), 0u) << help.out;
    const CommandResult version = Run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("pixolen-bmp2ppm (Pixolen) ", 0), 0u) << version.out;

    SaveBmpFile(Raster(3, 2), Path("in.bmp"));
    ASSERT_EQ(Run(Path("in.bmp") + " " + Path("out.ppm")).status, 0);
    // Each '-' means a standard stream: the input comes from stdin and the output goes to stdout.
    // The result must match the file conversion byte for byte.
    const CommandResult piped = Run("- - <" + Path("in.bmp"));
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, ReadWholeFile(Path("out.ppm")));
}

TEST_F(Bmp2PpmTool, ErrorsAreOneLineNamingWhatAndWhy)
{
    std::ofstream(Path("text.bmp")) << "this file is plain text, not a bitmap";
    struct Case { std::string arguments, line; };
    // Each expected line gives the program name, what failed (the arguments, an option, a file or
    // standard input) and why.
    const Case cases[] = {
        {"", "pixolen-bmp2ppm: arguments: IN.bmp and OUT.ppm are needed (see --help)\n"},
        {"--colour x y", "pixolen-bmp2ppm: --colour: unknown option (see --help)\n"},
        {Path("missing.bmp") + " o.ppm", "pixolen-bmp2ppm: " + Path("missing.bmp") + ": No such file or directory\n"},
        {Path("text.bmp") + " o.ppm", "pixolen-bmp2ppm: " + Path("text.bmp") + ": not a valid BMP picture\n"},
        {"- o.ppm </dev/null", "pixolen-bmp2ppm: standard input: read error\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandResult r = Run(c.arguments);
        ExpectOneLineFailure(r);
        EXPECT_EQ(r.err, c.line);
    }
}
