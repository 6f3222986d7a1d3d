/*
 * Filters a message by level, merges in the configured attributes, passes it to the destinations
 * in order and finally runs the execution. Nothing here changes the logger's own state, and
 * everything happens before log returns to the caller.
 */
#include "TevoKit/Sources/Logging/Logger.hpp"

namespace TevoKit {

namespace {

// The text after the last path separator.
std::string_view lastPathComponent(std::string_view path) {
    auto separator = path.rfind('/');
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace

std::shared_ptr<Logger> Logger::create(Configuration config) {
    return std::shared_ptr<Logger>(new Logger(std::move(config)));
}

void Logger::log(const Message& message, const Execution& execution, StaticString file, StaticString function,
                 std::uint64_t line) const {
    if (!passes(message.level)) return;
    Metadata metadata{execution.prefix, lastPathComponent(file), function, line};
    // Without configured attributes the message goes out as it is, which saves copying it.
    if (config_.attributes.empty()) {
        send(message, metadata);
    } else {
        Message merged = message;
        merged.attributes = config_.attributes;
        // The message's own value replaces a configured one under the same key.
        for (const auto& [key, value] : message.attributes) merged.attributes.insert_or_assign(key, value);
        send(merged, metadata);
    }
    // continue ignores the full text, so it is not built for it.
    if (&execution == &Execution::continue_()) return;
    // Runs last, so the destinations have been handed the message even if the execution ends the
    // process. The test above compares addresses, so only the shared continue object skips this.
    execution.execute(message.value.internal(), file, function, line);
}

void Logger::send(const Message& message, const Metadata& metadata) const {
    for (const auto& destination : config_.destinations) destination.send(message, metadata);
}

void Logger::flush() const {
    for (const auto& destination : config_.destinations) destination.flush();
}

}  // namespace TevoKit
