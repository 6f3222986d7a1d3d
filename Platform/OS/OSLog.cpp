/*
 * Turns each log call into an OSLogEntry and offers it to one destination after another: an
 * installed capture, then the systemd journal, then standard error. The first that takes the entry
 * ends the call.
 */
#include "Platform/OS/OSLog.hpp"

#include <syslog.h>
#include <systemd/sd-journal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "Platform/OS/OSLogCapture.hpp"

namespace OS {

namespace {

constexpr const char* journalSocket = "/run/systemd/journal/socket";

int priorityOf(OSLogType type) {
    switch (type) {
        case OSLogType::default_:
            return LOG_NOTICE;
        case OSLogType::info:
            return LOG_INFO;
        case OSLogType::debug:
            return LOG_DEBUG;
        case OSLogType::error:
            return LOG_ERR;
        case OSLogType::fault:
            return LOG_CRIT;
    }
    return LOG_NOTICE;
}

bool journalRuns() {
    // Checked once per process, on the first entry that no capture takes; a journal socket that
    // appears later goes unnoticed.
    static const bool runs = access(journalSocket, F_OK) == 0;
    return runs;
}

bool writeToJournal(const OSLogEntry& entry) {
    // The text is passed as an argument, so percent signs in it are not read as formats. The null
    // pointer ends the field list, and a negative result sends the entry on to standard error.
    return sd_journal_send("MESSAGE=%s", entry.text.c_str(), "PRIORITY=%d", priorityOf(entry.type),
                           "OSLOG_SUBSYSTEM=%s", entry.subsystem.c_str(), "OSLOG_CATEGORY=%s", entry.category.c_str(),
                           "SYSLOG_IDENTIFIER=%s", program_invocation_short_name, nullptr) >= 0;
}

// One write per entry, so lines from several threads do not mix.
void writeToStandardError(const OSLogEntry& entry) {
    std::string line;
    if (!entry.subsystem.empty() || !entry.category.empty()) {
        line = "[" + entry.subsystem + ":" + entry.category + "] ";
    }
    line += entry.text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

std::shared_ptr<OSLog> OSLog::create(std::string subsystem, std::string category) {
    // The constructor is protected, so std::make_shared could not call it.
    return std::shared_ptr<OSLog>(new OSLog(std::move(subsystem), std::move(category)));
}

std::shared_ptr<OSLog> OSLog::default_() {
    // Never destroyed: threads may log during exit.
    static auto* log = new std::shared_ptr<OSLog>(create("", ""));
    return *log;
}

void os_log(const std::shared_ptr<OSLog>& log, OSLogType type, std::string_view text) {
    // The conditional yields a temporary shared pointer, which the reference keeps alive to the
    // end of the function.
    const auto& handle = log ? log : OSLog::default_();
    OSLogEntry entry{handle->subsystem(), handle->category(), type, std::string(text)};
    if (OSLogCapture::record(entry)) return;
    if (journalRuns() && writeToJournal(entry)) return;
    writeToStandardError(entry);
}

}  // namespace OS
