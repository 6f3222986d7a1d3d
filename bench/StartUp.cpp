// What the example host takes from its spawn to its first line of output (its version line, printed first
// thing in main, after the dynamic linker has loaded and relocated every library and their static
// initializers have run), beside a C program that loads the same system libraries and prints a line.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Anchors.hpp"

extern char** environ;

namespace {

// Spawns the program with its standard input closed and waits for its first line; it is then ended, so
// that only its start-up is timed.
bool untilFirstLine(const char* program, const char* argument) {
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* arguments[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    pid_t child = -1;
    bool spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    bool lineRead = false;
    char byte = 0;
    while (spawned && ::read(output[0], &byte, 1) == 1) {
        if (byte == '\n') {
            lineRead = true;
            break;
        }
    }
    ::close(output[0]);
    if (spawned) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return lineRead;
}

void run(benchmark::State& state, const char* program, const char* argument) {
    for (auto _ : state) {
        if (!untilFirstLine(program, argument)) state.SkipWithError("no first line");
    }
}

void hostToFirstLine(benchmark::State& state) {
    run(state, EXAMPLE_HOST, "--help");
}
void cProgramToFirstLine(benchmark::State& state) {
    run(state, START_UP_ANCHOR, nullptr);
}
BENCHMARK(hostToFirstLine)->UseRealTime();
BENCHMARK(cProgramToFirstLine)->UseRealTime();
BENCH_ANCHOR(hostToFirstLine, cProgramToFirstLine);

}  // namespace
