/*
 * Builds the text of a log message in two parallel forms, full and shown, from a list of segments.
 * Either form is made by joining that side of the segments in order, so the two never mix. Joining
 * several values first renders each one through both forms, then lays the pieces out again as
 * segments.
 */
#include "TevoKit/Sources/Logging/LogMessageValue.hpp"

#include <algorithm>
#include <iterator>

#include "Core/Sources/Core/Extensions/Standard/SequenceExtensions.hpp"

namespace TevoKit {

namespace {

// Measures first, so the result is allocated once; text runs twice per segment and returns a
// reference to avoid copies.
template <class Text>
std::string concatenated(const std::vector<LogSegment>& segments, Text text) {
    std::size_t size = 0;
    for (const auto& segment : segments) size += text(segment).size();
    std::string result;
    result.reserve(size);
    for (const auto& segment : segments) result += text(segment);
    return result;
}

}  // namespace

std::string LogMessageValue::utf8(char32_t codePoint) {
    // Surrogates and values past the Unicode range have no valid UTF-8 form, so they become the
    // replacement character.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) return std::string(1, byte(codePoint));
    // U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
    if (codePoint < 0x800) return {byte(0xC0 | codePoint >> 6), byte(0x80 | (codePoint & 0x3F))};
    if (codePoint < 0x10000)
        return {byte(0xE0 | codePoint >> 12), byte(0x80 | (codePoint >> 6 & 0x3F)), byte(0x80 | (codePoint & 0x3F))};
    return {byte(0xF0 | codePoint >> 18), byte(0x80 | (codePoint >> 12 & 0x3F)), byte(0x80 | (codePoint >> 6 & 0x3F)),
            byte(0x80 | (codePoint & 0x3F))};
}

std::string LogMessageValue::internal() const {
    return concatenated(segments, [](const LogSegment& segment) -> const std::string& { return segment.internal; });
}

std::string LogMessageValue::external() const {
    return concatenated(segments, [](const LogSegment& segment) -> const std::string& { return segment.external; });
}

LogMessageValue joined(const std::vector<LogMessageValue>& values, std::string_view separator) {
    std::vector<LogMessageValue> flattened;
    flattened.reserve(values.size());
    for (const auto& value : values) {
        flattened.emplace_back(std::vector{LogSegment{value.internal(), value.external()}});
    }
    std::string text(separator);
    // The empty outer segments count in comparisons: joining a and b with ", " gives five
    // segments: a, empty, ", ", empty, b.
    LogMessageValue between(std::vector<LogSegment>{{}, {text, text}, {}});
    std::vector<LogSegment> segments;
    for (auto& value : Core::interpose(flattened, [&between] { return between; })) {
        std::move(value.segments.begin(), value.segments.end(), std::back_inserter(segments));
    }
    return LogMessageValue(std::move(segments));
}

}  // namespace TevoKit
