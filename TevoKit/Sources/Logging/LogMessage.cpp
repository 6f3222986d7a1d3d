/*
 * Makes messages on tagged channels. Each named constructor only supplies its tag and forwards to
 * channel, which extends the segments of its own copy of the value and moves the parts into a
 * LogMessage. The source position passes through unchanged, so it stays the one the caller gave.
 */
#include "TevoKit/Sources/Logging/LogMessage.hpp"

namespace TevoKit {

// With the tag "[UI] " and one segment "a", the result has three segments: "[UI] ", "a" and an
// empty one. LogDestination::entryText joins segments without a separator, so the blank between
// tag and text has to be part of the tag.
LogMessage LogMessage::channel(std::string_view tag, LogLevel level, Value value, LogAttributes attributes,
                               StaticString file, StaticString function, std::uint64_t line) {
    auto& segments = value.segments;
    // Makes room for both additions at once, so neither the insertion nor the append reallocates.
    segments.reserve(segments.size() + 2);
    // Both fields of the segment get the tag, so it also appears in the external text that
    // destinations write.
    segments.insert(segments.begin(), LogSegment{std::string(tag), std::string(tag)});
    segments.emplace_back();
    // The reference segments points into value, so it must not be used after this move.
    return LogMessage(std::move(level), std::move(value), std::move(attributes), file, function, line);
}

LogMessage LogMessage::persistence(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                                   StaticString function, std::uint64_t line) {
    return channel("[PERSISTENCE] ", std::move(level), std::move(value), std::move(attributes), file, function, line);
}

LogMessage LogMessage::default_(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                                StaticString function, std::uint64_t line) {
    return channel("[DEFAULT] ", std::move(level), std::move(value), std::move(attributes), file, function, line);
}

LogMessage LogMessage::network(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                               StaticString function, std::uint64_t line) {
    return channel("[NETWORK] ", std::move(level), std::move(value), std::move(attributes), file, function, line);
}

LogMessage LogMessage::tevokit(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                               StaticString function, std::uint64_t line) {
    return channel("[TEVOKIT] ", std::move(level), std::move(value), std::move(attributes), file, function, line);
}

LogMessage LogMessage::metrics(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                               StaticString function, std::uint64_t line) {
    return channel("[METRICS] ", std::move(level), std::move(value), std::move(attributes), file, function, line);
}

LogMessage LogMessage::ui(LogLevel level, Value value, LogAttributes attributes, StaticString file,
                          StaticString function, std::uint64_t line) {
    return channel("[UI] ", std::move(level), std::move(value), std::move(attributes), file, function, line);
}

}  // namespace TevoKit
