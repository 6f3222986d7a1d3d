/*
 * Tests sets of Unicode scalars: the preset categories, sets built from a text, inversion, union
 * and equality. Membership is asked one scalar at a time, so the test texts are UTF-32 strings
 * whose elements are whole scalars. The preset table pairs scalars that must be in a set with near
 * misses that must not.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

#include "Platform/Foundation/Text/CharacterSet.hpp"

namespace {

using Foundation::CharacterSet;

// Pads to at least four digits and lets longer values grow, so U+00E9 prints as 00E9 and U+1F600
// as 1F600. Eight hex digits and the terminator fit the buffer with room to spare.
std::string hex(char32_t scalar) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(scalar));
    return text;
}

struct MembershipCase {
    const char* name;
    CharacterSet set;
    std::u32string members;
    std::u32string others;
};

TEST(CharacterSet, presetsHoldTheirCategories) {
    // The entries probe category edges. Decimal digits take in Arabic-Indic and fullwidth digits
    // but not the fraction U+00BD or the Roman numeral U+2167. The combining accent U+0301 counts
    // as a letter and as alphanumeric, and the titlecase letter U+01C5 counts as uppercase.
    const MembershipCase cases[] = {
        {"decimalDigits", CharacterSet::decimalDigits(), U"09\u0663\uFF15", U"a\u00BD\u2167 "},
        {"whitespaces", CharacterSet::whitespaces(), U" \t\u00A0\u3000", U"\n\r\u2028a"},
        {"whitespacesAndNewlines", CharacterSet::whitespacesAndNewlines(), U" \t\n\r\u000B\u0085\u2028", U"a_"},
        {"newlines", CharacterSet::newlines(), U"\n\r\u0085\u2029", U" \t"},
        {"alphanumerics", CharacterSet::alphanumerics(), U"aZ9\u00E9\u0301\u0663", U" -_!"},
        {"letters", CharacterSet::letters(), U"a\u00C9\u0301\u4E2D", U"9 "},
        {"uppercaseLetters", CharacterSet::uppercaseLetters(), U"A\u00C9\u01C5", U"a1"},
        {"lowercaseLetters", CharacterSet::lowercaseLetters(), U"a\u00DF", U"A1"},
        {"punctuationCharacters", CharacterSet::punctuationCharacters(), U".,!-\u00BF", U"a$+"},
        {"symbols", CharacterSet::symbols(), U"$+\u20AC\U0001F600", U"a.,"},
    };
    for (const auto& c : cases) {
        for (char32_t scalar : c.members) EXPECT_TRUE(c.set.contains(scalar)) << c.name << " U+" << hex(scalar);
        for (char32_t scalar : c.others) EXPECT_FALSE(c.set.contains(scalar)) << c.name << " U+" << hex(scalar);
    }
}

TEST(CharacterSet, isMadeOfTheScalarsOfATextAndInverts) {
    // The flag at the end is one visible character made of two regional indicator scalars, and
    // each of them becomes a member by itself.
    CharacterSet set("ab\u00E9\U0001F1EB\U0001F1F7");
    for (char32_t scalar : std::u32string_view(U"ab\u00E9\U0001F1EB\U0001F1F7")) {
        EXPECT_TRUE(set.contains(scalar)) << hex(scalar);
    }
    EXPECT_FALSE(set.contains(U'c'));

    CharacterSet inverted = set.inverted();
    EXPECT_FALSE(inverted.contains(U'a'));
    EXPECT_TRUE(inverted.contains(U'c'));
    // The highest Unicode scalar shows that inversion reaches beyond the 16-bit range to the end
    // of the code space.
    EXPECT_TRUE(inverted.contains(U'\U0010FFFF'));
    // Inverting twice must give a set equal to the first, so equality is judged by members and not
    // by how a set was made.
    EXPECT_EQ(inverted.inverted(), set);
    EXPECT_TRUE(set.contains(U'a')) << "inverting leaves the original unchanged";
}

TEST(CharacterSet, emptyAndEverythingAndUnion) {
    CharacterSet none;
    CharacterSet any = none.inverted();
    // The list includes both ends of the code space, zero and U+10FFFF, where a range that is one
    // short would show.
    for (char32_t scalar : {U'\0', U'a', U'\U0001F600', U'\U0010FFFF'}) {
        EXPECT_FALSE(none.contains(scalar));
        EXPECT_TRUE(any.contains(scalar));
    }
    CharacterSet digitsOrX = CharacterSet::decimalDigits().union_(CharacterSet("x"));
    EXPECT_TRUE(digitsOrX.contains(U'x'));
    EXPECT_TRUE(digitsOrX.contains(U'5'));
    EXPECT_FALSE(digitsOrX.contains(U'y'));
    EXPECT_NE(digitsOrX, CharacterSet::decimalDigits());
}

}  // namespace
