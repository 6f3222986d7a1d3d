#pragma once

#include <filesystem>
#include <string>

namespace Testing {

// What a program run from the shell did: its exit status (-1 when a signal ended it) and everything it wrote
// to standard output and standard error, interleaved.
struct ProgramRun {
    int exitCode;
    std::string output;

    bool says(const std::string& text) const { return output.find(text) != std::string::npos; }
};

// Runs the shell command with the input on its standard input, as from a pipe; the input and output pass
// through files in the scratch folder.
ProgramRun runProgram(const std::string& command, const std::string& input, const std::filesystem::path& scratch);

// The text in single quotes for the shell.
std::string shellQuoted(const std::string& text);

}  // namespace Testing
