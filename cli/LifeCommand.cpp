// pixolen-life: runs the colour Life on a whole BMP or PNG picture without a window,
// and can tell the run's story: populations as CSV and as a chart, frames as PNG.
#include "cli/CommandLine.h"
#include "cli/PopulationChart.h"
#include "cli/ProgressLine.h"
#include "cli/ToolFiles.h"
#include "life/LifeRun.h"

#include <cerrno>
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
    "IN is read as PNG when it begins with the PNG signature, whatever its name.\n"
    "IN or OUT may be '-' for standard input or standard output.\n"
    "\n"
    "Options:\n"
    "  --generations=N      run N generations (required; 0 or more)\n"
    "  --cell=1|2|4|8       cell size in pixels (default 1)\n"
    "  --thresholds=R,G,B   thresholds of the three channels (default 128,128,128)\n"
    "  --stats=FILE.csv     one line per generation: generation,total,red,green,blue\n"
    "                       after a header line; '-' for standard output\n"
    "  --plot=FILE.svg      the four populations over the run as an SVG line chart\n"
    "  --frames=DIR         the picture as PNG every K generations, generation 0\n"
    "                       included, as DIR/frame-000000.png and so on\n"
    "  --every=K            the K for --frames (default 1)\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "Every option also takes its value as the next argument: --generations 100.\n"
    "The populations line is left out when standard output carries OUT or the CSV.\n"
    "When standard error is a terminal, a run that takes longer than a second shows\n"
    "its progress there.\n"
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

const OptionInfo KnownOptions[] = {
    {"--generations", true}, {"--cell", true},   {"--thresholds", true}, {"--stats", true},
    {"--plot", true},        {"--frames", true}, {"--every", true},
};

struct Options {
    std::string input, output;
    int generations = -1;
    int cell = 1;
    Thresholds thresholds;
    std::optional<std::string> stats, plot, frames;
    int every = 1;
};

Thresholds ThresholdOption(const std::string& option, const std::string& text)
{
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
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
    for (const auto& [name, value] : line.Options) {
        if (name == "--generations") {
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
            if (value.empty()) throw CommandError(name + ": needs a file name");
            (name == "--stats" ? options.stats : name == "--plot" ? options.plot : options.frames) = value;
        }
    }
    if (line.Operands.size() != 2) throw CommandError("arguments: IN.bmp and OUT.bmp are needed (see --help)");
    if (options.generations < 0) throw CommandError("--generations: is needed (see --help)");
    if (everyGiven && !options.frames) throw CommandError("--every: belongs to --frames");
    options.input = line.Operands[0];
    options.output = line.Operands[1];
    const int toStdout = (options.output == "-") + (options.stats == "-") + (options.plot == "-");
    if (toStdout > 1) throw CommandError("standard output: only one of OUT, --stats and --plot can be '-'");
    if (options.frames == "-") throw CommandError("--frames: needs a folder, not '-'");
    return options;
}

void MakeFramesFolder(const std::string& folder)
{
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
        throw FileError(folder, ENOTDIR);
    std::filesystem::create_directory(folder, error);
    if (error) throw CommandError(folder + ": " + error.message());
}

std::string FrameName(const std::string& folder, int generation)
{
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%06d.png", generation);
    return folder + name;
}

int RunLife(int argc, char** argv)
{
    const ParsedLine line = ParseCommandLine(argc, argv, KnownOptions);
    if (AnsweredHelpOrVersion(line, Tool, Usage)) return 0;
    const Options options = ReadOptions(line);

    // Every output is opened before the run, so a bad name fails at once.
    std::unique_ptr<OutputFile> stats, plot;
    if (options.stats) stats = std::make_unique<OutputFile>(*options.stats);
    if (options.plot) plot = std::make_unique<OutputFile>(*options.plot);
    if (options.frames) MakeFramesFolder(*options.frames);

    Raster picture = ReadPicture(options.input);
    const int W = picture.Width(), H = picture.Height(), n = options.cell;

    // What Start does: the black frame and the work picture, then generation
    // after generation.
    LifeRun run(picture, W, H, n, options.thresholds);
    Population counts;
    std::vector<Population> history;
    if (stats) WriteStatsHeader(stats->Stream());
    if (options.frames) WritePicture(picture, FrameName(*options.frames, 0));
    {
        ProgressLine progress(Tool, options.generations);
        for (int g = 1; g <= options.generations; ++g) {
            counts = run.Step();
            if (stats) WriteStatsLine(stats->Stream(), g, counts);
            if (plot) history.push_back(counts);
            if (options.frames && g % options.every == 0) WritePicture(picture, FrameName(*options.frames, g));
            progress.Update(g);
        }
    }
    if (stats) stats->Close();
    if (plot) {
        WritePopulationChart(plot->Stream(), 1, history);
        plot->Close();
    }

    WritePicture(picture, options.output);
    if (options.output != "-" && options.stats != "-" && options.plot != "-") {
        std::printf("%d %d %d %d\n", counts.Total, counts.Red, counts.Green, counts.Blue);
        if (std::fflush(stdout) != 0) throw FileError("standard output", errno);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return RunTool(Tool, [&] { return RunLife(argc, argv); });
}
