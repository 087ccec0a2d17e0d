/*
 * Reads the command line before any window exists: RunTool runs the parse, and a returned status
 * of 0 or more (help, version or refusal) becomes ExitStatus, while -1 lets the window start with
 * at most one FILE in File.
 */
#include "app/ProgramLine.h"

#include "cli/CommandLine.h"

namespace {

const char* const Program = "pixolen";

const char* const Usage =
    "Usage: pixolen [FILE]\n"
    "Paint a 24-bit picture with a square pen and run a colour Game of Life on it,\n"
    "in a window whose user interface is in Japanese.\n"
    "\n"
    "FILE, a BMP or PNG picture, is opened into the area after start-up as the Open\n"
    "command opens it: a picture smaller than the area is centred, a larger one is\n"
    "cut to the area, and a file that cannot be read is reported in a message box.\n"
    "Without FILE the program starts with a black picture.\n"
    "\n"
    "Options:\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "No other option is read, the toolkit's own options included. A FILE whose\n"
    "name begins with '-' comes after '--': pixolen -- -picture.png\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed, or --help or --version answered\n"
    "  2  an unknown option or more than one FILE; one line 'pixolen: what: reason'\n"
    "     on standard error says why, and no window is made\n"
    "\n"
    "Examples:\n"
    "  pixolen picture.png\n"
    "\n"
    "  pixolen-life --generations 100 in.bmp out.png && pixolen out.png\n";

} // namespace

ProgramLine ReadProgramLine(int argc, char** argv)
{
    ProgramLine result;
    const int status = RunTool(Program, [&] {
        // The empty list gives the program no options of its own, so only --help and --version are
        // answered.
        const ParsedLine line = ParseCommandLine(argc, argv, {});
        if (AnsweredHelpOrVersion(line, Program, Usage)) return 0;
        // With two operands, such as a.png b.png, this throw ends the parse; the usage text names
        // status 2 for it.
        if (line.Operands.size() > 1) throw CommandError("arguments: one FILE at most (see --help)");
        if (!line.Operands.empty()) result.File = line.Operands.front();
        return -1; // no status: the window starts
    });
    // The -1 from the lambda leaves ExitStatus empty, so main goes on to build the window.
    if (status >= 0) result.ExitStatus = status;
    return result;
}
