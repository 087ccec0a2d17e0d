// What the tools' outputs promise: no old file is lost or damaged by a run
// that fails, is interrupted or names one file twice; no output blocks; the
// picture comes first and every failing output gets a line of its own.
#include "cli/GenerationLoop.h"
#include "io/BmpReader.h"
#include "io/BmpWriter.h"
#include "tests/CommandRunner.h"
#include "tests/FileSizeLimit.h"
#include "tests/RandomPicture.h"
#include "tests/fuzz/BmpSamples.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Chooses the Life tool by the "pixolen-life" part of the program's path.
bool IsLife(const char* program) { return std::string(program).find("pixolen-life") != std::string::npos; }

std::string ParamName(const ::testing::TestParamInfo<const char*>& info)
{
    return IsLife(info.param) ? "life" : "bmp2ppm";
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The temporary files the safe writer makes beside its targets.
int TemporaryFilesIn(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".pixolen-", 0) == 0) ++count;
    return count;
}

// A shell command line of our own, for pipes, timeouts and tracers around a tool.
CommandResult Shell(const fs::path& folder, const std::string& command)
{
    const auto out = folder / "stdout", err = folder / "stderr";
    // The parentheses group the whole command, pipes included, so both redirections cover every
    // process in it.
    const int raw = std::system(("( " + command + " ) >" + out.string() + " 2>" + err.string()).c_str());
    // WEXITSTATUS takes the exit code from the wait status that std::system returns.
    return {WEXITSTATUS(raw), ReadWholeFile(out), ReadWholeFile(err)};
}

// ---- Both tools -----------------------------------------------------------

class ToolOutputs : public CommandTest, public ::testing::WithParamInterface<const char*> {
protected:
    ToolOutputs() : CommandTest(GetParam()) {}

    std::string Arguments(const std::string& in, const std::string& out) const
    {
        return in + " " + out + (IsLife(GetParam()) ? " --generations 1" : "");
    }
};

TEST_P(ToolOutputs, AnOutputThatIsTheInputIsRefusedBeforeAnythingIsWritten)
{
    SaveBmpFile(RandomPicture(6, 5, 1), Path("in.bmp"));
    // The link's target is relative, so it resolves to in.bmp in the link's own folder.
    fs::create_symlink("in.bmp", folder / "link.bmp");
    fs::create_directory(folder / "sub");
    const auto before = ReadWholeFile(Path("in.bmp"));
    struct Case { std::string in, out; };
    // Each pair names the same file in a different way: the same path, a link to it, a link as
    // input, and a path through "sub/..".
    const Case cases[] = {
        {Path("in.bmp"), Path("in.bmp")},
        {Path("in.bmp"), Path("link.bmp")},
        {Path("link.bmp"), Path("in.bmp")},
        {Path("in.bmp"), Path("sub/../in.bmp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const CommandResult r = Run(Arguments(c.in, c.out));
        ExpectOneLineFailure(r);
        EXPECT_EQ(r.err, std::string(IsLife(GetParam()) ? "pixolen-life" : "pixolen-bmp2ppm") + ": " + c.out +
                             ": is the same file as " + c.in + "\n");
        // The input must not be touched, not even truncated and rewritten with the same bytes.
        EXPECT_EQ(ReadWholeFile(Path("in.bmp")), before);
        // The link must stay a link. It is not to be replaced by a regular file.
        EXPECT_TRUE(fs::is_symlink(folder / "link.bmp"));
    }
}

TEST_P(ToolOutputs, StandardInputIsReadOnlyAsFarAsItsHeaderAnnounces)
{
    // Endless bytes after the picture: read to the end first, they never finish.
    const Raster picture = RandomPicture(7, 3, 2);
    SaveBmpFile(picture, Path("in.bmp"));
    const auto start = std::chrono::steady_clock::now();
    const std::string tool = std::string("timeout 20 ") + GetParam() + (IsLife(GetParam()) ? " --generations 0" : "");
    // /dev/zero never ends, so reading standard input to its end would only stop at the 20-second
    // timeout.
    const CommandResult r = Shell(folder, "cat " + Path("in.bmp") + " /dev/zero | " + tool + " - " + Path("out"));
    EXPECT_EQ(r.status, 0) << r.err;
    // 15 seconds is under the timeout, so a run stopped by the timeout fails here too.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    if (IsLife(GetParam())) {
        ASSERT_EQ(Run("--generations 0 " + Path("in.bmp") + " " + Path("from-file")).status, 0);
        EXPECT_EQ(ReadWholeFile(Path("out")), ReadWholeFile(Path("from-file")));
    } else {
        // The PPM header "P6\n7 3\n255\n" is 11 bytes, and the pixels are 7 * 3 * 3 = 63 bytes,
        // for 74 in all.
        EXPECT_EQ(ReadWholeFile(Path("out")).size(), std::string("P6\n7 3\n255\n").size() + 7 * 3 * 3);
    }

    // A header that announces more than memory holds is refused at once.
    WriteBytes(folder / "huge.bmp", bmpsamples::Build({.width = 2147483647, .height = 2147483647, .bits = 24}, {}, {}));
    const CommandResult huge = Shell(folder, "cat " + Path("huge.bmp") + " /dev/zero | " + tool + " - " + Path("out"));
    ExpectOneLineFailure(huge);
    EXPECT_NE(huge.err.find("standard input: picture of 2147483647 x 2147483647 pixels does not fit in memory"),
              std::string::npos)
        << huge.err;
}

TEST_P(ToolOutputs, AHeightOfMinusTwoTo31IsNotAValidBmpPicture)
{
    // A height of -2^31 has no positive counterpart in a 32-bit int, so negating it to get a row
    // count cannot work.
    WriteBytes(folder / "int-min.bmp",
               bmpsamples::Build({.width = 1, .height = std::numeric_limits<std::int32_t>::min(), .bits = 8,
                                  .compression = 1, .colorsUsed = 2},
                                 {0, 0xFFFFFF}, {1, 1, 0, 1}));
    const CommandResult r = Run(Arguments(Path("int-min.bmp"), Path("out")));
    ExpectOneLineFailure(r);
    EXPECT_NE(r.err.find(Path("int-min.bmp") + ": not a valid BMP picture"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Path("out")));
}

TEST_P(ToolOutputs, TheFileIsSyncedBeforeTheRenameAndTheFolderAfterIt)
{
    // A first run of strace shows whether tracing is allowed here. Without it the test is skipped.
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
    SaveBmpFile(RandomPicture(4, 4, 3), Path("in.bmp"));
    std::ofstream(Path("out")) << "old";
    // The leak check at exit cannot stop a traced process: off under the tracer.
    const CommandResult traced = Shell(folder, "ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 strace -f -e trace=fsync,rename,renameat,renameat2 -o " + Path("trace") +
                                                   " " + GetParam() + " " + Arguments(Path("in.bmp"), Path("out")));
    ASSERT_EQ(traced.status, 0) << traced.err;
    const std::string trace = ReadWholeFile(Path("trace"));
    // The first place the trace names the out path followed by a closing quote marks the rename to
    // OUT.
    const auto rename = trace.find(Path("out") + "\"");
    ASSERT_NE(rename, std::string::npos) << trace;
    // Looking back from the rename for an fsync checks that the new file was synced first.
    EXPECT_NE(trace.rfind("fsync(", rename), std::string::npos) << "the file before the rename:\n" << trace;
    // Looking forward checks for an fsync after the rename, which is the folder being synced.
    EXPECT_NE(trace.find("fsync(", rename), std::string::npos) << "the folder after it:\n" << trace;
}

TEST_P(ToolOutputs, AWriteInPlaceThatFindsNoRoomNamesTheReasonAndKeepsTheOldFile)
{
    // No temporary file can be made in a folder the ordinary user may not
    // write; the file there is writable but the new one does not fit.
    if (::getuid() != 0 || std::system("setpriv --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and setpriv to write as an ordinary user";
    // Every user may enter the scratch folder and read in.bmp, including uid 65534.
    fs::permissions(folder, fs::perms(0777));
    SaveBmpFile(RandomPicture(60, 60, 4), Path("in.bmp")); // about 10 KB out, both as BMP and PPM
    fs::create_directory(folder / "closed");
    std::ofstream(Path("closed/old")) << "the old output";
    fs::permissions(Path("closed/old"), fs::perms(0666));
    // With mode 0555 the folder takes no new entry, so no temporary file fits there. The old file
    // itself stays writable (0666), so the tool must write into it directly.
    fs::permissions(folder / "closed", fs::perms(0555));
    const CommandResult r = [&] {
        // 4096 bytes is less than the roughly 10 KB output, so the write in place stops with
        // EFBIG.
        const FileSizeLimit limit(4096);
        // setpriv runs the tool as uid and gid 65534 with no extra groups, so root's rights do not
        // bypass the folder's mode.
        return Shell(folder, "setpriv --reuid=65534 --regid=65534 --clear-groups " + std::string(GetParam()) + " " +
                                 Arguments(Path("in.bmp"), Path("closed/old")));
    }();
    ExpectOneLineFailure(r);
    EXPECT_EQ(r.err, std::string(IsLife(GetParam()) ? "pixolen-life" : "pixolen-bmp2ppm") + ": " + Path("closed/old") +
                         ": " + std::strerror(EFBIG) + "\n");
    // Even a write in place must keep the old contents when the new ones do not fit.
    EXPECT_EQ(ReadWholeFile(Path("closed/old")), "the old output");
    // Write access is given back so the scratch folder can be removed afterwards.
    fs::permissions(folder / "closed", fs::perms(0755));
}

INSTANTIATE_TEST_SUITE_P(BothTools, ToolOutputs, ::testing::Values(PIXOLEN_BMP2PPM_COMMAND, PIXOLEN_LIFE_COMMAND),
                         ParamName);

// ---- pixolen-life's side outputs ------------------------------------------

class LifeOutputs : public CommandTest {
protected:
    LifeOutputs() : CommandTest(PIXOLEN_LIFE_COMMAND) {}

    void SetUp() override
    {
        // 16 x 16 random pixels: 822 bytes as BMP, more as PNG (random bytes do not compress).
        SaveBmpFile(RandomPicture(16, 16, 5), Path("in.bmp"));
        // Each side output starts as "old <name>", which ExpectOld checks for later.
        for (const char* name : {"out.bmp", "s.csv", "p.svg"}) std::ofstream(Path(name)) << "old " << name;
        fs::create_directory(folder / "frames");
        // An old frame 0 in the frames folder, which a run would overwrite.
        std::ofstream(folder / "frames" / "frame-000000.png") << "old frame";
    }

    // Each still holds its old few bytes; the size is looked at first, so a
    // tool that wrote gigabytes there is not read back whole.
    void ExpectOld(const std::vector<std::string>& names) const
    {
        for (const std::string& name : names) {
            // "frame" stands for the old frame 0 in the frames folder.
            const fs::path path = name == "frame" ? folder / "frames" / "frame-000000.png" : fs::path(Path(name.c_str()));
            const std::string old = name == "frame" ? "old frame" : "old " + name;
            std::error_code error;
            // The error_code overload does not throw. For a missing file it returns (uintmax_t)-1,
            // which fails the size check.
            const auto size = fs::file_size(path, error);
            EXPECT_EQ(size, old.size()) << name;
            if (size == old.size()) {
                EXPECT_EQ(ReadWholeFile(path), old) << name;
            }
        }
    }

    std::string AllOutputs(const char* in = "in.bmp") const
    {
        return Path(in) + " " + Path("out.bmp") + " --stats " + Path("s.csv") + " --plot " + Path("p.svg") +
               " --frames " + Path("frames");
    }

    // Starts the tool with SIGXFSZ at its default and, when given, a file size
    // limit, as a shell started from a terminal would.
    pid_t Start(const std::string& arguments, rlim_t sizeLimit = RLIM_INFINITY) const
    {
        // The shell's "exec" replaces itself with the tool. The returned pid is then the tool's,
        // so signals sent to it reach the tool directly.
        const std::string command = std::string(PIXOLEN_LIFE_COMMAND) + " " + arguments + " >" +
                                    (folder / "stdout").string() + " 2>" + (folder / "stderr").string();
        const pid_t child = ::fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = sizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }

    static int Wait(pid_t child)
    {
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }
};

TEST_F(LifeOutputs, ARunThatFailsLeavesEveryOldOutputAsItWas)
{
    const CommandResult missing = Run(AllOutputs("missing.bmp") + " --generations 3");
    ExpectOneLineFailure(missing);
    ExpectOld({"out.bmp", "s.csv", "p.svg", "frame"});

    std::ofstream(Path("broken.bmp")) << "no picture";
    ExpectOneLineFailure(Run(AllOutputs("broken.bmp") + " --generations 3"));
    ExpectOld({"out.bmp", "s.csv", "p.svg", "frame"});
    // A failed read must leave no temporary file in either folder.
    EXPECT_EQ(TemporaryFilesIn(folder), 0);
    EXPECT_EQ(TemporaryFilesIn(folder / "frames"), 0);
}

TEST_F(LifeOutputs, AnOutputNamedTwiceIsRefusedBeforeAnythingIsWritten)
{
    struct Case { std::string arguments, line; };
    const std::string in = Path("in.bmp");
    // The clashes are: --stats as IN; --stats as OUT; --stats and --plot as the same file;
    // --frames naming OUT; and OUT as the frame 0 the run will write.
    const Case cases[] = {
        {"--stats " + in + " " + in + " " + Path("out.bmp"), in + ": is the same file as " + in},
        {"--stats " + Path("out.bmp") + " " + in + " " + Path("out.bmp"), Path("out.bmp") + ": is the same file as " + Path("out.bmp")},
        {"--stats " + Path("s.csv") + " --plot " + Path("s.csv") + " " + in + " " + Path("out.bmp"), Path("s.csv") + ": is the same file as " + Path("s.csv")},
        {"--frames " + Path("new") + " " + in + " " + Path("new"), Path("new") + ": is the same file as " + Path("new")},
        {"--frames " + Path("frames") + " " + in + " " + Path("frames/frame-000000.png"),
         Path("frames/frame-000000.png") + ": is the same file as " + Path("frames") + "/frame-000000.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandResult r = Run(c.arguments + " --generations 1");
        ExpectOneLineFailure(r);
        EXPECT_EQ(r.err, "pixolen-life: " + c.line + "\n");
        ExpectOld({"out.bmp", "s.csv", "p.svg", "frame"});
        // "new" must not exist, either as a folder or as a file.
        EXPECT_FALSE(fs::exists(Path("new")));
    }
    // A frame the run does not write is no clash.
    EXPECT_EQ(Run("--frames " + Path("frames") + " --every 2 " + in + " " + Path("frames/frame-000001.png") +
                  " --generations 1").status, 0);
}

TEST_F(LifeOutputs, AFifoWithNoReaderIsRefusedAtOnceForEveryOutput)
{
    struct Case { const char* fifo; std::string arguments; };
    const std::string in = Path("in.bmp");
    const Case cases[] = {
        {"pipe.bmp", in + " " + Path("pipe.bmp")},
        {"pipe.csv", in + " " + Path("o.bmp") + " --stats " + Path("pipe.csv")},
        {"pipe.svg", in + " " + Path("o.bmp") + " --plot " + Path("pipe.svg")},
        {"frames/frame-000000.png", in + " " + Path("o.bmp") + " --frames " + Path("frames")},
    };
    // The old frame is removed so the FIFO can take its name.
    fs::remove(folder / "frames" / "frame-000000.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fifo);
        ASSERT_EQ(::mkfifo(Path(c.fifo).c_str(), 0666), 0);
        // Without the non-blocking open this waits for a reader until the timeout.
        const CommandResult r = Shell(folder, std::string("timeout 20 ") + PIXOLEN_LIFE_COMMAND + " --generations 1 " + c.arguments);
        EXPECT_EQ(r.status, 2);
        // Opening a FIFO for writing without blocking fails with ENXIO when no process has it open
        // for reading.
        EXPECT_NE(r.err.find(Path(c.fifo) + ": " + std::strerror(ENXIO)), std::string::npos) << r.err;
        // Each case starts with no FIFO left over.
        fs::remove(Path(c.fifo));
    }
}

TEST_F(LifeOutputs, ThePictureIsWrittenFirstAndAFailingSideOutputGetsItsOwnLine)
{
    // The chart is larger than the file size limit, the picture (822 bytes)
    // and the CSV are not: the run's result is still written.
    const FileSizeLimit limit(830);
    const CommandResult r = Run(Path("in.bmp") + " " + Path("out.bmp") + " --stats " + Path("s.csv") + " --plot " +
                                Path("p.svg") + " --generations 2");
    // One failed side output is enough to give status 2, even though the picture was written.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(r.err, "pixolen-life: " + Path("p.svg") + ": " + std::strerror(EFBIG) + "\n");
    EXPECT_EQ(LoadBmpFile(Path("out.bmp")).Width(), 16);
    // The CSV was written whole: it has the header and a row for generation 0.
    EXPECT_EQ(ReadWholeFile(Path("s.csv")).rfind("generation,total,red,green,blue\n0,", 0), 0u);
    ExpectOld({"p.svg"});
    EXPECT_EQ(TemporaryFilesIn(folder), 0);
}

TEST_F(LifeOutputs, AFrameThatCannotBeWrittenKeepsTheOldFrameAndEveryFailureIsALine)
{
    // Only the CSV (and the tool's error lines) fit under the limit.
    const FileSizeLimit limit(400);
    const CommandResult r = Run(AllOutputs() + " --generations 2");
    EXPECT_EQ(r.status, 2);
    const std::string tooLarge = std::string(": ") + std::strerror(EFBIG) + "\n";
    // The frame's failure comes during the run. The picture and the chart fail after it, in that
    // order. The CSV fits, so it has no line.
    EXPECT_EQ(r.err, "pixolen-life: " + Path("frames") + "/frame-000000.png" + tooLarge + "pixolen-life: " +
                         Path("out.bmp") + tooLarge + "pixolen-life: " + Path("p.svg") + tooLarge);
    ExpectOld({"out.bmp", "p.svg", "frame"});
    // After the first frame that fails, no further frames are tried.
    EXPECT_FALSE(fs::exists(folder / "frames" / "frame-000001.png")) << "no frames after the first that failed";
    EXPECT_EQ(TemporaryFilesIn(folder), 0);
    EXPECT_EQ(TemporaryFilesIn(folder / "frames"), 0);
}

TEST_F(LifeOutputs, AnInterruptedRunLeavesTheOldFilesWholeAndNoTemporaryFile)
{
    SaveBmpFile(RandomPicture(300, 300, 6), Path("in.bmp"));
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        // A huge generation count keeps the run going until it is signalled. "--every 1000000"
        // keeps frames rare.
        const pid_t child = Start(AllOutputs() + " --every 1000000 --generations 100000000");
        // Once the CSV's lines are being written, the temporary files are there.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The wait lasts up to 60 seconds, until three temporaries are in the folder.
        while (TemporaryFilesIn(folder) < 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // If the outputs never appear, the child is killed and reaped before the failure, so no
        // process is left running.
        if (TemporaryFilesIn(folder) != 3) {
            ::kill(child, SIGKILL);
            Wait(child);
            FAIL() << "the run's outputs did not appear";
        }
        // The pause lets the run get well into its generations before the signal.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(child, signal);
        const int status = Wait(child);
        // The tool must end by the same signal it received, not by an exit code.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        // An interrupt must leave the old files whole and remove the temporaries.
        ExpectOld({"out.bmp", "s.csv", "p.svg"});
        EXPECT_EQ(TemporaryFilesIn(folder), 0);
        EXPECT_EQ(TemporaryFilesIn(folder / "frames"), 0);
    }
}

TEST_F(LifeOutputs, AFileSizeLimitGivesTheOrdinaryErrorNotASignal)
{
    // A 100-byte limit is far below the picture. With SIGXFSZ at its default, a write past the
    // limit would kill the tool.
    const pid_t child = Start(Path("in.bmp") + " " + Path("out.bmp") + " --generations 1", 100);
    const int status = Wait(child);
    // An exit by the signal fails here and shows its number.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(ReadWholeFile(folder / "stderr"), "pixolen-life: " + Path("out.bmp") + ": " + std::strerror(EFBIG) + "\n");
    // The old out.bmp must survive the failed write.
    ExpectOld({"out.bmp"});
    EXPECT_EQ(TemporaryFilesIn(folder), 0);
}

TEST_F(LifeOutputs, APictureWhoseBmpWouldPass4GiBIsRefusedBeforeTheRun)
{
    // A few bytes of RLE that claim 38000 x 38000 pixels: OUT would be 4.3 GB.
    WriteBytes(folder / "wide.bmp", bmpsamples::Build({.width = 38000, .height = 38000, .bits = 8, .compression = 1,
                                                       .colorsUsed = 2},
                                                      {0, 0xFFFFFF}, {0, 1}));
    const CommandResult r = Run(Path("wide.bmp") + " " + Path("out.bmp") + " --generations 1");
    ExpectOneLineFailure(r);
    // The refusal names OUT and comes before any generation runs.
    EXPECT_EQ(r.err, "pixolen-life: " + Path("out.bmp") + ": picture too large for BMP\n");
    ExpectOld({"out.bmp"});
}

TEST_F(LifeOutputs, TheLargestGenerationCountEndsAndIsDocumented)
{
    // The counter passes the largest count like any other (a 32-bit one wraps there).
    std::int64_t steps = 0, last = 0;
    // The generations from MaxGenerations - 2 to MaxGenerations inclusive must be exactly three
    // calls.
    ForEachGeneration(MaxGenerations - 2, MaxGenerations, [&](std::int64_t g) {
        ++steps;
        last = g;
        // Any call beyond the third fails the test.
        ASSERT_LE(steps, 3);
    });
    EXPECT_EQ(steps, 3);
    // The last generation must be 2147483647, the largest value a signed 32-bit int can hold.
    EXPECT_EQ(last, 2147483647);

    const CommandResult help = Run("--help");
    EXPECT_NE(help.out.find("--generations=N      run N generations (required; 0 to 2147483647)"), std::string::npos);
    // One past the largest count is refused with the same message as text that is not a number.
    const CommandResult over = Run(Path("in.bmp") + " " + Path("o.bmp") + " --generations 2147483648");
    ExpectOneLineFailure(over);
    EXPECT_EQ(over.err, "pixolen-life: --generations: not a number: '2147483648'\n");
}

} // namespace
