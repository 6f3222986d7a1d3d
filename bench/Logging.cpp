// What a log call costs: dropped below the minimum level, and written with two private values, next to
// spdlog dropping and formatting an equal line to a sink that discards it; and what a record of twenty
// fields costs as a filtered JSON log value.
#include <benchmark/benchmark.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>

#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/Logging/KeyPathReflection/Reflection.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "bench/Anchors.hpp"

namespace {

using TevoKit::Logger;
using Value = Logger::Message::Value;

// Both loggers get these same two arguments, so each pair of benchmarks works on equal text, and
// they are built once, outside the timed loops.
const std::string username = "someone@example.com";
const int attempts = 3;

// Keeps the last entry, rendered as the system-log destinations render it.
std::shared_ptr<Logger> capturingLogger(const Logger::Level& minimum, std::string& last) {
    // The destination holds the string by reference, so the string must outlive the logger;
    // callers declare it first, which destroys it last.
    Logger::Destination capture(
        [&last](const Logger::Message& message, const Logger::Metadata& metadata) {
            last = Logger::Destination::entryText(message, metadata);
        },
        [] {});
    return Logger::create(Logger::Configuration({capture}, minimum, {}));
}

// Sent at info: a minimum of error drops it, a minimum of verbose lets it through. Both benchmarks
// share this call, so only the minimum differs between them.
void logMessage(const std::shared_ptr<Logger>& logger) {
    TEVOKIT_LOG(logger, network, info, "signIn(with:)", "Signing in {} after {} attempts", Value::private_(username),
                Value::private_(attempts));
}

void droppedMessage(benchmark::State& state) {
    std::string last;
    auto logger = capturingLogger(Logger::Level::error(), last);
    for (auto _ : state) logMessage(logger);
    benchmark::DoNotOptimize(last);
}
BENCHMARK(droppedMessage)->Repetitions(Bench::repetitions)->DisplayAggregatesOnly();

void writtenMessage(benchmark::State& state) {
    std::string last;
    auto logger = capturingLogger(Logger::Level::verbose(), last);
    for (auto _ : state) {
        logMessage(logger);
        // Marks the rendered text as used on every pass, so that the compiler can't discard the
        // work of making it.
        benchmark::DoNotOptimize(last.data());
    }
}
BENCHMARK(writtenMessage)->Repetitions(Bench::repetitions)->DisplayAggregatesOnly();

// Five strings, five integers, five booleans and five doubles. A new field has to be named in both
// macro lists as well as declared.
struct Profile {
    std::string f01 = "one", f02 = "two", f03 = "three", f04 = "four", f05 = "five";
    int f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10;
    bool f11 = true, f12 = false, f13 = true, f14 = false, f15 = true;
    double f16 = 1.5, f17 = 2.5, f18 = 3.5, f19 = 4.5, f20 = 5.5;
    CODABLE(Profile, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20)
    TEVOKIT_REFLECTABLE(Profile, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17,
                        f18, f19, f20)
};

void filteredRecord(benchmark::State& state) {
    Profile profile;
    // One key path for each field type (string, integer, boolean, double), leaving sixteen of the
    // twenty fields off the list. Built before the loop, so its cost isn't timed.
    std::vector<Core::PartialKeyPath<Profile>> allowed{Core::keyPath(&Profile::f01), Core::keyPath(&Profile::f06),
                                                       Core::keyPath(&Profile::f11), Core::keyPath(&Profile::f16)};
    for (auto _ : state) {
        Value value("Profile: {}", Value::interpolation(profile, allowed, Value::Modifier::private_()));
        benchmark::DoNotOptimize(value.segments.data());
    }
}
BENCHMARK(filteredRecord)->Repetitions(Bench::repetitions)->DisplayAggregatesOnly();

// Formats every message into the line and throws it away.
class FormattingNullSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
protected:
    // The base sink calls this under its mutex, here a null one that locks nothing, so the sink
    // suits a single thread only.
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        benchmark::DoNotOptimize(line.data());
    }
    // Nothing is kept between messages, so there is nothing to flush.
    void flush_() override {}
};

std::shared_ptr<spdlog::logger> spdlogLogger(spdlog::level::level_enum minimum) {
    auto logger = std::make_shared<spdlog::logger>("bench", std::make_shared<FormattingNullSink>());
    // Setting the pattern hands a formatter to the sinks the logger already holds, so it follows
    // construction. A line reads "info [Logging.cpp:signIn(with:):<line>] [NETWORK] Signing in
    // ...", where "[NETWORK]" is literal text.
    logger->set_pattern("%l [%s:%!:%#] [NETWORK] %v");
    logger->set_level(minimum);
    return logger;
}

void spdlogMessage(spdlog::logger& logger) {
    // The level is checked before any formatting, so at a minimum of err the arguments are never
    // turned into text.
    logger.log(spdlog::source_loc{__FILE__, __LINE__, "signIn(with:)"}, spdlog::level::info,
               "Signing in {} after {} attempts", username, attempts);
}

void spdlogDroppedMessage(benchmark::State& state) {
    auto logger = spdlogLogger(spdlog::level::err);
    for (auto _ : state) spdlogMessage(*logger);
}
BENCHMARK(spdlogDroppedMessage)->Repetitions(Bench::repetitions)->DisplayAggregatesOnly();

void spdlogFormattedMessage(benchmark::State& state) {
    auto logger = spdlogLogger(spdlog::level::trace);
    // No guard is needed here, as the sink itself marks each formatted line as used.
    for (auto _ : state) spdlogMessage(*logger);
}
BENCHMARK(spdlogFormattedMessage)->Repetitions(Bench::repetitions)->DisplayAggregatesOnly();
// Like is paired with like: dropped beside dropped, written beside formatted.
BENCH_ANCHOR(droppedMessage, spdlogDroppedMessage);
BENCH_ANCHOR(writtenMessage, spdlogFormattedMessage);

}  // namespace
