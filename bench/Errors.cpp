// What it costs to hand an error around as a Result, next to a std::variant holding the same error (the
// anchor: making the error and no more).
#include <benchmark/benchmark.h>

#include <variant>

#include "Platform/Base/Result.hpp"
#include "bench/Anchors.hpp"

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

void variantFailureMatched(benchmark::State& state) {
    for (auto _ : state) {
        std::variant<int, SampleError> result(SampleError{});
        benchmark::DoNotOptimize(std::get_if<SampleError>(&result));
    }
}
BENCHMARK(variantFailureMatched);
BENCH_ANCHOR(resultFailureMatched, variantFailureMatched);

void variantSuccess(benchmark::State& state) {
    for (auto _ : state) {
        std::variant<int, SampleError> result(42);
        benchmark::DoNotOptimize(std::get_if<int>(&result));
    }
}
BENCHMARK(variantSuccess);
BENCH_ANCHOR(resultSuccess, variantSuccess);

}  // namespace
