#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Sources/Core/Validator/Validator.hpp"

namespace {

using Text = Core::Validator<std::string, std::string>;

std::string outcome(const Text& validator, const std::string& input) {
    try {
        validator.validate(input);
        return "ok";
    } catch (const Base::Error& error) {
        return error.description();
    }
}

struct Case {
    const char* name;
    std::function<Text()> validator;
    std::string input;
    std::string expected;
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class TextValidator : public testing::TestWithParam<Case> {};

TEST_P(TextValidator, decidesAsTheTableSays) {
    EXPECT_EQ(outcome(GetParam().validator(), GetParam().input), GetParam().expected);
}

auto atLeast(std::int64_t count, Foundation::CharacterSet set) {
    return [=] { return Text::count(std::greater_equal<>(), count, set); };
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextValidator,
    testing::Values(
        Case{"notEmptyOnEmptyText", [] { return Text::isNotEmpty(); }, "", "Empty"},
        Case{"notEmptyOnALetter", [] { return Text::isNotEmpty(); }, "a", "ok"},
        Case{"emptyOrContainsFindsTheLetter", [] { return Text::isEmpty() || Text::contains("x"); }, "abx", "ok"},
        Case{"emptyOrContainsKeepsOnlyTheSecondFailure", [] { return Text::isEmpty() || Text::contains("x"); }, "abc",
             "MissingElement"},
        // Characters, not bytes: an accented letter written in two scalars is one character.
        Case{"countsCharacters", [] { return Text::count(std::equal_to<>(), 2); }, "e\xCC\x81\xF0\x9F\x91\x8D", "ok"},
        Case{"containsComparesCanonically", [] { return Text::contains("\xC3\xA9"); }, "cafe\xCC\x81", "ok"},
        Case{"containsWholeCharactersOnly", [] { return Text::contains("e"); }, "caf\xC3\xA9", "MissingElement"},
        Case{"matchesAnywhere", [] { return Text::matches("b"); }, "ab", "ok"},
        Case{"anchoredPatternFails", [] { return Text::matches("^b"); }, "ab", "Regex"},
        Case{"matchesAfterAnEmoji", [] { return Text::matches("b$"); },
             "\xF0\x9F\x98\x80"
             "b",
             "ok"},
        Case{"matchesAfterACombiningMark", [] { return Text::matches("x"); }, "e\xCC\x81x", "ok"},
        Case{"matchesWithOptions",
             [] { return Text::matches("^AB$", Foundation::NSRegularExpression::Options::caseInsensitive); }, "ab",
             "ok"},
        Case{"digitsEnough", atLeast(2, Foundation::CharacterSet::decimalDigits()), "a1b2", "ok"},
        Case{"digitsTooFew", atLeast(2, Foundation::CharacterSet::decimalDigits()), "a1b", "InvalidString"},
        // A digit with a combining mark is still one character starting with a digit.
        Case{"firstScalarDecides", atLeast(2, Foundation::CharacterSet::decimalDigits()),
             "1\xCC\x81"
             "2",
             "ok"},
        Case{"fromListedCharacters",
             [] {
                 return Text::count(std::greater_equal<>(), 2, std::vector<std::string>{"!", "?"});
             },
             "a!b?", "ok"},
        Case{"fromListedCharactersTooFew",
             [] {
                 return Text::count(std::greater_equal<>(), 2, std::vector<std::string>{"!", "?"});
             },
             "a!b", "InvalidString"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextValidatorDeathTest, anInvalidPatternStopsWhenTheValidatorIsMade) {
    EXPECT_DEATH(Text::matches("("), "Invalid regular expression \"\\(\"");
}

}  // namespace
