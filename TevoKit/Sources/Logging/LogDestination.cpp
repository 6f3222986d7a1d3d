/*
 * Builds the two destinations that write to the system log. Both come from one template and differ
 * only in the function that supplies the log; each send formats the message with entryText and
 * passes the result on as one entry.
 */
#include "TevoKit/Sources/Logging/LogDestination.hpp"

#include <string>

#include "Platform/OS/OSLog.hpp"
#include "TevoKit/Sources/Logging/LogMessage.hpp"
#include "TevoKit/Sources/Logging/OSLogExtensions.hpp"

namespace TevoKit {

namespace {

template <class Handle>
LogDestination systemLogDestination(Handle handle) {
    // The handle is called on every send, not when the destination is built. Nothing is buffered
    // here, so flush is empty.
    return LogDestination(
        [handle](const LogMessage& message, const LogMetadata& metadata) {
            OS::os_log(handle(), OS::OSLogType::default_, LogDestination::entryText(message, metadata));
        },
        [] {});
}

}  // namespace

std::string LogDestination::entryText(const LogMessage& message, const LogMetadata& metadata) {
    std::string line = std::to_string(metadata.line);
    std::string entry;
    std::size_t size = metadata.prefix.size() + message.level.name.size() + metadata.file.size() +
                       metadata.function.size() + line.size() + 5;
    for (const auto& segment : message.value.segments) size += segment.external.size();
    entry.reserve(size);
    entry.append(metadata.prefix).append(message.level.name).append(" [").append(metadata.file).append(":");
    entry.append(metadata.function).append(":").append(line).append("] ");
    for (const auto& segment : message.value.segments) entry.append(segment.external);
    return entry;
}

const LogDestination& LogDestination::console() {
    static const LogDestination destination = systemLogDestination([]() -> const std::shared_ptr<OS::OSLog>& {
        static const auto log = OS::OSLog::default_();
        return log;
    });
    return destination;
}

const LogDestination& LogDestination::tevokit() {
    static const LogDestination destination = systemLogDestination(tevokitLog);
    return destination;
}

}  // namespace TevoKit
