#pragma once
// The program's own command line, read before Qt or any window exists:
// `pixolen [FILE]`, --help and --version. Nothing else is read, and Qt is
// given none of it.
#include <optional>
#include <string>

struct ProgramLine {
    std::optional<int> ExitStatus;  // the program ends here with it (help, version, refusal)
    std::optional<std::string> File; // to open after start-up
};

// Answers --help and --version on standard output (status 0); refuses any
// other option, or more than one file, with one line on standard error
// (status 2).
ProgramLine ReadProgramLine(int argc, char** argv);
