#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/OS/OSLogCapture.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"

namespace Testing {

// A logger for tests. Its destinations are one that keeps every message as the logger handed it on,
// with its metadata, and the real console destination, whose system-log entries are captured here too.
// Hand logger() to the object under test, then read what it logged.
//
//   Testing::LogCapture log(TevoKit::Logger::Level::info());
//   auto store = PropertyListDataStore::create(..., log.logger());
//   ...
//   auto entries = log.entries();  // a copy: keep it while reading
//   EXPECT_EQ(entries.at(0).message.value.external(), "[PERSISTENCE] Unable to load data for 'TokenBox':\n...");
//   EXPECT_EQ(log.systemLogTexts().at(0), "💛 [Warning] [Store.cpp:loadIfRequired(_:):12] [PERSISTENCE] ...");
class LogCapture {
public:
    struct Entry {
        TevoKit::Logger::Message message;
        TevoKit::Logger::Metadata metadata;
    };

    explicit LogCapture(const TevoKit::Logger::Level& minimumLevel = TevoKit::Logger::Level::verbose(),
                        TevoKit::Logger::Attributes attributes = {});
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::shared_ptr<TevoKit::Logger>& logger() const { return logger_; }
    // A destination that records here, for a logger configured by the test itself.
    TevoKit::Logger::Destination destination();

    std::vector<Entry> entries() const;
    // The shown texts of the messages, in order.
    std::vector<std::string> shownTexts() const;
    // What the system log received while this capture lived, from any logger of the process.
    std::vector<OS::OSLogEntry> systemLogEntries() const { return systemLog_.entries(); }
    std::vector<std::string> systemLogTexts() const;
    int flushes() const;

private:
    struct Record;

    std::shared_ptr<Record> record_;
    OS::OSLogCapture systemLog_;
    std::shared_ptr<TevoKit::Logger> logger_;
};

}  // namespace Testing
