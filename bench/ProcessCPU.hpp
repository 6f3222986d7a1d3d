#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstddef>

namespace Bench {

// The CPU time of the whole process so far (every thread), in seconds.
inline double processCPUSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Sets the counter "cpuPerRequest" (seconds) for the requests made between its making and its end; on a
// loaded machine it says more than wall time, where a wake-up costs more than the work.
class CPUPerRequest {
public:
    explicit CPUPerRequest(benchmark::State& state, std::size_t perIteration = 1)
        : state_(state), perIteration_(perIteration), start_(processCPUSeconds()) {}
    ~CPUPerRequest() {
        auto requests = static_cast<double>(state_.iterations() * perIteration_);
        if (requests > 0) state_.counters["cpuPerRequest"] = (processCPUSeconds() - start_) / requests;
    }
    CPUPerRequest(const CPUPerRequest&) = delete;
    CPUPerRequest& operator=(const CPUPerRequest&) = delete;

private:
    benchmark::State& state_;
    std::size_t perIteration_;
    double start_;
};

}  // namespace Bench
