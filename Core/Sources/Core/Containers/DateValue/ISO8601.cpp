#include "Core/Sources/Core/Containers/DateValue/ISO8601.hpp"

namespace Core {

namespace {

std::shared_ptr<Foundation::DateFormatter> makeFormatter(const char* dateFormat) {
    auto formatter = Foundation::DateFormatter::create();
    formatter->setDateFormat(dateFormat);
    formatter->setCalendar(Foundation::Calendar(Foundation::Calendar::Identifier::iso8601));
    formatter->setTimeZone(Foundation::TimeZone::gmt());
    formatter->setLocale(Foundation::Locale::en_US_POSIX());
    return formatter;
}

}  // namespace

std::shared_ptr<Foundation::DateFormatter> FractionalSeconds::formatter() {
    static const auto formatter = makeFormatter("yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX");
    return formatter;
}

std::shared_ptr<Foundation::DateFormatter> FractionalSecondsNoTimeZone::formatter() {
    static const auto formatter = makeFormatter("yyyy-MM-dd'T'HH:mm:ss.SSS");
    return formatter;
}

}  // namespace Core
