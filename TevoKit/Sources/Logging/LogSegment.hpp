#pragma once

#include <string>

namespace TevoKit {

// One piece of a message's text (Logger::Message::Value::Segment): the full text, which only the
// execution sees, and the shown text, which destinations write.
struct LogSegment {
    std::string internal;
    std::string external;

    bool operator==(const LogSegment&) const = default;
};

}  // namespace TevoKit
