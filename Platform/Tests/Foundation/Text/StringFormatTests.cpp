/*
 * Checks the filling of %@ placeholders from a list of strings and the plain-text descriptions of
 * basic values. Placeholders without a matching argument stay in the text as written, and surplus
 * arguments are ignored.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Text/StringFormat.hpp"

namespace {

using Foundation::describing;
using Foundation::Locale;
using Foundation::stringWithFormat;

TEST(StringFormat, objectPlaceholdersNumberedPlaceholdersAndPercent) {
    struct Case {
        const char* format;
        std::vector<std::string> arguments;
        const char* text;
    };
    // Numbered placeholders count from 1, so with two arguments both %3$@ and %0$@ are out of
    // range. The twenty-digit index is larger than a 64-bit integer can hold and must be left
    // alone instead of wrapping to a valid position. A doubled percent sign yields one.
    for (const auto& c : std::vector<Case>{
             {"Forgot your %@ or %@?", {"username", "password"}, "Forgot your username or password?"},
             {"%2$@ before %1$@", {"one", "two"}, "two before one"},
             {"100%% sure", {}, "100% sure"},
             {"%@, %@ and %@", {"a"}, "a, %@ and %@"},        // no argument: left as written
             {"%3$@ and %0$@", {"a", "b"}, "%3$@ and %0$@"},  // out of range
             {"%d %s %n %x %", {"a"}, "%d %s %n %x %"},       // nothing else is read
             {"%99999999999999999999$@", {"a"}, "%99999999999999999999$@"},
             {"no placeholders", {"unused"}, "no placeholders"},
         }) {
        EXPECT_EQ(stringWithFormat(c.format, Locale("de_DE"), c.arguments), c.text) << c.format;
    }
}

TEST(StringFormat, descriptionsOfValues) {
    EXPECT_EQ(describing(9), "9");
    EXPECT_EQ(describing(std::int64_t{-12}), "-12");
    EXPECT_EQ(describing(std::string("text")), "text");
    // A char pointer converts implicitly to bool, so this guards against a literal being described
    // as "true".
    EXPECT_EQ(describing("c text"), "c text");
    EXPECT_EQ(describing(true), "true");
    // A double with a whole value keeps its ".0", unlike the int 9 above.
    EXPECT_EQ(describing(9.0), "9.0");
    EXPECT_EQ(describing(0.1), "0.1");
}

}  // namespace
