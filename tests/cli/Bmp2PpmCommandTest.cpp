// pixolen-bmp2ppm run as a separate program on files.
#include "io/BmpWriter.h"
#include "tests/CommandRunner.h"

#include <fstream>

// A fixture that runs the built program, whose path comes from PIXOLEN_BMP2PPM_COMMAND.
class Bmp2PpmCommand : public CommandTest {
protected:
    Bmp2PpmCommand() : CommandTest(PIXOLEN_BMP2PPM_COMMAND) {}
};

TEST_F(Bmp2PpmCommand, WritesTheDecodedPictureAsBinaryPpm)
{
    Raster picture(3, 2);
    picture.FillRect({0, 0, 1, 1}, 0x00C08040); // red 0x40, green 0x80, blue 0xC0
    picture.FillRect({2, 1, 3, 2}, clWhite);
    SaveBmpFile(picture, Path("in.bmp"));
    const CommandResult r = Run(Path("in.bmp") + " " + Path("out.ppm"));
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string ppm = ReadWholeFile(Path("out.ppm"));
    const std::string header = "P6\n3 2\n255\n";
    // The header plus 3 × 2 pixels of 3 bytes each, which is 18 bytes.
    ASSERT_EQ(ppm.size(), header.size() + 18);
    EXPECT_EQ(ppm.substr(0, header.size()), header);
    // PPM stores red first, whereas the raster stores blue first.
    EXPECT_EQ(ppm.substr(header.size(), 3), "\x40\x80\xC0"); // red, green, blue
    // Pixel (2, 1) is the last one, at byte offset (1·3 + 2)·3 = 15.
    EXPECT_EQ(ppm.substr(header.size() + 15, 3), "\xFF\xFF\xFF");
}

TEST_F(Bmp2PpmCommand, BadFilesGiveTheReadersMessage)
{
    std::ofstream(Path("text.bmp")) << "this file is plain text, not a bitmap";
    std::ofstream(Path("empty.bmp"));
    SaveBmpFile(Raster(2, 2), Path("in.bmp"));
    struct Case { std::string arguments; const char* message; };
    // Missing arguments, a missing OUT and an unwritable folder must also fail as one line, but
    // their wording is not fixed here.
    const Case cases[] = {
        {"", nullptr},
        {Path("in.bmp"), nullptr},
        {Path("missing.bmp") + " " + Path("out.ppm"), "No such file or directory"},
        {Path("text.bmp") + " " + Path("out.ppm"), "not a valid BMP picture"},
        {Path("empty.bmp") + " " + Path("out.ppm"), "read error"},
        {Path("in.bmp") + " " + Path("no/folder/out.ppm"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandResult r = Run(c.arguments);
        ExpectOneLineFailure(r);
        if (c.message) {
            // The reader's reason must appear somewhere in the line.
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        }
    }
}

// OUT may be a pipe reached through a link with no path behind it.
TEST_F(Bmp2PpmCommand, WritesIntoAPipeThroughDevStdout)
{
    SaveBmpFile(Raster(2, 1), Path("in.bmp"));
    // The shell pipes the program's output into cat, so /dev/stdout is a pipe and the captured
    // output is what cat passes on.
    const CommandResult r = Run(Path("in.bmp") + " /dev/stdout | cat");
    EXPECT_EQ(r.status, 0) << r.err;
    // Raster(2, 1) starts black, so six zero bytes follow the header.
    EXPECT_EQ(r.out, std::string("P6\n2 1\n255\n") + std::string(6, '\0'));
}
