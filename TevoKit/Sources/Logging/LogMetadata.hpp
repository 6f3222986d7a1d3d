#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TevoKit {

// Where a log call was written, as the logger hands it to its destinations (Logger::Metadata).
// The texts point into the call's constant source texts.
struct LogMetadata {
    std::string prefix;     // the execution's
    std::string_view file;  // the last path component of the call's source file
    std::string_view function;
    std::uint64_t line = 0;

    bool operator==(const LogMetadata&) const = default;
};

}  // namespace TevoKit
