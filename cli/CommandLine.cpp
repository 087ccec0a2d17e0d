/*
 * Turns argv into help and version flags, known options with their values, and operands, checks
 * decimal option values, and wraps a tool's body so that any thrown error becomes one line on
 * standard error and status 2. ParseCommandLine runs first. Its ParsedLine goes to
 * AnsweredHelpOrVersion and then to the tool's own option reading. RunTool sits outside all of
 * these and catches whatever they throw, so a tool reports failures by throwing CommandError or
 * FileError rather than printing.
 */
#include "cli/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

std::string SystemReason(int error)
{
    return std::strerror(error);
}

CommandError FileError(const std::string& name, int error)
{
    return CommandError(name + ": " + SystemReason(error));
}

namespace {

const OptionInfo* FindOption(std::span<const OptionInfo> options, const std::string& name)
{
    for (const OptionInfo& known : options)
        if (name == known.Name) return &known;
    return nullptr;
}

} // namespace

ParsedLine ParseCommandLine(int argc, char** argv, std::span<const OptionInfo> options)
{
    ParsedLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // A lone '-', an empty argument, anything not starting with '-', and everything after '--'
        // are operands. This is how '-' reaches a tool as a file name for standard input or
        // output.
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            line.Operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // '--name=value' splits at the first '=', so '--thresholds=1,2,3' keeps its commas in the
        // value. With no '=', equals is npos and the whole argument is the name.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // --help and --version are handled for every tool here, so no tool's options table has to
        // list them.
        if (name == "--help" || name == "--version") {
            if (equals != std::string::npos) throw CommandError(name + ": takes no value");
            (name == "--help" ? line.Help : line.Version) = true;
            continue;
        }
        const OptionInfo* known = FindOption(options, name);
        if (known == nullptr) throw CommandError(name + ": unknown option (see --help)");
        if (!known->TakesValue) {
            if (equals != std::string::npos) throw CommandError(name + ": takes no value");
            line.Options.emplace_back(name, std::string());
        } else if (equals != std::string::npos) {
            line.Options.emplace_back(name, argument.substr(equals + 1));
        } else {
            // The next argument is taken as the value even when it starts with '-', so '--stats -'
            // gives stats the value '-' rather than an operand.
            if (i + 1 >= argc) throw CommandError(name + ": needs a value");
            line.Options.emplace_back(name, argv[++i]);
        }
    }
    return line;
}

int DecimalOption(const std::string& option, const std::string& text)
{
    // Plain decimal only; the window's hex forms are not for the command line.
    const CommandError error(option + ": not a number: '" + text + "'");
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (at == text.size()) throw error;
    long long value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') throw error;
        value = value * 10 + (text[at] - '0');
        // The cap keeps the long long from overflowing on a long run of digits. 2147483648 itself
        // is let through only because '-2147483648' fits an int; after the sign is applied, the
        // check below refuses its positive form.
        if (value > 2147483648LL) throw error;
    }
    if (text[0] == '-') value = -value;
    if (value > 2147483647LL) throw error;
    return int(value);
}

std::string VersionText(const char* tool)
{
    return std::string(tool) + " (Pixolen) " PIXOLEN_VERSION "\n"
                               "Copyright (C) 2026 the Pixolen developers.\n"
                               "Licensed under the MIT licence: free to use, copy, change and share, without warranty.\n";
}

bool AnsweredHelpOrVersion(const ParsedLine& line, const char* tool, const char* usage)
{
    if (line.Help) std::fputs(usage, stdout);
    else if (line.Version) std::fputs(VersionText(tool).c_str(), stdout);
    return line.Help || line.Version;
}

int RunTool(const char* tool, const std::function<int()>& body)
{
    try {
        // bad_alloc is caught first so that it is reported with the system's text for ENOMEM
        // rather than with its own what().
        return body();
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: memory: %s\n", tool, std::strerror(ENOMEM));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", tool, error.what());
    }
    return 2;
}
