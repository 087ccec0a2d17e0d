// pixolen-life: runs the colour Life on a whole BMP or PNG picture without a window,
// and can tell the run's story: populations as CSV and as a chart, frames as PNG.
#include "cli/CommandLine.h"
#include "cli/GenerationLoop.h"
#include "cli/PopulationChart.h"
#include "cli/ProgressLine.h"
#include "cli/ToolFiles.h"
#include "io/BmpWriter.h"
#include "io/PictureWriter.h"
#include "life/LifeRun.h"
#include "life/PopulationHistory.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const Tool = "pixolen-life";

const char* const Usage =
    "Usage: pixolen-life [OPTION]... IN.bmp OUT.bmp\n"
    "Run the colour Game of Life of Pixolen on the whole of a BMP or PNG picture,\n"
    "without a window, write the last generation as a 24-bit BMP (a PNG when OUT\n"
    "ends in .png) and print the populations of that generation on standard output:\n"
    "total red green blue.\n"
    "\n"
    "Each of red, green and blue is a Life world of its own: a channel value above\n"
    "its threshold is alive; a cell with two living neighbours keeps its value, one\n"
    "with three takes the exclusive-or of theirs, every other cell becomes 0.\n"
    "As in the window, the run first draws the outer rows and columns of the picture\n"
    "black (the frame); the cells are the pixels inside it, at the --cell size.\n"
    "Generation 0 is the input as the first generation sees it, after the frame.\n"
    "IN is read as PNG when it begins with the PNG signature, whatever its name.\n"
    "IN or OUT may be '-' for standard input or standard output.\n"
    "\n"
    "Options:\n"
    "  --generations=N      run N generations (required; 0 to 2147483647)\n"
    "  --cell=1|2|4|8       cell size in pixels (default 1)\n"
    "  --thresholds=R,G,B   thresholds of the three channels (default 128,128,128)\n"
    "  --stats=FILE.csv     one line per generation from 0: generation,total,red,\n"
    "                       green,blue after a header line; '-' for standard output\n"
    "  --plot=FILE.svg      the four populations from generation 0 as an SVG chart\n"
    "  --frames=DIR         the picture as PNG every K generations, generation 0\n"
    "                       included, as DIR/frame-000000.png and so on\n"
    "  --every=K            the K for --frames (default 1)\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "Every option also takes its value as the next argument: --generations 100.\n"
    "The populations line is left out when standard output carries OUT or the CSV.\n"
    "Every output file replaces an old one only once it is written whole: a run that\n"
    "fails or is stopped leaves the old files as they were.\n"
    "When standard error is a terminal, a run that takes longer than a second shows\n"
    "its progress there, with the time left once it can be estimated; a terminal\n"
    "without control codes (TERM dumb or unset) gets a plain line every few seconds.\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  2  bad arguments, or a file that cannot be read or written; one line\n"
    "     'pixolen-life: what: reason' on standard error says why\n"
    "\n"
    "Examples:\n"
    "  pixolen-life --generations=100 in.bmp out.bmp\n"
    "\n"
    "  pixolen-life --generations 500 --stats - --plot run.svg in.bmp out.bmp\n"
    "\n"
    "  pixolen-life --generations 300 --frames frames --every 5 in.bmp out.bmp\n";

// Every option here takes a value. Each may be given as '--name=value' or with the value as the
// next argument.
const OptionInfo KnownOptions[] = {
    {"--generations", true}, {"--cell", true},   {"--thresholds", true}, {"--stats", true},
    {"--plot", true},        {"--frames", true}, {"--every", true},
};

struct Options {
    std::string input, output;
    // -1 marks --generations as not given, and ReadOptions refuses the run then.
    std::int64_t generations = -1;
    int cell = 1;
    Thresholds thresholds;
    std::optional<std::string> stats, plot, frames;
    int every = 1;
};

// Splits at each comma and reads every piece with DecimalOption. '10,20,30' gives three values;
// '10,20' and '1,2,3,4' fail the count check, and '10,,30' fails on its empty piece. No range is
// checked here.
Thresholds ThresholdOption(const std::string& option, const std::string& text)
{
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // When no comma is left, comma is npos, and the substring runs to the end of the text.
        values.push_back(DecimalOption(option, text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != 3) throw CommandError(option + ": takes three numbers R,G,B");
    return {values[0], values[1], values[2]};
}

Options ReadOptions(const ParsedLine& line)
{
    Options options;
    bool everyGiven = false;
    // Options are applied in the order given, so a repeated option keeps its last value.
    for (const auto& [name, value] : line.Options) {
        if (name == "--generations") {
            // DecimalOption only returns values that fit an int, so generations never goes past
            // MaxGenerations.
            options.generations = DecimalOption(name, value);
            if (options.generations < 0) throw CommandError(name + ": must be 0 or more");
        } else if (name == "--cell") {
            options.cell = DecimalOption(name, value);
            if (options.cell != 1 && options.cell != 2 && options.cell != 4 && options.cell != 8)
                throw CommandError(name + ": must be 1, 2, 4 or 8");
        } else if (name == "--thresholds") {
            options.thresholds = ThresholdOption(name, value);
        } else if (name == "--every") {
            options.every = DecimalOption(name, value);
            if (options.every < 1) throw CommandError(name + ": must be 1 or more");
            everyGiven = true;
        } else {
            // --stats, --plot and --frames are the only other names KnownOptions lets through.
            // Each needs a non-empty value, which '--stats=' would not give.
            if (value.empty()) throw CommandError(name + ": needs a file name");
            (name == "--stats" ? options.stats : name == "--plot" ? options.plot : options.frames) = value;
        }
    }
    if (line.Operands.size() != 2) throw CommandError("arguments: IN.bmp and OUT.bmp are needed (see --help)");
    if (options.generations < 0) throw CommandError("--generations: is needed (see --help)");
    // everyGiven is tracked on its own because every's default of 1 cannot show whether the user
    // set it.
    if (everyGiven && !options.frames) throw CommandError("--every: belongs to --frames");
    options.input = line.Operands[0];
    options.output = line.Operands[1];
    // Each comparison adds 1 when that output is '-'. With OUT and --stats both '-', the sum is 2
    // and the run is refused, since both would write to standard output.
    const int toStdout = (options.output == "-") + (options.stats == "-") + (options.plot == "-");
    if (toStdout > 1) throw CommandError("standard output: only one of OUT, --stats and --plot can be '-'");
    if (options.frames == "-") throw CommandError("--frames: needs a folder, not '-'");
    return options;
}

// A --frames name that is there already must be a folder; said before
// anything is written.
void CheckFramesFolder(const std::string& folder)
{
    std::error_code error;
    // The error_code overloads keep these from throwing. A check that fails counts as not
    // existing, and the problem is left to the later steps.
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
        throw FileError(folder, ENOTDIR);
}

void MakeFramesFolder(const std::string& folder)
{
    std::error_code error;
    // create_directory reports no error when the path is already a folder, so an existing frames
    // folder is reused.
    std::filesystem::create_directory(folder, error);
    if (error) throw CommandError(folder + ": " + error.message());
}

std::string FrameName(const std::string& folder, std::int64_t generation)
{
    char name[40];
    // Zero-padded to six digits: generation 5 gives '/frame-000005.png', while generation 1234567
    // gives the seven-digit '/frame-1234567.png'.
    std::snprintf(name, sizeof name, "/frame-%06lld.png", static_cast<long long>(generation));
    return folder + name;
}

// The generation of a frame's file name, or -1 for any other name.
std::int64_t FrameGeneration(const std::string& leaf)
{
    long long generation = -1;
    // sscanf ignores whatever follows the number, so the round trip through FrameName is what
    // refuses 'frame-5.png' and 'frame-000005.pngx'. Only a name the run would write itself comes
    // back with its generation.
    if (std::sscanf(leaf.c_str(), "frame-%lld.png", &generation) != 1 || generation < 0
        || FrameName("", generation) != "/" + leaf)
        return -1;
    return generation;
}

// IN, OUT, the CSV, the SVG and the frames folder are different files, and
// none of the others is a frame the run will write.
void RefuseSameOutputs(const Options& options)
{
    RefuseSameFiles({options.input, options.output, options.stats.value_or(""), options.plot.value_or(""),
                     options.frames.value_or("")});
    if (!options.frames) return;
    // The frames do not exist yet, so their names are checked instead. An output whose leaf
    // matches a frame the run will write (g from 0 to --generations, a multiple of --every) is
    // compared with that frame's path. With --every 5 and 100 generations, 'frame-000010.png' is
    // checked but 'frame-000012.png' is not.
    for (const std::string& name : {options.input, options.output, options.stats.value_or(""), options.plot.value_or("")}) {
        if (name.empty() || name == "-") continue;
        const std::int64_t g = FrameGeneration(std::filesystem::path(name).filename().string());
        if (g < 0 || g > options.generations || g % options.every != 0) continue;
        RefuseSameFiles({FrameName(*options.frames, g), name});
    }
}

// Each output's failure is a line of its own; the others are still written.
class Failures {
public:
    // Catches only errors derived from std::exception and keeps their text, so one output's
    // failure does not stop the next Try.
    template <class Write>
    void Try(Write&& write)
    {
        try {
            write();
        } catch (const std::exception& error) {
            lines_.push_back(error.what());
        }
    }
    // Prints them as "tool: line"; false when there were none.
    bool Report() const
    {
        for (const std::string& line : lines_) std::fprintf(stderr, "%s: %s\n", Tool, line.c_str());
        return !lines_.empty();
    }

private:
    std::vector<std::string> lines_;
};


int RunLife(int argc, char** argv)
{
    const ParsedLine line = ParseCommandLine(argc, argv, KnownOptions);
    if (AnsweredHelpOrVersion(line, Tool, Usage)) return 0;
    const Options options = ReadOptions(line);
    // Runs before any output is opened, so a --frames name that is a plain file fails before
    // anything is created.
    if (options.frames) CheckFramesFolder(*options.frames);
    RefuseSameOutputs(options);

    // Every output is opened, not written, before the run, so a bad name
    // fails at once and no old file changes until the run is over.
    ToolOutput out(options.output);
    std::unique_ptr<ToolOutput> stats, plot;
    if (options.stats) stats = std::make_unique<ToolOutput>(*options.stats);
    if (options.plot) plot = std::make_unique<ToolOutput>(*options.plot);
    // The folder is made only after every output has opened, so a bad output name fails before the
    // folder appears.
    if (options.frames) MakeFramesFolder(*options.frames);

    // The size of OUT is known from IN's header: a BMP that cannot hold it is
    // refused before the picture is decoded.
    const PictureFormat outFormat = options.output == "-" ? PictureFormat::Bmp : FormatForName(options.output);
    // The callback gets the size from IN's header; throwing from it ends the read before the
    // picture is decoded.
    Raster picture = ReadPicture(options.input, [&](int width, int height) {
        if (outFormat == PictureFormat::Bmp && !FitsInBmp(width, height))
            throw CommandError((options.output == "-" ? std::string("standard output") : options.output) +
                               ": picture too large for BMP");
    });
    const int W = picture.Width(), H = picture.Height(), n = options.cell;

    // What Start does: the black frame and the work picture, then generation
    // after generation.
    LifeRun run(picture, W, H, n, options.thresholds);
    // Generation 0 is the input as the first generation sees it.
    Population counts = run.CurrentCounts();
    PopulationHistory history;
    if (plot) history.Record(0, counts);
    std::FILE* csv = stats ? stats->Stream() : nullptr;
    if (csv) {
        WriteStatsHeader(csv);
        WriteStatsLine(csv, 0, counts);
    }
    Failures failures;
    bool framesFailed = false;
    auto frame = [&](std::int64_t g) {
        if (!options.frames || framesFailed || g % options.every != 0) return;
        failures.Try([&] {
            // Set before the write and cleared only after it. A write that throws leaves it true,
            // so every later frame is skipped and Failures gets one line rather than one per
            // generation.
            framesFailed = true;
            WritePicture(picture, FrameName(*options.frames, g));
            framesFailed = false;
        });
    };
    frame(0);
    {
        // The progress line exists only inside this block, so it is destroyed before the outputs
        // are committed and the failures printed.
        ProgressLine progress(Tool, options.generations);
        // With --generations 0 the body never runs. counts then stays generation 0's, and only
        // frame 0 is written.
        ForEachGeneration(1, options.generations, [&](std::int64_t g) {
            counts = run.Step();
            // g is at most 2147483647, so it fits WriteStatsLine's int generation.
            if (csv) WriteStatsLine(csv, g, counts);
            if (plot) history.Record(g, counts);
            frame(g);
            progress.Update(g);
        });
    }

    // The picture first: a side output that fails does not cost the run's result.
    failures.Try([&] {
        out.Produce([&](FileSink& file) { WritePictureBytes(picture, outFormat, file); });
        out.Commit();
    });
    // Stats and plot are committed even when the picture failed, each failure becoming its own
    // line.
    if (stats) failures.Try([&] { stats->Commit(); });
    if (plot)
        failures.Try([&] {
            WritePopulationChart(plot->Stream(), history);
            plot->Commit();
        });
    // Every failure line is printed before status 2 is returned, so several broken outputs are all
    // named at once.
    if (failures.Report()) return 2;

    // The populations line is left out whenever any output goes to standard output, so it never
    // mixes with OUT's bytes, the CSV or the SVG.
    if (options.output != "-" && options.stats != "-" && options.plot != "-") {
        std::printf("%d %d %d %d\n", counts.Total, counts.Red, counts.Green, counts.Blue);
        // A buffered write error may only show at the flush. It is thrown as FileError so that
        // RunTool reports it with status 2.
        if (std::fflush(stdout) != 0) throw FileError("standard output", errno);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunTool(Tool, [&] { return RunLife(argc, argv); });
}
