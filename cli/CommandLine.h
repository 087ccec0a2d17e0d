#pragma once
// What the headless tools share on the command line: --help and --version,
// "--name=value" as well as "--name value", "-" as a file operand, "--" to end
// the options, and errors as one line "tool: what: reason" with status 2.
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Thrown for bad arguments and files; the text is "what: reason".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The system's reason for a failed call, e.g. "No such file or directory".
std::string SystemReason(int error);
CommandError FileError(const std::string& name, int error); // "name: reason"

struct OptionInfo {
    const char* Name; // with its dashes, "--generations"
    bool TakesValue;
};

struct ParsedLine {
    bool Help = false;
    bool Version = false;
    std::vector<std::pair<std::string, std::string>> Options; // in the order given
    std::vector<std::string> Operands;                       // "-" included
};

// Throws CommandError for an unknown option, a missing value or a value given
// to an option that takes none.
ParsedLine ParseCommandLine(int argc, char** argv, std::span<const OptionInfo> options);

// A plain decimal integer (sign allowed) that fits 32 bits, else CommandError "option: not a number: 'text'".
int DecimalOption(const std::string& option, const std::string& text);

// "tool (Pixolen) VERSION", the first line help2man reads, then the copyright
// and the licence.
std::string VersionText(const char* tool);

// Prints the usage for --help or the version for --version on standard
// output; true when it did, and the tool then ends with status 0.
bool AnsweredHelpOrVersion(const ParsedLine& line, const char* tool, const char* usage);

// Runs a tool's body: its return value is the exit status; a CommandError or
// any other error prints "tool: message" on stderr and gives status 2.
int RunTool(const char* tool, const std::function<int()>& body);
