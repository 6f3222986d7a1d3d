/*
 * Covers how the current locale is derived from environment variables, what a locale says about
 * its language, region and currency, and how time zones turn dates into offsets. The environment
 * cases run under scoped guards that change LC_ALL and LANG and restore them, and the locale is
 * queried while both guards are alive. Time zone checks use one winter and one summer instant to
 * bring out daylight saving time.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Time/TimeZone.hpp"

namespace {

using Foundation::Date;
using Foundation::Locale;
using Foundation::TimeZone;

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnvironment {
public:
    // The old value is copied into a string because the pointer from getenv may no longer be valid
    // once setenv or unsetenv runs. A null value clears the variable, which is different from
    // setting it to "". Only the name pointer is kept, so the name must outlive the object.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that did not exist before is unset again rather than left empty.
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct EnvironmentCase {
    const char* lcAll;
    const char* lang;
    const char* identifier;
};

TEST(Locale, currentComesFromTheEnvironment) {
    // LC_ALL wins over LANG unless it is unset or empty, so {"", "ja_JP"} gives ja_JP. Whatever
    // follows "." or "@" is dropped, and "C", "POSIX" or nothing at all gives en_US_POSIX.
    const EnvironmentCase cases[] = {
        {nullptr, "de_DE.UTF-8", "de_DE"},   {"fr_FR@euro", "de_DE", "fr_FR"},  {"", "ja_JP", "ja_JP"},
        {nullptr, "C", "en_US_POSIX"},       {"POSIX", nullptr, "en_US_POSIX"}, {nullptr, nullptr, "en_US_POSIX"},
        {"C.UTF-8", nullptr, "en_US_POSIX"},
    };
    for (const auto& c : cases) {
        // Both guards live for one pass of the loop, so each case starts from the original
        // environment.
        ScopedEnvironment all("LC_ALL", c.lcAll), lang("LANG", c.lang);
        EXPECT_EQ(Locale::current().identifier(), c.identifier)
            << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lang ? c.lang : "-");
    }
}

TEST(Locale, namesItsLanguageRegionAndCurrency) {
    Locale germany("de_DE");
    EXPECT_EQ(germany.languageCode(), "de");
    EXPECT_EQ(germany.regionCode(), "DE");
    EXPECT_EQ(germany.currencyCode(), "EUR");
    EXPECT_EQ(Locale("ja_JP").currencyCode(), "JPY");
    EXPECT_EQ(Locale("fr").regionCode(), std::nullopt);
}

TEST(TimeZone, knowsNamedZonesAndFixedOffsets) {
    const Date winter = Date::fromTimeIntervalSince1970(1577934245);  // January 2020
    const Date summer = Date::fromTimeIntervalSince1970(1593648000);  // July 2020
    auto berlin = TimeZone::fromIdentifier("Europe/Berlin");
    ASSERT_TRUE(berlin);
    // Berlin is one hour ahead of GMT in winter and two in summer, so the offset depends on the
    // date passed in.
    EXPECT_EQ(berlin->secondsFromGMT(winter), 3600);
    EXPECT_EQ(berlin->secondsFromGMT(summer), 7200);
    EXPECT_EQ(TimeZone::fromIdentifier("Nowhere/Town"), std::nullopt);

    EXPECT_EQ(TimeZone::gmt().secondsFromGMT(winter), 0);
    EXPECT_EQ(TimeZone::fromSecondsFromGMT(0), TimeZone::gmt());
    // 5 * 3600 + 1800 is 19800 seconds, five and a half hours, which the identifier spells as
    // GMT+0530. A fixed offset stays the same in summer.
    auto east = TimeZone::fromSecondsFromGMT(5 * 3600 + 1800);
    ASSERT_TRUE(east);
    EXPECT_EQ(east->identifier(), "GMT+0530");
    EXPECT_EQ(east->secondsFromGMT(summer), 5 * 3600 + 1800);
    // Nineteen hours is too far from GMT, so no zone is made.
    EXPECT_EQ(TimeZone::fromSecondsFromGMT(-19 * 3600), std::nullopt);
}

}  // namespace
