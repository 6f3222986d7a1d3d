#pragma once

#include <string>

namespace Bench {

// Pairs a benchmark with its anchor. After the run, every benchmark so paired is listed with its own
// figure, the anchor's figure of the same arguments and run, and their ratio (the median when the run
// has repetitions; wall time for benchmarks timed on the wall or by hand, else CPU time).
int anchor(std::string project, std::string anchor);

// How many times a paired benchmark runs: its figure is the median, steadier on a shared machine.
constexpr int repetitions = 5;

}  // namespace Bench

#define BENCH_ANCHOR_NAME_(line) benchAnchor##line
#define BENCH_ANCHOR_AT_(line, project, anchored) \
    [[maybe_unused]] const int BENCH_ANCHOR_NAME_(line) = ::Bench::anchor(#project, #anchored)
#define BENCH_ANCHOR(project, anchored) BENCH_ANCHOR_AT_(__LINE__, project, anchored)
