#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Logging/LogAttributeKey.hpp"
#include "TevoKit/Sources/Logging/LogDestination.hpp"
#include "TevoKit/Sources/Logging/LogExecution.hpp"
#include "TevoKit/Sources/Logging/LogLevel.hpp"
#include "TevoKit/Sources/Logging/LogMessage.hpp"
#include "TevoKit/Sources/Logging/LogMetadata.hpp"
#include "TevoKit/Sources/Logging/LoggerConfiguration.hpp"
#include "TevoKit/Sources/Logging/StaticString.hpp"

namespace TevoKit {

// The one logging service: the host builds it from a configuration and hands it to every object that
// logs. Messages below the minimum level are dropped; the others go to every destination in order,
// with the configuration's attributes merged in, and then the execution runs. Calls run on the
// caller's thread and take no lock.
//
//   using Value = Logger::Message::Value;
//   TEVOKIT_LOG(logger, network, info, "signIn(with:)", "Signing in {} with {}",
//               Value::private_(username), Value::public_(method));
//
// writes "💙 [Info] [File.cpp:signIn(with:):42] [NETWORK] Signing in <private> with password" to every
// destination; only the execution sees the username.
class TEVOKIT_API Logger {
public:
    using Level = LogLevel;
    using AttributeKey = LogAttributeKey;
    using Attributes = LogAttributes;
    using Execution = LogExecution;
    using Metadata = LogMetadata;
    using Destination = LogDestination;
    using Configuration = LoggerConfiguration;
    using Message = LogMessage;

    static std::shared_ptr<Logger> create(Configuration config);

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    const Configuration& config() const { return config_; }

    // Whether a message of that level reaches a destination: the log macros ask before they build the
    // message, whose execution (continue) needs none, so a logger without destinations renders nothing.
    bool accepts(const Level& level) const { return passes(level) && !config_.destinations.empty(); }

    // file, function and line are the log call's own; the message's are not used here.
    void log(const Message& message, const Execution& execution, StaticString file, StaticString function,
             std::uint64_t line) const;
    void flush() const;

private:
    explicit Logger(Configuration config) : config_(std::move(config)) {}

    // Whether the level is at least the minimum; log then runs the execution even without destinations.
    bool passes(const Level& level) const { return level.value >= config_.minimumLevel.value; }
    void send(const Message& message, const Metadata& metadata) const;

    const Configuration config_;
};

}  // namespace TevoKit

// Logs a message made by makeMessage (a channel constructor, or one of the host's own) with no attributes
// and the execution continue; file and line are the call's, function is the given text. Nothing is built
// for a message below the logger's minimum level. logger is a pointer or shared_ptr to a Logger.
#define TEVOKIT_LOG_WITH(logger, makeMessage, level, function, ...)                                            \
    do {                                                                                                       \
        const auto& tevokitLogger_ = (logger);                                                                 \
        const ::TevoKit::Logger::Level& tevokitLevel_ = (level);                                               \
        if (tevokitLogger_->accepts(tevokitLevel_)) {                                                          \
            tevokitLogger_->log(makeMessage(tevokitLevel_, ::TevoKit::Logger::Message::Value(__VA_ARGS__), {}, \
                                            __FILE__, function, __LINE__),                                     \
                                ::TevoKit::Logger::Execution::continue_(), __FILE__, function, __LINE__);      \
        }                                                                                                      \
    } while (false)

// The same on one of the library's channels, with a level by name:
//   TEVOKIT_LOG(logger, persistence, warning, "loadIfRequired(_:)", "Unable to load data for '{}'", ...)
#define TEVOKIT_LOG(logger, channel, level, function, ...)                                                     \
    TEVOKIT_LOG_WITH(logger, ::TevoKit::Logger::Message::channel, ::TevoKit::Logger::Level::level(), function, \
                     __VA_ARGS__)
