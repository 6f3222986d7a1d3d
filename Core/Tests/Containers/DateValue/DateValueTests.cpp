/*
 * Checks dates that travel as text or as a number, with the layout chosen by the type parameter of
 * `DateValue`. A value built from text parses it at once and keeps the text, while one built from
 * a date writes its text at once, so both kinds of failure come from the constructor. Equality and
 * hashing follow the text rather than the instant. The later tests walk the limits of the layouts,
 * and the last one uses plain seconds instead of text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

#include "Core/Sources/Core/Containers/DateValue/DateValue.hpp"
#include "Core/Sources/Core/Containers/DateValue/ISO8601.hpp"
#include "Core/Sources/Core/Containers/DateValue/Timestamp.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

namespace {

using Core::DateValue;
using Core::FractionalSeconds;
using Core::FractionalSecondsNoTimeZone;
using Core::ISO8601;
using Core::Timestamp;
using Foundation::Data;
using Foundation::Date;
using WithZone = DateValue<ISO8601<FractionalSeconds>>;
using WithoutZone = DateValue<ISO8601<FractionalSecondsNoTimeZone>>;

// 2020-01-02 03:04:05.678 UTC
const Date instant = Date::fromTimeIntervalSince1970(1577934245.678);

// Puts the value under a key, so the tests also see what happens to it inside an object.
struct Record {
    WithZone when;
    CODABLE(Record, when)
};

template <class T>
T decodeJSON(const std::string& json) {
    return Foundation::JSONDecoder().decode<T>(Data::fromString(json));
}
template <class T>
std::string encodeJSON(const T& value) {
    return Foundation::JSONEncoder().encode(value).toString();
}

TEST(DateValue, keepsTheExactTextItWasDecodedFrom) {
    // Three spellings of `instant`: 04:04:05 at +01:00 is 03:04:05 in UTC.
    for (const char* text :
         {"2020-01-02T03:04:05.678Z", "2020-01-02T04:04:05.678+01:00", "2020-01-02T03:04:05.678+00:00"}) {
        auto record = decodeJSON<Record>(std::string(R"({"when":")") + text + R"("})");
        EXPECT_EQ(record.when.value(), text);
        // A double cannot hold .678 exactly, so the dates are compared within a microsecond.
        EXPECT_NEAR(record.when.date().timeIntervalSince1970(), instant.timeIntervalSince1970(), 1e-6);
        EXPECT_EQ(encodeJSON(record), std::string(R"({"when":")") + text + R"("})");
    }
}

TEST(DateValue, theSameInstantWrittenDifferentlyIsAnotherValue) {
    WithZone zulu(std::string("2020-01-02T03:04:05.678Z"));
    WithZone offset(std::string("2020-01-02T03:04:05.678+00:00"));
    EXPECT_EQ(zulu.date(), offset.date());
    EXPECT_NE(zulu, offset);
    EXPECT_EQ(zulu, WithZone(std::string("2020-01-02T03:04:05.678Z")));
    std::unordered_set<WithZone> values{zulu, offset, zulu};
    // The second `zulu` is a duplicate, but `offset` counts separately although its date is the
    // same.
    EXPECT_EQ(values.size(), 2u);
}

TEST(DateValue, writesMillisecondsRoundedToTheNearest) {
    EXPECT_EQ(WithZone(instant).value(), "2020-01-02T03:04:05.678Z");
    EXPECT_EQ(WithoutZone(instant).value(), "2020-01-02T03:04:05.678");
    // The fraction .9996 rounds to 1000 milliseconds, which must carry into the seconds: 05.9996
    // becomes 06.000.
    EXPECT_EQ(WithoutZone(Date::fromTimeIntervalSince1970(1577934245.9996)).value(), "2020-01-02T03:04:06.000");
}

TEST(DateValue, theLayoutWithoutZoneReadsAsUTC) {
    WithoutZone value(std::string("2020-01-02T03:04:05.678"));
    EXPECT_NEAR(value.date().timeIntervalSince1970(), instant.timeIntervalSince1970(), 1e-6);
    // The parsed double may lie a little below .678, so writing it back needs rounding; cutting
    // off could give .677.
    EXPECT_EQ(WithoutZone(value.date()).value(), "2020-01-02T03:04:05.678");
}

TEST(DateValue, textThatIsNotTheLayoutFailsWithDataCorruptedAtTheEmptyPath) {
    // Each text breaks the layout in some way: no fraction, or one of two or four digits, a space
    // for the "T", an offset without colon or minutes, a year of two or five digits, a small "z",
    // a space before the zone, or no zone.
    for (std::string text : {"2020-01-02T03:04:05Z", "2020-01-02 03:04:05.678Z", "yesterday", "",
                             "2020-01-02T03:04:05.67Z", "2020-01-02T03:04:05.6789Z", "2020-01-02T04:04:05.678+0100",
                             "2020-01-02T04:04:05.678+01", "20-01-02T03:04:05.678Z", "02020-01-02T03:04:05.678Z",
                             "2020-01-02T03:04:05.678z", "2020-01-02T03:04:05.678 Z", "2020-01-02T03:04:05.678"}) {
        try {
            decodeJSON<Record>(R"({"when":")" + text + R"("})");
            FAIL() << text;
        } catch (const Foundation::DecodingError& error) {
            EXPECT_EQ(error.kind(), Foundation::DecodingError::Kind::dataCorrupted);
            // The path is empty even though the text sits under "when", so a handler has to find
            // the text in the message.
            EXPECT_TRUE(error.context().codingPath.empty());
            EXPECT_FALSE(error.context().underlyingError.has_value());
            EXPECT_EQ(error.context().debugDescription, "Unable to convert '" + text + "' to ISO8601 date");
        }
    }
    // Here a zone is itself an error, even "Z" or +00:00, which would not change the instant.
    for (std::string text : {"2020-01-02T03:04:05.678Z", "2020-01-02T03:04:05.678+00:00", "2020-01-02T03:04:05.67",
                             "2020-01-02T03:04:05.6789", "20-01-02T03:04:05.678", "2020-01-02T03:04:05"})
        EXPECT_THROW(WithoutZone{text}, Foundation::DecodingError) << text;
}

TEST(DateValue, theFirstAndLastMillisecondOfFourDigitYearsAreWritten) {
    // This is 172800 seconds, or two days, before year 1 begins in a Gregorian calendar extended
    // backwards (-62135596800). It is where the Julian calendar puts that day, so early dates are
    // written in Julian form.
    EXPECT_EQ(WithZone(Date::fromTimeIntervalSince1970(-62135769600)).value(), "0001-01-01T00:00:00.000Z");
    EXPECT_EQ(WithoutZone(Date::fromTimeIntervalSince1970(253402300799.999)).value(), "9999-12-31T23:59:59.999");
}

TEST(DateValue, aDateTheLayoutCannotHoldFailsToEncodeWithInvalidValue) {
    const double infinity = std::numeric_limits<double>::infinity();
    // The last three sit just outside the limits: one millisecond before year 1, the first second
    // of year 10000, and a time still in 9999 whose rounding to milliseconds would reach year
    // 10000.
    for (double seconds :
         {std::nan(""), infinity, -infinity, 1e18, -1e18, -62135769600.001, 253402300800.0, 253402300799.9996}) {
        // The unary plus turns both lambdas into plain function pointers, giving them the one type
        // that the list needs.
        for (auto encode : {+[](Date date) { WithZone{date}; }, +[](Date date) { WithoutZone{date}; }}) {
            try {
                encode(Date::fromTimeIntervalSince1970(seconds));
                // Unlike `FAIL`, this does not return, so the remaining values are still tried.
                ADD_FAILURE() << seconds;
            } catch (const Foundation::EncodingError& error) {
                EXPECT_EQ(error.type(), "Date");
                EXPECT_TRUE(error.context().codingPath.empty());
            }
        }
    }
}

TEST(DateValue, timestampsAreSecondsSince1970) {
    using Stamp = DateValue<Timestamp>;
    EXPECT_EQ(Stamp(Date::fromTimeIntervalSince1970(0)).value(), 0);
    EXPECT_EQ(Stamp(1.5).date(), Date::fromTimeIntervalSince1970(1.5));
    EXPECT_EQ(encodeJSON(std::vector{Stamp(1.5)}), "[1.5]");
    EXPECT_EQ(decodeJSON<std::vector<Stamp>>("[2]").front().date(), Date::fromTimeIntervalSince1970(2));
}

}  // namespace
