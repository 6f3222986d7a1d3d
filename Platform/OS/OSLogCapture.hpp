#pragma once

#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/OS/OSLog.hpp"

namespace OS {

struct PLATFORM_API OSLogEntry {
    std::string subsystem;
    std::string category;
    OSLogType type = OSLogType::default_;
    std::string text;

    bool operator==(const OSLogEntry&) const = default;
};

// For tests: while one lives, every entry of the process is kept here rather than written out.
// The newest capture takes the entries; destroying it gives them back to the one before.
class PLATFORM_API OSLogCapture {
public:
    OSLogCapture();
    ~OSLogCapture();
    OSLogCapture(const OSLogCapture&) = delete;
    OSLogCapture& operator=(const OSLogCapture&) = delete;

    std::vector<OSLogEntry> entries() const;

    // Hands the entry to the current capture; false when there is none.
    static bool record(const OSLogEntry& entry);

private:
    mutable Base::Mutex mutex_;
    std::vector<OSLogEntry> entries_ ORVANE_GUARDED_BY(mutex_);
    OSLogCapture* previous_;
};

}  // namespace OS
