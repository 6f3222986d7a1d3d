#include "Core/Sources/Core/Containers/DateValue/ISO8601.hpp"

#include <cmath>

namespace Core {

namespace {

// 0001-01-01T00:00:00Z and 10000-01-01T00:00:00Z, in milliseconds since 1970, as the formatter's calendar
// counts them (Julian before 1582).
constexpr double firstMillisecond = -62135769600000.0;
constexpr double pastLastMillisecond = 253402300800000.0;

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

std::string iso8601Text(const Foundation::DateFormatter& formatter, const Foundation::Date& date) {
    // The formatter writes to the nearest millisecond, and nonsense or nothing outside four-digit years.
    auto milliseconds = std::round(date.timeIntervalSince1970() * 1000.0);
    if (!(milliseconds >= firstMillisecond && milliseconds < pastLastMillisecond))
        throw Foundation::EncodingError::invalidValue(
            "Date", Foundation::EncodingError::Context({}, "Date is outside the range ISO 8601 text can hold."));
    return formatter.string(date);
}

}  // namespace Core
