#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace OS {

enum class OSLogType { default_, info, debug, error, fault };

// A log handle: the entries written through it carry its subsystem and category.
class PLATFORM_API OSLog : public Foundation::NSObject {
public:
    static std::shared_ptr<OSLog> create(std::string subsystem, std::string category);
    // The process's default handle, with an empty subsystem and category.
    static std::shared_ptr<OSLog> default_();

    const std::string& subsystem() const { return subsystem_; }
    const std::string& category() const { return category_; }

protected:
    OSLog(std::string subsystem, std::string category)
        : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

private:
    const std::string subsystem_;
    const std::string category_;
};

// Writes one entry through the handle (the default one when null): to the systemd journal, with the subsystem
// and category as the fields OSLOG_SUBSYSTEM and OSLOG_CATEGORY, or to standard error where no journal runs.
// While a test holds an OSLogCapture, the entry goes there instead.
PLATFORM_API void os_log(const std::shared_ptr<OSLog>& log, OSLogType type, std::string_view text);

}  // namespace OS
