// The tools read PNG by its content and pixolen-life writes PNG for a ".png" OUT.
#include "io/BmpReader.h"
#include "io/BmpWriter.h"
#include "tests/CommandRunner.h"
#include "tests/PngSamples.h"

#include <fstream>
#include <vector>

namespace {

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    // The bytes are written in binary mode, so none are translated.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Makes a byte vector from a string's characters, for the PNG decoder.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

class Bmp2PpmPng : public CommandTest {
protected:
    Bmp2PpmPng() : CommandTest(PIXOLEN_BMP2PPM_COMMAND) {}
};

class LifePng : public CommandTest {
protected:
    LifePng() : CommandTest(PIXOLEN_LIFE_COMMAND) {}
};

// The PNG goes under a .bmp name, so the tool must tell the format from the bytes, not from the
// name.
TEST_F(Bmp2PpmPng, EveryKindDecodesAsTheBmpOfTheSamePicture)
{
    for (const PngKind& kind : AllPngKinds()) {
        SCOPED_TRACE(kind.Name);
        // A PNG under a BMP name, and on standard input.
        WriteFile(Path("in.bmp"), MakePng(kind, 19, 11));
        SaveBmpFile(ExpectedPngPicture(kind, 19, 11), Path("same.bmp"));
        // With "-" as OUT the tool writes the PPM to standard output, and that output is compared
        // below.
        const CommandResult png = Run(Path("in.bmp") + " -");
        const CommandResult piped = Run("- - <" + Path("in.bmp"));
        const CommandResult bmp = Run(Path("same.bmp") + " -");
        ASSERT_EQ(png.status, 0) << png.err;
        ASSERT_EQ(piped.status, 0) << piped.err;
        // Both the file and the piped PNG must give the same bytes as the BMP holding the expected
        // picture.
        EXPECT_EQ(png.out, bmp.out);
        EXPECT_EQ(piped.out, bmp.out);
    }
}

TEST_F(Bmp2PpmPng, ACutPngIsOneLineWithTheReadersMessage)
{
    const auto file = MakePng({"RGB 8", PNG_COLOR_TYPE_RGB, 8, false, false}, 30, 30);
    // The last 30 bytes are dropped, so the file ends inside the PNG data.
    WriteFile(Path("cut.png"), {file.begin(), file.end() - 30});
    const CommandResult r = Run(Path("cut.png") + " " + Path("out.ppm"));
    ExpectOneLineFailure(r);
    // Only the prefix (tool name and path) is fixed. The rest of the line is whatever the PNG
    // reader reports.
    EXPECT_EQ(r.err.rfind("pixolen-bmp2ppm: " + Path("cut.png") + ": ", 0), 0u) << r.err;
}

TEST_F(LifePng, PngInAndOutRunAsTheBmpDoes)
{
    const PngKind kind{"RGBA 8 interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false};
    WriteFile(Path("in.png"), MakePng(kind, 40, 30));
    SaveBmpFile(ExpectedPngPicture(kind, 40, 30), Path("in.bmp"));
    const CommandResult fromBmp = Run("--generations 3 " + Path("in.bmp") + " " + Path("out.bmp"));
    // The upper-case ".PNG" still picks PNG output, and the test expects the same result as with
    // out.bmp.
    const CommandResult fromPng = Run("--generations 3 " + Path("in.png") + " " + Path("out.PNG"));
    ASSERT_EQ(fromBmp.status, 0) << fromBmp.err;
    ASSERT_EQ(fromPng.status, 0) << fromPng.err;
    EXPECT_EQ(fromPng.out, fromBmp.out) << "the same populations";
    // libpng decodes the written file, which must hold the same pixels as the BMP run wrote.
    const Raster written = ReadPngWithLibpng(Bytes(ReadWholeFile(Path("out.PNG"))));
    EXPECT_TRUE(written == LoadBmpFile(Path("out.bmp")));
    // Standard output stays BMP.
    const CommandResult piped = Run("--generations 3 " + Path("in.png") + " - ");
    // Reading PNG input still gives BMP bytes on standard output, identical to out.bmp.
    EXPECT_EQ(piped.out, ReadWholeFile(Path("out.bmp")));
}

TEST_F(LifePng, VersionNamesTheLicence)
{
    const CommandResult r = Run("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("MIT licence"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Copyright (C) 2026 the Pixolen developers"), std::string::npos) << r.out;
}
