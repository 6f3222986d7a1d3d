/*
 * Runs SecondFactorViewModel::validate over a table of codes, each with the answer expected. A
 * valid code has exactly six characters, each a decimal digit of some script.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "SiltraKit/Sources/Siltra/AuthUI/SecondFactorViewModel.hpp"

namespace {

struct CodeCase {
    // Also becomes the test's name, so it must be unique and free of blanks and punctuation.
    const char* name;
    std::optional<std::string> code;
    bool valid;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class SecondFactorCode : public testing::TestWithParam<CodeCase> {};

// Length is counted in characters as a reader sees them, not in bytes or code points: six digits
// with a combining accent each are twelve code points and still pass, and three keycaps followed
// by "456" count as six. Blanks are not trimmed.
TEST_P(SecondFactorCode, needsSixDigitsOfAnyScript) {
    EXPECT_EQ(SiltraKit::SecondFactorViewModel().validate(GetParam().code), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondFactorCode,
    testing::Values(CodeCase{"absent", std::nullopt, false}, CodeCase{"empty", "", false},
                    CodeCase{"sixDigits", "123456", true}, CodeCase{"fiveDigits", "12345", false},
                    CodeCase{"sevenDigits", "1234567", false}, CodeCase{"letter", "12345a", false},
                    CodeCase{"blankAmong", "123 45", false}, CodeCase{"leadingBlank", " 12345", false},
                    CodeCase{"trailingBlank", "123456 ", false},
                    CodeCase{"arabicIndic", "\u0661\u0662\u0663\u0664\u0665\u0666", true},
                    CodeCase{"fullWidth", "\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16", true},
                    CodeCase{"mixedScripts", "12\u0663\u0664\uFF15\uFF16", true},
                    CodeCase{"digitsWithCombiningMarks", "1\u03012\u03013\u03014\u03015\u03016\u0301", true},
                    CodeCase{"keycaps", "1\uFE0F\u20E32\uFE0F\u20E33\uFE0F\u20E3456", true},
                    CodeCase{"superscriptTwoIsNoDecimalDigit", "12345\u00B2", false},
                    CodeCase{"letterWithMark", "12345a\u0301", false}, CodeCase{"emoji", "12345\U0001F600", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
