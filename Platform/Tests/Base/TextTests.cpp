/*
 * Checks the Base text helpers on UTF-8 strings: counting, iterating, replacing by UTF-16 range,
 * comparing, case mapping, trimming, splitting, validating and reading digits. The shared
 * constants are texts whose lengths differ from one unit to another, so a helper that counts bytes
 * or scalars where graphemes or UTF-16 units are meant gives a wrong number. Each test compares
 * returned values only and depends on no other test. Table rows use EXPECT, so one failing row
 * does not hide the rest.
 */
#include <gtest/gtest.h>

#include "Platform/Base/Text.hpp"

namespace {

// Written as escapes, so what the test means survives any editor.
const std::string eDecomposed = "e\u0301";                                // e + combining acute accent
const std::string ePrecomposed = "\u00E9";                                // é
const std::string flag = "\U0001F1EB\U0001F1F7";                          // two regional indicators
// Three emoji of two UTF-16 units each plus two joiners of one unit each: 2 + 1 + 2 + 1 + 2 = 8
// units, yet a single grapheme.
const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // joined by ZWJ
const std::string grinning = "\U0001F600";                                // one scalar, a surrogate pair in UTF-16

struct CountCase {
    std::string text;
    std::size_t graphemes;
    std::size_t utf16;
};

TEST(Text, countsUserPerceivedCharactersAndUTF16Units) {
    // In the row "a" + flag + "b" the flag is one grapheme of two surrogate pairs, which gives 1 +
    // 1 + 1 = 3 graphemes and 1 + 4 + 1 = 6 units. CR LF counts as one grapheme because Unicode
    // segmentation never breaks between the two.
    const CountCase cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {eDecomposed, 1, 2},
        {ePrecomposed, 1, 1},
        {flag, 1, 4},
        {family, 1, 8},
        {"a" + flag + "b", 3, 6},
        {"\r\n", 1, 2},
        {std::string(8, 'x') + flag, 9, 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base::graphemeCount(c.text), c.graphemes) << c.text;
        EXPECT_EQ(Base::utf16Length(c.text), c.utf16) << c.text;
    }
}

TEST(Text, iteratesCharactersAndTheirFirstScalars) {
    auto characters = Base::graphemes("a" + eDecomposed + flag);
    // This must stop the test on a mismatch, since the lines below index elements 1 and 2.
    ASSERT_EQ(characters, (std::vector<std::string>{"a", eDecomposed, flag}));
    EXPECT_EQ(Base::firstScalar(characters[1]), U'e');
    EXPECT_EQ(Base::firstScalar(characters[2]), U'\U0001F1EB');
    EXPECT_EQ(Base::firstScalar(""), std::nullopt);
    // The byte 0xFF occurs nowhere in UTF-8. Malformed text yields the replacement character,
    // while nullopt stands for empty text, so callers can tell the two apart.
    EXPECT_EQ(Base::firstScalar("\xFF"), U'\uFFFD');
}

struct ReplacementCase {
    const char* what;
    std::size_t location;
    std::size_t length;
    std::string replacement;
    std::string expected;
};

TEST(Text, replacesUTF16RangesWithoutSplittingASurrogatePair) {
    const std::string text = "a" + grinning + "b";  // UTF-16: a, lead, trail, b
    // Locations and lengths count UTF-16 units, and the pair fills units 1 and 2. A start at 2
    // moves back to 1 and an end at 2 moves on to 3 when something is deleted, so location 2,
    // length 1 removes units 1 to 3. With length 0 nothing is deleted, only the insertion point
    // moves.
    const ReplacementCase cases[] = {
        {"the whole pair", 1, 2, "x", "axb"},
        {"insertion before the pair", 1, 0, "x", "ax" + grinning + "b"},
        {"insertion between the halves moves before the pair", 2, 0, "x", "ax" + grinning + "b"},
        {"deleting the trail half deletes the pair", 2, 1, "", "ab"},
        {"deleting the lead half deletes the pair", 1, 1, "", "ab"},
        {"a range running past the end is clamped", 3, 100, "!", "a" + grinning + "!"},
        {"a location past the end appends", 9, 2, "!", text + "!"},
        {"an oversized length does not overflow", 0, SIZE_MAX, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base::replacingUTF16Range(text, c.location, c.length, c.replacement), c.expected) << c.what;
    }
    // The range starts on the trail half, so the result widens to the whole pair: two units are
    // asked for and three come back.
    EXPECT_EQ(Base::utf16Substring(text, 2, 2), grinning + "b");
}

TEST(Text, comparesCanonically) {
    EXPECT_TRUE(Base::canonicallyEqual(eDecomposed, ePrecomposed));
    EXPECT_TRUE(Base::canonicallyEqual("caf" + eDecomposed, "caf" + ePrecomposed));
    // Canonical equality ignores how an accent is encoded, not whether it is there.
    EXPECT_FALSE(Base::canonicallyEqual("e", ePrecomposed));
    EXPECT_FALSE(Base::canonicallyEqual(eDecomposed, "e"));
}

TEST(Text, mapsCaseWithFullUnicodeRules) {
    EXPECT_EQ(Base::lowercased("HeLLo \u00C9T\u00C9"), "hello \u00E9t\u00E9");
    EXPECT_EQ(Base::uppercased("stra\u00DFe"), "STRASSE");
    // The root locale: a Turkish dotted capital I lowercases to i plus a combining dot.
    EXPECT_EQ(Base::lowercased("\u0130"), "i\u0307");
}

TEST(Text, trimsWhitespacesAndOptionallyNewlines) {
    const std::string text = "\t\u00A0\u3000 a b \n";
    // The line feed is no plain whitespace here, so trimming from the right stops at it and the
    // space before it stays.
    EXPECT_EQ(Base::trimmingWhitespaces(text), "a b \n");
    EXPECT_EQ(Base::trimmingWhitespacesAndNewlines(text), "a b");
    // U+2028, the line separator, counts as a newline, and text made up of nothing else trims to
    // the empty string.
    EXPECT_EQ(Base::trimmingWhitespacesAndNewlines(" \r\n\u2028 "), "");
}

TEST(Text, splitsAtEverySeparatorKeepingEmptyPieces) {
    using Pieces = std::vector<std::string>;
    // There is one piece more than there are separators: four dots give five pieces, and empty
    // text gives one empty piece rather than none.
    EXPECT_EQ(Base::components("a.b..c.", '.'), (Pieces{"a", "b", "", "c", ""}));
    EXPECT_EQ(Base::components("", '.'), Pieces{""});
    EXPECT_EQ(Base::components("abc", '.'), Pieces{"abc"});
}

TEST(Text, checksUTF8Validity) {
    EXPECT_TRUE(Base::isValidUTF8("plain " + flag));
    EXPECT_FALSE(Base::isValidUTF8("\xC3"));              // truncated
    EXPECT_FALSE(Base::isValidUTF8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(Base::isValidUTF8("\xED\xA0\x80"));      // a surrogate
    EXPECT_FALSE(Base::isValidUTF8("\xF4\x90\x80\x80"));  // past U+10FFFF
}

TEST(Text, tellsScalarsWithANumericType) {
    // The numeric type is wider than a decimal digit: one half and the Roman numeral eight belong
    // to it, though decimalDigitValue turns both down below.
    for (char32_t numeric : {U'7', U'\u0663', U'\uFF15', U'\u00BD', U'\u2167'}) {
        // The cast prints the code point as a number; since C++20 a narrow stream has no usable
        // output operator for char32_t.
        EXPECT_TRUE(Base::hasNumericType(numeric)) << static_cast<unsigned>(numeric);
    }
    for (char32_t other : {U'a', U'$', U'\u20AC', U' '}) {
        EXPECT_FALSE(Base::hasNumericType(other)) << static_cast<unsigned>(other);
    }
}

TEST(Text, readsDecimalDigitsOfEveryScriptButNoOtherNumerals) {
    // ASCII, Arabic-Indic, Persian and full-width digits.
    for (auto [digit, value] : {std::pair{U'7', 7}, {U'\u0663', 3}, {U'\u06F5', 5}, {U'\uFF10', 0}}) {
        EXPECT_EQ(Base::decimalDigitValue(digit), value) << static_cast<unsigned>(digit);
    }
    // Superscript two looks like a digit but is not a decimal one. The answer is nullopt and not
    // 0, because 0 is the real value of a zero digit such as U+FF10.
    for (char32_t other : {U'\u00BD', U'\u2167', U'\u00B2', U'a'}) {
        EXPECT_EQ(Base::decimalDigitValue(other), std::nullopt) << static_cast<unsigned>(other);
    }
}

}  // namespace
