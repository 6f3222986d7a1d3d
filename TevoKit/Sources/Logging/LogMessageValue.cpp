#include "TevoKit/Sources/Logging/LogMessageValue.hpp"

namespace TevoKit {

namespace {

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

std::string LogMessageValue::internal() const {
    return concatenated(segments, [](const LogSegment& segment) -> const std::string& { return segment.internal; });
}

std::string LogMessageValue::external() const {
    return concatenated(segments, [](const LogSegment& segment) -> const std::string& { return segment.external; });
}

LogMessageValue joined(const std::vector<LogMessageValue>& values, std::string_view separator) {
    std::string text(separator);
    std::vector<LogSegment> segments;
    for (const auto& value : values) {
        if (!segments.empty()) {
            segments.insert(segments.end(), {LogSegment{}, LogSegment{text, text}, LogSegment{}});
        }
        segments.push_back(LogSegment{value.internal(), value.external()});
    }
    return LogMessageValue(std::move(segments));
}

}  // namespace TevoKit
