// pixolen-life's command-line conventions and the story of a run: CSV, chart and frames.
#include "io/BmpReader.h"
#include "io/BmpWriter.h"
#include "life/LifeRun.h"

#include "tests/CommandRunner.h"

#include <expat.h>
#include <png.h>

#include <sstream>
#include <vector>

namespace {

// The elements named `name` in an XML text, or -1 when it is not well-formed.
int CountElements(const std::string& xml, const std::string& name)
{
    // The count rides to the parser's callback as user data, together with the name it looks for.
    struct Count {
        std::string name;
        int found = 0;
    } count{name};
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &count);
    // The lambda captures nothing, so it turns into the plain function pointer expat needs. It
    // adds 1 whenever the element name matches, since a bool adds as 0 or 1.
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char* element, const XML_Char**) {
        auto* c = static_cast<Count*>(data);
        c->found += c->name == element;
    });
    // The whole text is parsed in one call with isFinal set, so a missing end tag also counts as
    // not well-formed.
    const bool wellFormed = XML_Parse(parser, xml.data(), int(xml.size()), XML_TRUE) == XML_STATUS_OK;
    // The parser is freed before returning on both paths. Once the text is known to be broken, any
    // partial count is dropped.
    XML_ParserFree(parser);
    return wellFormed ? count.found : -1;
}

// A PNG file as a picture, or an empty one when it cannot be read.
Raster ReadPng(const std::string& path)
{
    // libpng's simplified API wants a zeroed png_image with its version set before any read.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return Raster();
    // Asking for PNG_FORMAT_RGB makes libpng give 3 bytes per pixel, whatever the file stores.
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE computes the buffer size from the format chosen above and the image's width
    // and height.
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed with no gap, width * 3 bytes each.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return Raster();
    Raster picture(int(image.width), int(image.height));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // The pixel's byte offset is (y * width + x) * 3. For example, x = 2, y = 1 in a
            // 24-wide image starts at byte 78.
            const png_byte* p = rgb.data() + (std::size_t(y) * image.width + std::size_t(x)) * 3;
            // A one-pixel rectangle sets exactly the pixel at (x, y).
            picture.FillRect({x, y, x + 1, y + 1}, RGB(p[0], p[1], p[2]));
        }
    return picture;
}

} // namespace

class LifeTool : public CommandTest {
protected:
    LifeTool() : CommandTest(PIXOLEN_LIFE_COMMAND) {}

    // A glider-ish mix that changes over a few generations, in all three channels.
    void WriteStartPicture()
    {
        // The blinker and red block from the whole-picture test, plus five pixels shaped as a
        // glider at (12,10) to (13,12).
        Raster picture(24, 20);
        for (int x = 3; x <= 5; ++x) picture.FillRect({x, 4, x + 1, 5}, RGB(0, 200, 0));
        picture.FillRect({8, 2, 10, 4}, RGB(200, 0, 0));
        // With thresholds of 100, the glider lives only in blue (250). Its red (90) and green (60)
        // are not above 100.
        for (auto [x, y] : {std::pair{12, 10}, {13, 11}, {11, 12}, {12, 12}, {13, 12}})
            picture.FillRect({x, y, x + 1, y + 1}, RGB(90, 60, 250));
        SaveBmpFile(picture, Path("in.bmp"));
    }
};

TEST_F(LifeTool, HelpAndVersionGoToStandardOutputWithStatusZero)
{
    const CommandResult help = Run("--help");
    EXPECT_EQ(help.status, 0);
    // Checking rfind at position 0 tests that the text starts with the usage line.
    EXPECT_EQ(help.out.rfind("Usage: pixolen-life", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
    const CommandResult version = Run("--version");
    EXPECT_EQ(version.status, 0);
    // The version line must start with the program name, with no leading text.
    EXPECT_EQ(version.out.rfind("pixolen-life (Pixolen) ", 0), 0u) << version.out;
}

TEST_F(LifeTool, DashIsStandardInputAndOutputAndOptionsTakeBothForms)
{
    WriteStartPicture();
    // Every option is given here in the "--name=value" form. The piped run below gives them as two
    // words, and both runs must match.
    const CommandResult files = Run(Path("in.bmp") + " " + Path("out.bmp") + " --generations=4 --cell=1 --thresholds=100,100,100");
    ASSERT_EQ(files.status, 0) << files.err;
    // "- -" makes standard input the source and standard output the target. The '<' in the
    // arguments feeds in.bmp as standard input.
    const CommandResult piped = Run("--generations 4 --thresholds 100,100,100 - - <" + Path("in.bmp"));
    ASSERT_EQ(piped.status, 0) << piped.err;
    // A byte-for-byte match with out.bmp shows two things: standard output carries only the
    // picture, and both option forms mean the same.
    EXPECT_EQ(piped.out, ReadWholeFile(Path("out.bmp"))) << "the same picture, and no counts line mixed in";
    // "--" ends the options, so the two paths after it are taken as IN and OUT.
    const CommandResult dashdash = Run("--generations 0 -- " + Path("in.bmp") + " " + Path("copy.bmp"));
    EXPECT_EQ(dashdash.status, 0) << dashdash.err;
}

TEST_F(LifeTool, ErrorsAreOneLineWithTheSystemsReason)
{
    SaveBmpFile(Raster(8, 8), Path("in.bmp"));
    struct Case { std::string arguments, line; };
    // Each failure names the path or option at fault, after "pixolen-life: ". For files it then
    // gives the system's own reason, such as "No such file or directory".
    const Case cases[] = {
        {Path("missing.bmp") + " o.bmp --generations 1", "pixolen-life: " + Path("missing.bmp") + ": No such file or directory\n"},
        {folder.string() + " o.bmp --generations 1", "pixolen-life: " + folder.string() + ": Is a directory\n"},
        {Path("in.bmp") + " " + Path("no/dir/o.bmp") + " --generations 1", "pixolen-life: " + Path("no/dir/o.bmp") + ": No such file or directory\n"},
        {Path("in.bmp") + " o.bmp --generations 1 --stats " + Path("no/dir/s.csv"), "pixolen-life: " + Path("no/dir/s.csv") + ": No such file or directory\n"},
        {Path("in.bmp") + " o.bmp --generations=x", "pixolen-life: --generations: not a number: 'x'\n"},
        {Path("in.bmp") + " o.bmp --generations 1 --cell=3", "pixolen-life: --cell: must be 1, 2, 4 or 8\n"},
        {Path("in.bmp") + " o.bmp --generations 1 --help=x", "pixolen-life: --help: takes no value\n"},
        {Path("in.bmp") + " - --generations 1 --stats -", "pixolen-life: standard output: only one of OUT, --stats and --plot can be '-'\n"},
        {Path("in.bmp") + " o.bmp --generations 1 --every 2", "pixolen-life: --every: belongs to --frames\n"},
        {Path("in.bmp") + " o.bmp --generations 1 --frames " + Path("in.bmp"), "pixolen-life: " + Path("in.bmp") + ": Not a directory\n"},
        {Path("in.bmp") + " o.bmp --generations 1 --frames " + Path("no/dir"), "pixolen-life: " + Path("no/dir") + ": No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandResult r = Run(c.arguments);
        ExpectOneLineFailure(r);
        // The exact text is checked, not just its start, so even one extra word breaks the test.
        EXPECT_EQ(r.err, c.line);
    }
}

TEST_F(LifeTool, StatsGiveTheCountsOfEachGenerationOfTheSameRun)
{
    WriteStartPicture();
    const CommandResult r = Run(Path("in.bmp") + " " + Path("out.bmp") + " --generations 6 --thresholds 100,100,100 --stats -");
    ASSERT_EQ(r.status, 0) << r.err;
    std::ostringstream expected;
    expected << "generation,total,red,green,blue\n";
    Raster picture = LoadBmpFile(Path("in.bmp"));
    // The run in this process uses the same cell size 1 and the same thresholds as the command.
    // The check on out.bmp below expects the steps to change this picture.
    LifeRun run(picture, picture.Width(), picture.Height(), 1, {100, 100, 100});
    for (int g = 0; g <= 6; ++g) {
        // Row 0 is the starting population, and each later row is the result of one Step(). So 6
        // generations give 7 rows after the header.
        const Population p = g == 0 ? run.CurrentCounts() : run.Step();
        expected << g << ',' << p.Total << ',' << p.Red << ',' << p.Green << ',' << p.Blue << '\n';
    }
    // The tool's picture after generation 6 must equal the picture the in-process run left behind.
    EXPECT_EQ(LoadBmpFile(Path("out.bmp")), picture) << "the same engine, the same picture";
    EXPECT_EQ(r.out, expected.str());
}

TEST_F(LifeTool, PlotIsWellFormedSvgAndFramesArePngsOfTheRun)
{
    WriteStartPicture();
    const CommandResult r = Run(Path("in.bmp") + " " + Path("out.bmp") + " --generations 5 --thresholds 100,100,100" +
                                " --plot " + Path("run.svg") + " --frames " + Path("frames") + " --every=2");
    ASSERT_EQ(r.status, 0) << r.err;

    // There is one polyline for the total and one for each channel: four series.
    EXPECT_EQ(CountElements(ReadWholeFile(Path("run.svg")), "polyline"), 4)
        << "well-formed, with total and the three channels";

    // A 5-generation run writes frames 0, 2 and 4, with six-digit zero-padded numbers. Frame 5 is
    // not a multiple of 2.
    for (const char* name : {"frame-000000.png", "frame-000002.png", "frame-000004.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / "frames" / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "frames" / "frame-000005.png"));

    Raster picture = LoadBmpFile(Path("in.bmp"));
    {
        LifeRun run(picture, picture.Width(), picture.Height(), 1, {100, 100, 100});
        // Four steps from the start give generation 4, the last frame written.
        for (int g = 0; g < 4; ++g) run.Step();
    }
    const Raster frame = ReadPng((folder / "frames" / "frame-000004.png").string());
    ASSERT_EQ(frame.Width(), picture.Width());
    ASSERT_EQ(frame.Height(), picture.Height());
    // ASSERT stops at the first pixel that differs and reports its coordinates, instead of
    // printing hundreds of failures.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) ASSERT_EQ(frame.Pixel(x, y), picture.Pixel(x, y)) << x << "," << y;
}

TEST_F(LifeTool, ThePlotStartsAtGenerationZero)
{
    WriteStartPicture();
    // A short run draws a dot for each generation of each of the four series.
    for (int generations : {0, 1, 3}) {
        SCOPED_TRACE(generations);
        const CommandResult r = Run(Path("in.bmp") + " " + Path("out.bmp") + " --generations " +
                                    std::to_string(generations) + " --plot " + Path("run.svg"));
        ASSERT_EQ(r.status, 0) << r.err;
        // Generations 0 to N make N + 1 points for each of 4 series. For example, 3 generations
        // give 16 circles.
        EXPECT_EQ(CountElements(ReadWholeFile(Path("run.svg")), "circle"), 4 * (generations + 1));
    }
}
