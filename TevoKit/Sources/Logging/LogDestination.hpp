#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Logging/LogMetadata.hpp"

namespace TevoKit {

class LogMessage;

// Where a logger sends its messages (Logger::Destination); a host may make its own.
class TEVOKIT_API LogDestination {
public:
    using Send = std::function<void(const LogMessage& message, const LogMetadata& metadata)>;
    using Flush = std::function<void()>;

    Send send;
    Flush flush;

    LogDestination(Send send, Flush flush) : send(std::move(send)), flush(std::move(flush)) {}

    // Write one entry per message to the system log, at its default type whatever the level:
    // prefix, level name, " [file:function:line]", a blank and the shown text. Attributes are not written.
    static const LogDestination& console();  // the default log
    static const LogDestination& tevokit();  // the library's own log (tevokitLog)

    // The entry that the system-log destinations write, for destinations of the same form.
    static std::string entryText(const LogMessage& message, const LogMetadata& metadata);
};

}  // namespace TevoKit
