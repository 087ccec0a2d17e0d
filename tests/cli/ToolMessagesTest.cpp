// Both headless tools say what failed in English, also where the shared
// readers and writers speak the window's language.
#include "io/BmpWriter.h"
#include "tests/CommandRunner.h"

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

namespace {

class ToolMessages : public CommandTest, public ::testing::WithParamInterface<const char*> {
protected:
    ToolMessages() : CommandTest(GetParam()) {}

    // The tool's name, as it must begin every error line.
    std::string Tool() const { return Life() ? "pixolen-life" : "pixolen-bmp2ppm"; }
    // The parameter is the program's path. Paths that contain "pixolen-life" select the Life tool.
    bool Life() const { return std::string(GetParam()).find("pixolen-life") != std::string::npos; }
    std::string Arguments(const std::string& in, const std::string& out) const
    {
        // pixolen-life needs --generations, so one generation is added to keep that from being the
        // error.
        return in + " " + out + (Life() ? " --generations 1" : "");
    }
};

bool Ascii(const std::string& text)
{
    // Every byte must be below 0x80. A translated message in UTF-8, with accented letters, would
    // fail.
    return std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; });
}

} // namespace

TEST_P(ToolMessages, EveryFailingFileIsOneExactEnglishLine)
{
    // A valid 20 by 10 BMP, which also serves as the base of the cut file.
    const std::vector<std::uint8_t> bmp = EncodeBmp(Raster(20, 10));
    std::ofstream(Path("in.bmp"), std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
    // Seven bytes short, so the header looks valid but the pixel data ends too early.
    std::ofstream(Path("cut.bmp"), std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size() - 7));
    std::ofstream(Path("text.bmp")) << "plain text, no picture";
    // Constructing the ofstream alone creates an empty file.
    std::ofstream(Path("empty.bmp"));
    // A FIFO as input must fail at once with "cannot open" instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(Path("pipe.bmp").c_str(), 0666), 0);
    std::filesystem::create_directory(Path("folder"));

    struct Case { std::string in, out, reason; };
    // Input failures give the reader's text. Output failures give the system's reason for the path
    // that cannot be made.
    const Case cases[] = {
        {Path("missing.bmp"), Path("o"), Path("missing.bmp") + ": No such file or directory"},
        {Path("text.bmp"), Path("o"), Path("text.bmp") + ": not a valid BMP picture"},
        {Path("empty.bmp"), Path("o"), Path("empty.bmp") + ": read error"},
        {Path("cut.bmp"), Path("o"), Path("cut.bmp") + ": read error"},
        {Path("pipe.bmp"), Path("o"), Path("pipe.bmp") + ": cannot open"},
        {"- </dev/null", Path("o"), "standard input: read error"},
        {"- <" + Path("text.bmp"), Path("o"), "standard input: not a valid BMP picture"},
        {Path("in.bmp"), Path("no/such/folder/o"), Path("no/such/folder/o") + ": No such file or directory"},
        {Path("in.bmp"), Path("folder"), Path("folder") + ": Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in + " " + c.out);
        const CommandResult r = Run(Arguments(c.in, c.out));
        ExpectOneLineFailure(r);
        // The exact line is "<tool>: <path>: <reason>", with standard input named in words.
        EXPECT_EQ(r.err, Tool() + ": " + c.reason + "\n");
        EXPECT_TRUE(Ascii(r.err)) << r.err;
        // No case may leave the output behind, even when only the input was bad.
        EXPECT_FALSE(std::filesystem::exists(Path("o")));
    }
}

INSTANTIATE_TEST_SUITE_P(BothTools, ToolMessages, ::testing::Values(PIXOLEN_BMP2PPM_COMMAND, PIXOLEN_LIFE_COMMAND),
                         [](const auto& info) {
                             // The test names end in "life" or "bmp2ppm" instead of an index.
                             return std::string(info.param).find("pixolen-life") != std::string::npos ? "life" : "bmp2ppm";
                         });
