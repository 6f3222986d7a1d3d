#include <gtest/gtest.h>

#include "Platform/Foundation/Formatters/DateFormatter.hpp"

namespace {

using Foundation::Calendar;
using Foundation::Date;
using Foundation::DateFormatter;
using Foundation::Locale;
using Foundation::TimeZone;

const Date sample = Date::fromTimeIntervalSince1970(1577934245.678);  // 2020-01-02 03:04:05.678 UTC

std::shared_ptr<DateFormatter> fixedFormatter(const std::string& pattern) {
    auto formatter = DateFormatter::create();
    formatter->setDateFormat(pattern);
    formatter->setCalendar(Calendar(Calendar::Identifier::iso8601));
    formatter->setTimeZone(TimeZone::gmt());
    formatter->setLocale(Locale::en_US_POSIX());
    return formatter;
}

TEST(DateFormatter, writesAndReadsFractionalSecondsWithAndWithoutTimeZone) {
    auto zoned = fixedFormatter("yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX");
    auto unzoned = fixedFormatter("yyyy-MM-dd'T'HH:mm:ss.SSS");
    EXPECT_EQ(zoned->string(sample), "2020-01-02T03:04:05.678Z");
    EXPECT_EQ(unzoned->string(sample), "2020-01-02T03:04:05.678");
    EXPECT_EQ(zoned->date("2020-01-02T03:04:05.678Z"), sample);
    EXPECT_EQ(zoned->date("2020-01-02T04:04:05.678+01:00"), sample);
    EXPECT_EQ(zoned->date("2020-01-02T03:04:05.678+00:00"), sample);
    EXPECT_EQ(unzoned->date("2020-01-02T03:04:05.678"), sample);
}

TEST(DateFormatter, roundsToTheNearestMillisecond) {
    auto formatter = fixedFormatter("HH:mm:ss.SSS");
    EXPECT_EQ(formatter->string(Date::fromTimeIntervalSince1970(1577934245.9996)), "03:04:06.000");
    EXPECT_EQ(formatter->string(Date::fromTimeIntervalSince1970(1577934245.0004)), "03:04:05.000");
    EXPECT_EQ(formatter->string(Date::fromTimeIntervalSince1970(-0.001)), "23:59:59.999");
}

TEST(DateFormatter, refusesWhatTheFormatDoesNotDescribe) {
    auto formatter = fixedFormatter("yyyy-MM-dd'T'HH:mm:ss.SSSXXXXX");
    for (const char* text : {
             "2020-01-02T03:04:05Z",           // no milliseconds
             "2020-01-02T03:04:05.678Z tail",  // trailing text
             "2020-01-02T03:04:05.678",        // no zone
             " 2020-01-02T03:04:05.678Z",      // leading blank
             "2020-13-02T03:04:05.678Z",       // month 13
             "2020-02-30T03:04:05.678Z",       // 30 February
             "2020-01-02 03:04:05.678Z",       // blank for the T
             "",
         }) {
        EXPECT_EQ(formatter->date(text), std::nullopt) << text;
    }
}

TEST(DateFormatter, followsLocaleAndTimeZoneForNamedFields) {
    auto formatter = DateFormatter::create();
    formatter->setDateFormat("EEEE d MMMM yyyy HH:mm");
    formatter->setLocale(Locale("de_DE"));
    formatter->setTimeZone(*TimeZone::fromIdentifier("Europe/Berlin"));
    std::string text = formatter->string(sample);
    EXPECT_EQ(text, "Donnerstag 2 Januar 2020 04:04");
    EXPECT_EQ(formatter->date(text), Date::fromTimeIntervalSince1970(1577934240));
    EXPECT_EQ(formatter->dateFormat(), "EEEE d MMMM yyyy HH:mm");
    EXPECT_EQ(formatter->locale(), Locale("de_DE"));
}

TEST(DateFormatter, withoutAPatternWritesNothingAndReadsNothing) {
    auto formatter = DateFormatter::create();
    EXPECT_EQ(formatter->string(sample), "");
    EXPECT_EQ(formatter->date(""), std::nullopt);
}

}  // namespace

TEST(DateFormatter, readsAOneOrTwoLetterDayNameAsTheAbbreviatedOne) {
    const Date monday = Date::fromTimeIntervalSince1970(1136214245);  // 2006-01-02 15:04:05 UTC
    for (std::string pattern :
         {"E, d MMM yyyy HH:mm:ss Z", "EE, d MMM yyyy HH:mm:ss Z", "EEE, d MMM yyyy HH:mm:ss Z"}) {
        auto formatter = fixedFormatter(pattern);
        EXPECT_EQ(formatter->date("Mon, 02 Jan 2006 15:04:05 GMT"), monday) << pattern;
        EXPECT_EQ(formatter->date("Mon, 2 Jan 2006 15:04:05 +0000"), monday) << pattern;
        EXPECT_EQ(formatter->date(formatter->string(monday)), monday) << pattern;
        EXPECT_EQ(formatter->date("Mon, 02 Jan 2006 15:04:05"), std::nullopt) << pattern;
    }
    // A quoted "E" stays a literal.
    auto quoted = fixedFormatter("'E'd");
    EXPECT_EQ(quoted->string(monday), "E2");
    EXPECT_EQ(quoted->date("E2").has_value(), true);
}
