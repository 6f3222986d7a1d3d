/*
 * Fixes the value, name, order, equality, hashing and JSON form of log levels, and the JSON form
 * of attribute keys. Order looks at the number alone while equality also needs the name, and the
 * custom level with value 3 keeps these two rules apart.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"

namespace {

using Level = TevoKit::Logger::Level;

TEST(LogLevel, presetsRiseInOrderWithTheNamesTheLogShows) {
    struct Case {
        const Level& level;
        std::int64_t value;
        std::string name;
    };
    const Case cases[] = {
        {Level::verbose(), 0, "\xF0\x9F\x92\x9C [Verbose]"},     {Level::debug(), 1, "\xF0\x9F\x92\x9A [Debug]"},
        {Level::info(), 2, "\xF0\x9F\x92\x99 [Info]"},           {Level::warning(), 3, "\xF0\x9F\x92\x9B [Warning]"},
        {Level::error(), 4, "\xE2\x9D\xA4\xEF\xB8\x8F [Error]"}, {Level::alert(), 5, "\xF0\x9F\x96\xA4 [ALERT]"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].level.value, cases[i].value);
        EXPECT_EQ(cases[i].level.name, cases[i].name);
        // The first preset has no predecessor, and i - 1 would wrap around at zero because i is
        // unsigned.
        if (i > 0) {
            EXPECT_LT(cases[i - 1].level, cases[i].level);
            EXPECT_GT(cases[i].level, cases[i - 1].level);
            EXPECT_NE(cases[i - 1].level, cases[i].level);
        }
    }
}

TEST(LogLevel, ordersByValueAloneButIsEqualOnlyWithTheSameName) {
    // Has the value of warning() under another name. Neither level is less than the other, yet
    // they are not equal, so a true <= does not mean that < or == holds.
    Level custom(3, "X");
    EXPECT_FALSE(custom < Level::warning());
    EXPECT_FALSE(custom > Level::warning());
    EXPECT_TRUE(custom <= Level::warning());
    EXPECT_TRUE(custom >= Level::warning());
    EXPECT_NE(custom, Level::warning());
    EXPECT_EQ(Level(3, "X"), custom);
    std::unordered_set<Level> levels{Level::warning(), custom, Level(3, "X")};
    // Three levels go in and two stay: the second Level(3, "X") equals custom, while warning()
    // remains separate despite its value of 3.
    EXPECT_EQ(levels.size(), 2u);
}

TEST(LogLevel, codesAsValueThenNameAndNeedsBoth) {
    Foundation::JSONEncoder encoder;
    EXPECT_EQ(encoder.encode(Level(3, "X")).toString(), R"({"value":3,"name":"X"})");
    Foundation::JSONDecoder decoder;
    // The fields may come in either order and the value may be negative. A missing name is an
    // error and gets no default.
    EXPECT_EQ(decoder.decode<Level>(Foundation::Data::fromString(R"({"name":"N","value":-1})")), Level(-1, "N"));
    EXPECT_THROW(decoder.decode<Level>(Foundation::Data::fromString(R"({"value":1})")), Foundation::DecodingError);
}

TEST(LogAttributeKey, codesAsItsText) {
    using Key = TevoKit::Logger::AttributeKey;
    // A key is coded as a bare string and not as an object with a field.
    EXPECT_EQ(Foundation::JSONEncoder().encode(std::vector<Key>{Key("a")}).toString(), R"(["a"])");
    EXPECT_EQ(Foundation::JSONDecoder().decode<std::vector<Key>>(Foundation::Data::fromString(R"(["b"])")),
              std::vector<Key>{Key("b")});
}

}  // namespace
