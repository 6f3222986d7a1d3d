#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Platform/Foundation/Formatters/ISO8601DateFormatter.hpp"

namespace {

using Foundation::Date;
using Foundation::ISO8601DateFormatter;
using Foundation::TimeZone;
using Options = ISO8601DateFormatter::Options;

const Date sample = Date::fromTimeIntervalSince1970(1577934245.678);  // 2020-01-02 03:04:05.678 UTC

struct OptionsCase {
    Options options;
    int secondsFromGMT;
    const char* text;
};

TEST(ISO8601DateFormatter, writesTheFieldsItsOptionsName) {
    const OptionsCase cases[] = {
        {Options::withInternetDateTime, 0, "2020-01-02T03:04:05Z"},
        {Options::withInternetDateTime | Options::withFractionalSeconds, 0, "2020-01-02T03:04:05.678Z"},
        {Options::withInternetDateTime | Options::withFractionalSeconds, 3600, "2020-01-02T04:04:05.678+01:00"},
        {Options::withFullDate | Options::withTime | Options::withColonSeparatorInTime, 0, "2020-01-02T03:04:05"},
        {Options::withFullDate | Options::withTime | Options::withColonSeparatorInTime | Options::withTimeZone, -5400,
         "2020-01-02T01:34:05-0130"},
        {Options::withInternetDateTime | Options::withSpaceBetweenDateAndTime, 0, "2020-01-02 03:04:05Z"},
        {Options::withFullDate, 0, "2020-01-02"},
        {Options::withYear | Options::withMonth | Options::withDay, 0, "20200102"},
    };
    for (const auto& c : cases) {
        auto formatter = ISO8601DateFormatter::create();
        formatter->setFormatOptions(c.options);
        formatter->setTimeZone(*TimeZone::fromSecondsFromGMT(c.secondsFromGMT));
        EXPECT_EQ(formatter->string(sample), c.text);
        auto read = formatter->date(c.text);
        ASSERT_TRUE(read) << c.text;
        std::string again = formatter->string(*read);
        EXPECT_EQ(again, c.text) << "reads back what it writes";
    }
}

TEST(ISO8601DateFormatter, readsOnlyTheLayoutOfItsOptions) {
    auto plain = ISO8601DateFormatter::create();
    EXPECT_EQ(plain->date("2020-01-02T03:04:05Z"), Date::fromTimeIntervalSince1970(1577934245));
    EXPECT_EQ(plain->date("2020-01-02T03:04:05.678Z"), std::nullopt);

    auto fractional = ISO8601DateFormatter::create();
    fractional->setFormatOptions(Options::withInternetDateTime | Options::withFractionalSeconds);
    EXPECT_EQ(fractional->date("2020-01-02T03:04:05.678Z"), sample);
    EXPECT_EQ(fractional->date("2020-01-02T05:04:05.678+02:00"), sample);
    EXPECT_EQ(fractional->date("2020-01-02T03:04:05Z"), std::nullopt);
    EXPECT_EQ(fractional->date("2020-01-02T03:04:05.678Zjunk"), std::nullopt);
}

TEST(ISO8601DateFormatter, canBeSharedBetweenThreads) {
    auto formatter = ISO8601DateFormatter::create();
    formatter->setFormatOptions(Options::withInternetDateTime | Options::withFractionalSeconds);
    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                Date date = sample.addingTimeInterval(t * 1000 + i);
                if (formatter->date(formatter->string(date)) != date) ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
