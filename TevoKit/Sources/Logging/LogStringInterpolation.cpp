/*
 * Collects the segments of a message as literals and values are appended in order. Plain values
 * and URLs become one segment through appendText, where the modifier makes the shown text. JSON
 * objects go through JSONLogValue, which renders itself, and its segments are then copied in as
 * they are.
 */
#include "TevoKit/Sources/Logging/LogStringInterpolation.hpp"

#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "TevoKit/Sources/Logging/JSONLogValue.hpp"
#include "TevoKit/Sources/Logging/LogMessageValue.hpp"

namespace TevoKit {

LogStringInterpolation::LogStringInterpolation(std::size_t, std::size_t interpolationCount) {
    // Only a capacity hint, with room for a literal piece and a segment per value; the vector
    // still grows past it.
    segments.reserve(2 * interpolationCount);
}

void LogStringInterpolation::appendLiteral(std::string_view literal) {
    segments.push_back(LogSegment{std::string(literal), std::string(literal)});
}

void LogStringInterpolation::appendInterpolation(const Foundation::Value::Object& value,
                                                 const std::unordered_set<std::string>& allowed,
                                                 const LogModifier& modifier) {
    appendInterpolation(JSONLogValue(value, allowed, modifier));
}

void LogStringInterpolation::appendEncoded(const std::optional<Foundation::Data>& json,
                                           const std::unordered_set<std::string>& allowed,
                                           const LogModifier& modifier) {
    // A missing encoding, a parse error or JSON whose top level is no object, such as an array,
    // appends nothing, so logging such a value does not throw these errors at the caller.
    if (!json) return;
    try {
        auto object = Foundation::JSONSerialization::jsonObject(*json);
        if (const auto* dictionary = object.objectValue()) appendInterpolation(*dictionary, allowed, modifier);
    } catch (const std::exception&) {
    }
}

void LogStringInterpolation::appendInterpolation(const std::optional<Foundation::URL>& value,
                                                 const LogModifier& modifier) {
    appendText(value ? value->absoluteString() : std::string("nil"), modifier);
}

void LogStringInterpolation::appendText(std::string text, const LogModifier& modifier) {
    // The shown text must be made before text is moved into the segment.
    std::string shown = modifier.modify(text);
    segments.push_back(LogSegment{std::move(text), std::move(shown)});
}

void LogStringInterpolation::appendSegments(const LogMessageValue& value) {
    segments.insert(segments.end(), value.segments.begin(), value.segments.end());
}

}  // namespace TevoKit
