#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Logging/LogAttributeKey.hpp"
#include "TevoKit/Sources/Logging/LogLevel.hpp"
#include "TevoKit/Sources/Logging/LogMessageValue.hpp"
#include "TevoKit/Sources/Logging/StaticString.hpp"

namespace TevoKit {

// One message (Logger::Message): its level, text, attributes and the place that made it. A channel
// constructor puts the channel's tag in front of the text and an empty segment behind it.
class TEVOKIT_API LogMessage {
public:
    using Value = LogMessageValue;

    LogLevel level;
    Value value;
    LogAttributes attributes;
    StaticString file;
    StaticString function;
    std::uint64_t line;

    LogMessage(LogLevel level, Value value, LogAttributes attributes, StaticString file, StaticString function,
               std::uint64_t line)
        : level(std::move(level)),
          value(std::move(value)),
          attributes(std::move(attributes)),
          file(file),
          function(function),
          line(line) {}

    // A message on the channel with that tag; a channel of the host's own is made the same way.
    static LogMessage channel(std::string_view tag, LogLevel level, Value value, LogAttributes attributes,
                              StaticString file, StaticString function, std::uint64_t line);

    static LogMessage persistence(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                                  StaticString function, std::uint64_t line);
    static LogMessage default_(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                               StaticString function, std::uint64_t line);
    static LogMessage network(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                              StaticString function, std::uint64_t line);
    static LogMessage tevokit(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                              StaticString function, std::uint64_t line);
    static LogMessage metrics(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                              StaticString function, std::uint64_t line);
    static LogMessage ui(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                         StaticString function, std::uint64_t line);

    // Attributes compare key by key, by the descriptions of the values present.
    bool operator==(const LogMessage&) const = default;
};

}  // namespace TevoKit
