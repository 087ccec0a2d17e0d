// How both headless tools treat their files: IN that is no regular file or
// too large a picture, and an OUT that is replaced only when written whole.
#include "io/BmpWriter.h"
#include "tests/CommandRunner.h"
#include "tests/FileSizeLimit.h"
#include "tests/fuzz/BmpSamples.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

class ToolFiles : public CommandTest, public ::testing::WithParamInterface<const char*> {
protected:
    ToolFiles() : CommandTest(GetParam()) {}

    std::string Arguments(const std::string& in, const std::string& out) const
    {
        const bool life = std::string(GetParam()).find("pixolen-life") != std::string::npos;
        return in + " " + out + (life ? " --generations 1" : "");
    }

    void WriteFile(const char* name, const std::vector<std::uint8_t>& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

TEST_P(ToolFiles, AnInputThatIsNoRegularFileIsRefusedAtOnce)
{
    ASSERT_EQ(::mkfifo(Path("pipe.bmp").c_str(), 0666), 0);
    // Without the check this would wait for a writer until ctest's timeout.
    const CommandResult r = Run(Arguments(Path("pipe.bmp"), Path("out")));
    ExpectOneLineFailure(r);
    EXPECT_NE(r.err.find(Path("pipe.bmp") + ": cannot open\n"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Path("out")));
}

TEST_P(ToolFiles, APictureTooLargeForMemoryGetsOneLineOfItsOwn)
{
    // A few bytes of RLE that claim 2147483647 x 2147483647 pixels.
    WriteFile("huge.bmp", bmpsamples::Build({.width = 2147483647, .height = 2147483647, .bits = 8, .compression = 1,
                                                               .colorsUsed = 2},
                                                              {0, 0xFFFFFF}, {0, 1}));
    const CommandResult r = Run(Arguments(Path("huge.bmp"), Path("out")));
    ExpectOneLineFailure(r);
    EXPECT_NE(r.err.find("does not fit in memory"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("bad_alloc"), std::string::npos) << r.err;
}

TEST_P(ToolFiles, OutIsReplacedOnlyWhenWrittenWhole)
{
    SaveBmpFile(Raster(100, 100), Path("in.bmp"));
    WriteFile("bad.bmp", {'B', 'M', 0, 0});
    const std::string old = "the old output, which must survive";
    std::ofstream(Path("out")) << old;

    // A decode that fails.
    ExpectOneLineFailure(Run(Arguments(Path("bad.bmp"), Path("out"))));
    EXPECT_EQ(ReadWholeFile(Path("out")), old);

    // A disk that fills up half-way: a file size limit, inherited by the tool.
    const CommandResult r = [&] {
        const FileSizeLimit limit(8192);
        return Run(Arguments(Path("in.bmp"), Path("out")));
    }();
    ExpectOneLineFailure(r);
    // The tools name the system's reason for a failed write.
    EXPECT_NE(r.err.find(Path("out") + ": " + std::strerror(EFBIG)), std::string::npos) << r.err;
    EXPECT_EQ(ReadWholeFile(Path("out")), old);
    EXPECT_EQ(scratch.Entries().size(), 5u)
        << "a temporary file was left behind"; // in, bad, out, stdout, stderr
}

INSTANTIATE_TEST_SUITE_P(BothTools, ToolFiles, ::testing::Values(PIXOLEN_BMP2PPM_COMMAND, PIXOLEN_LIFE_COMMAND),
                         [](const auto& info) {
                             return std::string(info.param).find("pixolen-life") != std::string::npos ? "life" : "bmp2ppm";
                         });

} // namespace
