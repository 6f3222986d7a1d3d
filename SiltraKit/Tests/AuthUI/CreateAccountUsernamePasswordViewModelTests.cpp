/*
 * Checks the account creation rules by calling the view model directly with strings, without a
 * view. The allow functions judge text on its way into a field, the isValid functions judge a
 * whole entry, and validate() needs all three entries present and valid. Minimum lengths count
 * characters as a reader sees them, not bytes, code points or UTF-16 units.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "SiltraKit/Sources/Siltra/AuthUI/CreateAccountUsernamePasswordViewModel.hpp"

namespace {

using SiltraKit::CreateAccountUsernamePasswordViewModel;
using Text = std::optional<std::string>;

TEST(CreateAccountInput, emailAndUsernameRefuseBlanksPasswordsDoNot) {
    CreateAccountUsernamePasswordViewModel model;
    // A missing text and an empty one are treated alike, and here the password is no exception.
    for (const Text& text : {Text(), Text("")}) {
        EXPECT_FALSE(model.allowEmailInput(text));
        EXPECT_FALSE(model.allowUsernameInput(text));
        EXPECT_FALSE(model.allowPasswordInput(text));
    }
    EXPECT_TRUE(model.allowEmailInput("ann@ex.co"));
    EXPECT_FALSE(model.allowEmailInput("ann @ex.co"));
    EXPECT_FALSE(model.allowUsernameInput("al\tice"));
    // A line feed passes where the space and the tab above do not, so "blank" does not cover line
    // breaks in this check.
    EXPECT_TRUE(model.allowUsernameInput("al\nice"));
    EXPECT_TRUE(model.allowPasswordInput("a b"));
}

struct EmailCase {
    // Becomes part of the test's name, so it has to be unique and made of ASCII letters and
    // digits.
    const char* name;
    std::string email;
    bool valid;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside EmailCase. A
// failing case is then printed as, say, twoAts.
void PrintTo(const EmailCase& c, std::ostream* os) {
    *os << c.name;
}

class CreateAccountEmail : public testing::TestWithParam<EmailCase> {};

TEST_P(CreateAccountEmail, matchesThePatternOverTheWholeText) {
    EXPECT_EQ(CreateAccountUsernamePasswordViewModel().isValidEmail(GetParam().email), GetParam().valid);
}

// Many cases sit on either side of a limit: a top level of 2 or 64 letters passes, 1 or 65 fails.
// An underscore is accepted before the @ and refused after it. Blanks or a line feed around a good
// address make it invalid, because the pattern has to cover the whole text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateAccountEmail,
    testing::Values(
        EmailCase{"plain", "ann@ex.co", true}, EmailCase{"upperCase", "ANN@EX.CO", true},
        EmailCase{"plusAndPercent", "a+b%c@ex.co", true}, EmailCase{"dotsAndDashes", "a.b-c@e-x.y.co", true},
        EmailCase{"oneLetterTopLevel", "ann@ex.c", false}, EmailCase{"twoLetterTopLevel", "ann@ex.cc", true},
        EmailCase{"sixtyFourLetterTopLevel", "ann@ex." + std::string(64, 'a'), true},
        EmailCase{"sixtyFiveLetterTopLevel", "ann@ex." + std::string(65, 'a'), false},
        EmailCase{"digitTopLevel", "ann@ex.c0", false}, EmailCase{"noAt", "ann.ex.co", false},
        EmailCase{"noDomain", "ann@.co", false}, EmailCase{"noLocalPart", "@ex.co", false},
        EmailCase{"noDot", "ann@ex", false}, EmailCase{"twoAts", "a@b@ex.co", false},
        EmailCase{"apostrophe", "o'ann@ex.co", false}, EmailCase{"nonASCIILetter", "\u00E5nn@ex.co", false},
        EmailCase{"underscoreInDomain", "ann@e_x.co", false}, EmailCase{"underscoreInLocalPart", "a_nn@ex.co", true},
        EmailCase{"trailingBlank", "ann@ex.co ", false}, EmailCase{"leadingBlank", " ann@ex.co", false},
        EmailCase{"trailingLineFeed", "ann@ex.co\n", false}, EmailCase{"empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CreateAccountUsername, needsFiveCharactersFreeOfBlanks) {
    CreateAccountUsernamePasswordViewModel model;
    EXPECT_FALSE(model.isValidUsername(""));
    EXPECT_FALSE(model.isValidUsername("abcd"));
    EXPECT_TRUE(model.isValidUsername("abcde"));
    // The letter e and its combining accent count as one character, so this text has five. The
    // next has four and fails, although it holds five code points.
    EXPECT_TRUE(
        model.isValidUsername("abcd"
                              "e\u0301"));
    EXPECT_FALSE(
        model.isValidUsername("abc"
                              "e\u0301"));
    // Five characters, so the length is enough and the tab alone makes it invalid; the same goes
    // for the trailing space below.
    EXPECT_FALSE(model.isValidUsername("ab\tcd"));
    EXPECT_FALSE(model.isValidUsername("abcdef "));
}

TEST(CreateAccountPassword, needsNineCharactersOfAnyKind) {
    CreateAccountUsernamePasswordViewModel model;
    EXPECT_FALSE(model.isValidPassword("abcdefgh"));
    EXPECT_TRUE(model.isValidPassword("abcdefghi"));
    // Nine spaces are a valid password: length is the sole test here.
    EXPECT_TRUE(model.isValidPassword("         "));
    // Nine emoji are 18 UTF-16 units; eight are too few although they are 16.
    EXPECT_FALSE(
        model.isValidPassword("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
                              "\U0001F600"));
    EXPECT_TRUE(
        model.isValidPassword("\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
                              "\U0001F600\U0001F600"));
}

TEST(CreateAccountValidation, needsAllThreePresentAndValid) {
    CreateAccountUsernamePasswordViewModel model;
    EXPECT_TRUE(model.validate("ann@ex.co", "alice", "abcdefghi"));
    EXPECT_FALSE(model.validate(std::nullopt, "alice", "abcdefghi"));
    EXPECT_FALSE(model.validate("ann@ex.co", std::nullopt, "abcdefghi"));
    EXPECT_FALSE(model.validate("ann@ex.co", "alice", std::nullopt));
    // From here on one entry is wrong at a time while the other two are valid, so each refusal can
    // be traced to that entry: no top level, four characters, eight characters.
    EXPECT_FALSE(model.validate("ann@ex", "alice", "abcdefghi"));
    EXPECT_FALSE(model.validate("ann@ex.co", "alic", "abcdefghi"));
    EXPECT_FALSE(model.validate("ann@ex.co", "alice", "abcdefgh"));
}

}  // namespace
