// How reading a "Set-Cookie" value of many flags grows with its size: it is to stay linear (see the
// complexity line).
#include <benchmark/benchmark.h>

#include <string>

#include "TevoKit/Sources/HTTP/Cookie.hpp"

namespace {

void setCookieFlags(benchmark::State& state) {
    std::string header = "a=1";
    for (std::int64_t i = 0; i < state.range(0); ++i) header += "; flag" + std::to_string(i);
    for (auto _ : state) benchmark::DoNotOptimize(TevoKit::Cookie::parse({header}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(setCookieFlags)->RangeMultiplier(4)->Range(1'000, 64'000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
