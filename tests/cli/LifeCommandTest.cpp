// pixolen-life run as a separate program on files.
#include "io/BmpReader.h"
#include "io/BmpWriter.h"

#include "tests/CommandRunner.h"

#include <fstream>

class LifeCommand : public CommandTest {
protected:
    LifeCommand() : CommandTest(PIXOLEN_LIFE_COMMAND) {}
};

// The tool prints one line of counts: the total first, then red, green and blue. Here the red
// block keeps its 4 cells and the blinker keeps its 3 green cells, so after 3 generations the line
// is "7 4 3 0".
TEST_F(LifeCommand, RunsGenerationsOnTheWholePictureAndPrintsTheCounts)
{
    // A green blinker and a red block, value 200.
    Raster picture(12, 10);
    // Three green pixels in a row at y = 4, x = 3 to 5, form a horizontal blinker. The red block
    // covers x 8 to 9 and y 2 to 3, and that still life never changes.
    for (int x = 3; x <= 5; ++x) picture.FillRect({x, 4, x + 1, 5}, RGB(0, 200, 0));
    picture.FillRect({8, 2, 10, 4}, RGB(200, 0, 0));
    SaveBmpFile(picture, Path("in.bmp"));

    // The option is required. Without it the same two paths fail, which is the second case of the
    // next test.
    const CommandResult r = Run(Path("in.bmp") + " " + Path("out.bmp") + " --generations 3");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "7 4 3 0\n");
    const Raster out = LoadBmpFile(Path("out.bmp"));
    ASSERT_EQ(out.Width(), 12);
    EXPECT_EQ(out.Pixel(4, 3), RGB(0, 200, 0)); // upright after an odd number
    // The blinker turned upright about x = 4, so its old left end at (3, 4) is now dark.
    EXPECT_EQ(out.Pixel(3, 4), 0u);
    EXPECT_EQ(out.Pixel(9, 3), RGB(200, 0, 0));

    // A channel lives only when its value is above its threshold. Red and blue at 200 are not
    // above 255, but green at 200 is above 100, so only the blinker's 3 green cells count.
    const CommandResult high = Run(Path("in.bmp") + " " + Path("out.bmp") + " --generations 1 --thresholds 255,100,255");
    EXPECT_EQ(high.out, "3 0 3 0\n");
    // A threshold of -1 is below every value, even 0, so every channel of every cell starts alive.
    // Each channel then has 5 by 4 = 20 cells, 60 in total.
    const CommandResult cells = Run(Path("in.bmp") + " " + Path("out.bmp") + " --generations 1 --cell 2 --thresholds -1,-1,-1");
    EXPECT_EQ(cells.out, "60 20 20 20\n"); // every one of the 5 by 4 computed cells lives
}

TEST_F(LifeCommand, BadArgumentsAndFilesGiveOneLineAndStatusTwo)
{
    SaveBmpFile(Raster(8, 8), Path("in.bmp"));
    // A text file with a .bmp name, so the input fails as a picture, not as a path.
    std::ofstream(Path("broken.bmp")) << "not a bitmap at all";
    const std::string ok = Path("in.bmp") + " " + Path("out.bmp");
    // Every case must fail with a single line. The cases are: no arguments; no --generations;
    // --generations with no value; a value that is not a number; a negative value; a cell size
    // outside 1, 2, 4, 8; two thresholds instead of three; a threshold that is not a number; a
    // missing input; a broken input; and an output folder that does not exist.
    const std::string cases[] = {
        "",
        ok,
        ok + " --generations",
        ok + " --generations x",
        ok + " --generations -1",
        ok + " --generations 1 --cell 3",
        ok + " --generations 1 --thresholds 1,2",
        ok + " --generations 1 --thresholds 1,2,x",
        ok + " --generations 1 --colour 3",
        Path("missing.bmp") + " " + Path("out.bmp") + " --generations 1",
        Path("broken.bmp") + " " + Path("out.bmp") + " --generations 1",
        Path("in.bmp") + " " + Path("no/such/folder/out.bmp") + " --generations 1",
    };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments);
        ExpectOneLineFailure(Run(arguments));
    }
}

TEST_F(LifeCommand, GenerationZeroIsTheInputsCellsInsideTheFrame)
{
    // A full white picture: its outer rows and columns become the black frame.
    Raster picture(12, 10);
    // The whole 12 by 10 picture is white, so each channel is 255 everywhere.
    picture.FillRect({0, 0, 12, 10}, RGB(255, 255, 255));
    SaveBmpFile(picture, Path("in.bmp"));
    // The options to add, and the exact counts line each must print.
    struct Case { const char* options; const char* line; };
    const Case cases[] = {
        {" --generations 0", "240 80 80 80\n"},                      // 10 by 8 cells inside the frame
        {" --generations 0 --cell 2", "60 20 20 20\n"},              // 5 by 4
        {" --generations 0 --thresholds 255,100,255", "80 0 80 0\n"}, // green alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const CommandResult r = Run(Path("in.bmp") + " " + Path("out.bmp") + c.options);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.line);
    }
    // With "--stats -" the CSV takes standard output, and the plain counts line is not printed.
    // Generation 0 has its own row.
    const CommandResult stats = Run(Path("in.bmp") + " " + Path("out.bmp") + " --generations 0 --stats -");
    EXPECT_EQ(stats.out, "generation,total,red,green,blue\n0,240,80,80,80\n");
    const Raster out = LoadBmpFile(Path("out.bmp"));
    // Column 0, column 11 and row 9 lie on the frame, so they come out black even though the input
    // was white there.
    EXPECT_EQ(out.Pixel(0, 4), 0u);
    EXPECT_EQ(out.Pixel(11, 4), 0u);
    EXPECT_EQ(out.Pixel(5, 9), 0u);
    // A pixel inside the frame keeps its white.
    EXPECT_EQ(out.Pixel(5, 4), RGB(255, 255, 255));
}
