/*
 * Checks the rules that decide which username text may be typed, which password text may be typed,
 * and which pair may be submitted. Named cases run through parameterised tests, and a new model is
 * built for every case, so one case cannot influence another. Blank characters and characters
 * built from several code points are the delicate inputs. The final test calls a subclass through
 * the base type to show that a single rule can be replaced.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordViewModel.hpp"

namespace {

using SiltraKit::SignInUsernamePasswordViewModel;
using Text = std::optional<std::string>;

struct UsernameCase {
    const char* name;
    Text text;
    bool allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type; a failure then shows the case name.
void PrintTo(const UsernameCase& c, std::ostream* os) {
    *os << c.name;
}

class SignInUsernameInput : public testing::TestWithParam<UsernameCase> {};

TEST_P(SignInUsernameInput, refusesAbsentEmptyAndBlankTexts) {
    EXPECT_EQ(SignInUsernamePasswordViewModel().allowUsernameInput(GetParam().text), GetParam().allowed);
}

// Blank means horizontal space here: a tab, U+00A0 and U+3000 are refused, while line feed and
// carriage return pass. Case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignInUsernameInput,
    testing::Values(UsernameCase{"absent", std::nullopt, false}, UsernameCase{"empty", "", false},
                    UsernameCase{"letters", "bob", true}, UsernameCase{"space", "b b", false},
                    UsernameCase{"tab", "b\tb", false}, UsernameCase{"noBreakSpace", "b\u00A0b", false},
                    UsernameCase{"ideographicSpace", "b\u3000b", false}, UsernameCase{"lineFeed", "b\nb", true},
                    UsernameCase{"carriageReturn", "b\rb", true},
                    // A blank followed by a combining mark is one character that starts
                    // with a blank.
                    UsernameCase{"blankWithMark", "b \u0301", false}, UsernameCase{"emoji", "\U0001F600", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SignInPasswordInput, allowsEveryPresentNonEmptyText) {
    SignInUsernamePasswordViewModel model;
    EXPECT_FALSE(model.allowPasswordInput(std::nullopt));
    EXPECT_FALSE(model.allowPasswordInput(""));
    EXPECT_TRUE(model.allowPasswordInput(" "));
    EXPECT_TRUE(model.allowPasswordInput("a\tb"));
}

struct PairCase {
    const char* name;
    Text username;
    Text password;
    bool valid;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class SignInValidation : public testing::TestWithParam<PairCase> {};

TEST_P(SignInValidation, needsThreeCharactersFreeOfBlanksAndAPassword) {
    EXPECT_EQ(SignInUsernamePasswordViewModel().validate(GetParam().username, GetParam().password), GetParam().valid);
}

// Length is counted in visible characters. "bo" plus e with U+0301 is four code points but three
// characters, so it passes; "b" plus the same accented letter is three code points but two
// characters, so it fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignInValidation,
    testing::Values(PairCase{"threeLetters", "bob", "x", true}, PairCase{"twoLetters", "bo", "x", false},
                    PairCase{"combiningAccentCountsOnce",
                             "bo"
                             "e\u0301",
                             "x", true},
                    PairCase{"twoCharactersInThreeScalars",
                             "b"
                             "e\u0301",
                             "x", false},
                    PairCase{"surrogatePairsCountOnce", "\U0001F600\U0001F601\U0001F602", "x", true},
                    PairCase{"blankPassword", "bob", " ", true}, PairCase{"emptyPassword", "bob", "", false},
                    PairCase{"absentPassword", "bob", std::nullopt, false},
                    PairCase{"absentUsername", std::nullopt, "x", false},
                    PairCase{"blankInUsername", "bo b", "x", false}, PairCase{"lineFeedInUsername", "bo\nb", "x", true},
                    PairCase{"noBreakSpaceInUsername", "bob\u00A0", "x", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The screens may replace a rule.
class LenientModel : public SignInUsernamePasswordViewModel {
public:
    bool validate(const Text&, const Text&) const override { return true; }
};

TEST(SignInUsernamePasswordViewModel, aSubclassReplacesARule) {
    // Calls through the base pointer reach the override by virtual dispatch, and the rule that is
    // not overridden still refuses an empty username.
    std::unique_ptr<SignInUsernamePasswordViewModel> model = std::make_unique<LenientModel>();
    EXPECT_TRUE(model->validate(std::nullopt, std::nullopt));
    EXPECT_FALSE(model->allowUsernameInput(""));
}

}  // namespace
