// What it costs to hand an error around as a Result.
#include <benchmark/benchmark.h>

#include "Platform/Base/Result.hpp"

namespace {

struct SampleError final : Base::Error {
    std::string description() const override { return "sample"; }
};

void resultSuccess(benchmark::State& state) {
    for (auto _ : state) {
        Base::Result<int> result(42);
        benchmark::DoNotOptimize(result.value());
    }
}
BENCHMARK(resultSuccess);

void resultFailureMatched(benchmark::State& state) {
    for (auto _ : state) {
        Base::Result<int> result(SampleError{});
        benchmark::DoNotOptimize(result.error()->as<SampleError>());
    }
}
BENCHMARK(resultFailureMatched);

}  // namespace
