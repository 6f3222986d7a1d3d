// How reading a "Set-Cookie" value of many flags and rendering the HTTP log of a JSON body of many members
// grow with their size: both are to stay linear (see the complexity line of each).
#include <benchmark/benchmark.h>

#include <string>

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "TevoKit/Sources/HTTP/Cookie.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLogValue.hpp"

namespace {

using Foundation::Value;

void setCookieFlags(benchmark::State& state) {
    std::string header = "a=1";
    for (std::int64_t i = 0; i < state.range(0); ++i) header += "; flag" + std::to_string(i);
    for (auto _ : state) benchmark::DoNotOptimize(TevoKit::Cookie::parse({header}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(setCookieFlags)->RangeMultiplier(4)->Range(1'000, 64'000)->Complexity()->Unit(benchmark::kMillisecond);

void publicBodyLog(benchmark::State& state) {
    Value::Object object;
    for (std::int64_t i = 0; i < state.range(0); ++i) object.set("key" + std::to_string(i), i);
    const auto body = Foundation::JSONSerialization::data(object);
    const auto url = *Foundation::URL::create("https://api.example/v1/items");
    const TevoKit::HTTPRequest request(TevoKit::HTTPMethod::get(), url, {}, {}, TevoKit::HTTPBody::none());
    const TevoKit::HTTPResponse response(200, {}, body);
    const TevoKit::HTTPLoggingConfig::Allowed allowed({}, {}, TevoKit::LogModifier::public_());
    for (auto _ : state) benchmark::DoNotOptimize(TevoKit::logValue(response, request, allowed));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(publicBodyLog)->RangeMultiplier(4)->Range(1'000, 64'000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
