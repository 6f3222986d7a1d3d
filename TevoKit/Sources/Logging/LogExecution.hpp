#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Logging/StaticString.hpp"

namespace TevoKit {

// What happens once a message has been written (Logger::Execution). The action receives the message's
// full text and the log call's own source position; the prefix goes in front of the written line.
class TEVOKIT_API LogExecution {
public:
    using Action =
        std::function<void(const std::string& message, StaticString file, StaticString function, std::uint64_t line)>;

    std::string prefix;
    Action execute;

    LogExecution(std::string prefix, Action execute) : prefix(std::move(prefix)), execute(std::move(execute)) {}

    // No prefix; does nothing. Every call inside the library uses it.
    static const LogExecution& continue_();
    // Prefix "🧨 "; ends the process.
    static const LogExecution& halt();
};

}  // namespace TevoKit
