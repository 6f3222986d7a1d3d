#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "TevoKit/Sources/Logging/Logger.hpp"

namespace Testing {

// A logger for tests whose destination keeps every message it receives, with its metadata, as the
// logger handed them on. Hand logger() to the object under test, then read entries().
//
//   Testing::LogCapture log(TevoKit::Logger::Level::info());
//   store.load(log.logger());
//   EXPECT_EQ(log.entries().at(0).message.value.external(), "[PERSISTENCE] Unable to ...");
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
    int flushes() const;

private:
    struct Record;

    std::shared_ptr<Record> record_;
    std::shared_ptr<TevoKit::Logger> logger_;
};

}  // namespace Testing
