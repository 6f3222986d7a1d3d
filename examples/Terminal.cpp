#include "examples/Terminal.hpp"

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace Terminal {

std::optional<std::string> ask(const std::string& prompt, bool hidden) {
    std::cout << prompt << std::flush;
    termios saved{};
    const bool silence = hidden && isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (silence) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    // What a terminal echoes ends the line; hidden or piped answers end it here.
    if (silence) tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    if (silence || (read && !isatty(STDIN_FILENO))) std::cout << '\n';
    if (!read) {
        std::cout << '\n';
        return std::nullopt;
    }
    return line;
}

}  // namespace Terminal
