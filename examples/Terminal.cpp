#include "examples/Terminal.hpp"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <mutex>

namespace Terminal {
namespace {

// The terminal's settings while a hidden answer is read, to put back on every way out of the process: the
// normal end, an exit from anywhere, and the signals that end it (Ctrl-C, a kill, a closed terminal, an abort).
termios saved{};
volatile sig_atomic_t echoOff = 0;

void restoreEcho() {
    if (echoOff) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    echoOff = 0;
}

// Only async-signal-safe calls; then the signal's own default ending, so the exit status tells it.
void restoreAndEnd(int signal) {
    if (echoOff) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        echoOff = 0;
        (void)!write(STDOUT_FILENO, "\n", 1);
    }
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void restoreOnEveryExit() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        std::atexit(restoreEcho);
        struct sigaction action {};
        action.sa_handler = restoreAndEnd;
        sigemptyset(&action.sa_mask);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT}) sigaction(signal, &action, nullptr);
    });
}

}  // namespace

std::optional<std::string> ask(const std::string& prompt, bool hidden) {
    std::cout << prompt << std::flush;
    termios current{};
    const bool silence = hidden && isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &current) == 0;
    if (silence) {
        restoreOnEveryExit();
        saved = current;
        echoOff = 1;
        termios quiet = current;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    // What a terminal echoes ends the line; hidden or piped answers end it here.
    if (silence) restoreEcho();
    if (silence || (read && !isatty(STDIN_FILENO))) std::cout << '\n';
    if (!read) {
        std::cout << '\n';
        return std::nullopt;
    }
    return line;
}

}  // namespace Terminal
