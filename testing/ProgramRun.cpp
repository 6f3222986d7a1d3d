#include "testing/ProgramRun.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Testing {

ProgramRun runProgram(const std::string& command, const std::string& input, const std::filesystem::path& scratch) {
    auto in = scratch / "input", out = scratch / "output";
    std::ofstream(in) << input;
    auto line = command + " < " + shellQuoted(in.string()) + " > " + shellQuoted(out.string()) + " 2>&1";
    int status = std::system(line.c_str());
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace Testing
