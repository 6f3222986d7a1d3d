#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <cstddef>
#include <string>

namespace Bench {

// The CPU time of the whole process so far (every thread), in seconds.
inline double processCPUSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Sets the counter "cpuPerRequest" (seconds) for the requests made between its making and its end; on a
// loaded machine it says more than wall time, where a wake-up costs more than the work. Under callgrind it
// also dumps the instructions of every thread over the same span, labelled "requests=<count>", so that
// instructions per request are that dump's total over the count.
class CPUPerRequest {
public:
    explicit CPUPerRequest(benchmark::State& state, std::size_t perIteration = 1)
        : state_(state), perIteration_(perIteration), start_(processCPUSeconds()) {
        CALLGRIND_ZERO_STATS;
    }
    ~CPUPerRequest() {
        auto requests = state_.iterations() * perIteration_;
        if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS_AT(("requests=" + std::to_string(requests)).c_str());
        if (requests > 0) {
            state_.counters["cpuPerRequest"] = (processCPUSeconds() - start_) / static_cast<double>(requests);
        }
    }
    CPUPerRequest(const CPUPerRequest&) = delete;
    CPUPerRequest& operator=(const CPUPerRequest&) = delete;

private:
    benchmark::State& state_;
    std::size_t perIteration_;
    double start_;
};

}  // namespace Bench
