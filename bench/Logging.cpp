// What a log call costs: dropped below the minimum level, and written with two private values, next to
// spdlog dropping and formatting an equal line to a sink that discards it.
#include <benchmark/benchmark.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>

#include "TevoKit/Sources/Logging/Logger.hpp"

namespace {

using TevoKit::Logger;
using Value = Logger::Message::Value;

const std::string username = "someone@example.com";
const int attempts = 3;

// Keeps the last entry, rendered as the system-log destinations render it.
std::shared_ptr<Logger> capturingLogger(const Logger::Level& minimum, std::string& last) {
    Logger::Destination capture(
        [&last](const Logger::Message& message, const Logger::Metadata& metadata) {
            last = Logger::Destination::entryText(message, metadata);
        },
        [] {});
    return Logger::create(Logger::Configuration({capture}, minimum, {}));
}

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
BENCHMARK(droppedMessage);

void writtenMessage(benchmark::State& state) {
    std::string last;
    auto logger = capturingLogger(Logger::Level::verbose(), last);
    for (auto _ : state) {
        logMessage(logger);
        benchmark::DoNotOptimize(last.data());
    }
}
BENCHMARK(writtenMessage);

// Formats every message into the line and throws it away.
class FormattingNullSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        benchmark::DoNotOptimize(line.data());
    }
    void flush_() override {}
};

std::shared_ptr<spdlog::logger> spdlogLogger(spdlog::level::level_enum minimum) {
    auto logger = std::make_shared<spdlog::logger>("bench", std::make_shared<FormattingNullSink>());
    logger->set_pattern("%l [%s:%!:%#] [NETWORK] %v");
    logger->set_level(minimum);
    return logger;
}

void spdlogMessage(spdlog::logger& logger) {
    logger.log(spdlog::source_loc{__FILE__, __LINE__, "signIn(with:)"}, spdlog::level::info,
               "Signing in {} after {} attempts", username, attempts);
}

void spdlogDroppedMessage(benchmark::State& state) {
    auto logger = spdlogLogger(spdlog::level::err);
    for (auto _ : state) spdlogMessage(*logger);
}
BENCHMARK(spdlogDroppedMessage);

void spdlogFormattedMessage(benchmark::State& state) {
    auto logger = spdlogLogger(spdlog::level::trace);
    for (auto _ : state) spdlogMessage(*logger);
}
BENCHMARK(spdlogFormattedMessage);

}  // namespace
