#include "testing/LogCapture.hpp"

namespace Testing {

struct LogCapture::Record {
    std::mutex mutex;
    std::vector<Entry> entries;
    int flushes = 0;
};

LogCapture::LogCapture(const TevoKit::Logger::Level& minimumLevel, TevoKit::Logger::Attributes attributes)
    : record_(std::make_shared<Record>()),
      logger_(TevoKit::Logger::create(TevoKit::Logger::Configuration(
          {destination(), TevoKit::Logger::Destination::console()}, minimumLevel, std::move(attributes)))) {}

TevoKit::Logger::Destination LogCapture::destination() {
    return TevoKit::Logger::Destination(
        [record = record_](const TevoKit::Logger::Message& message, const TevoKit::Logger::Metadata& metadata) {
            std::lock_guard lock(record->mutex);
            record->entries.push_back(Entry{message, metadata});
        },
        [record = record_] {
            std::lock_guard lock(record->mutex);
            ++record->flushes;
        });
}

std::vector<LogCapture::Entry> LogCapture::entries() const {
    std::lock_guard lock(record_->mutex);
    return record_->entries;
}

std::vector<std::string> LogCapture::shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& entry : entries()) texts.push_back(entry.message.value.external());
    return texts;
}

std::vector<std::string> LogCapture::systemLogTexts() const {
    std::vector<std::string> texts;
    for (const auto& entry : systemLogEntries()) texts.push_back(entry.text);
    return texts;
}

int LogCapture::flushes() const {
    std::lock_guard lock(record_->mutex);
    return record_->flushes;
}

}  // namespace Testing
