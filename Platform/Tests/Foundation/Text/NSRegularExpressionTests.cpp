/*
 * Tests regular expressions through searching, counting, capture groups, options and errors, and
 * compares searching with whole-string matching. Ranges going in and coming out are in UTF-16
 * units although the texts are UTF-8, so several texts place an emoji or a combining mark before
 * the match. Bad patterns raise exceptions, whereas a range beyond the text ends the process.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Text/NSRegularExpression.hpp"

namespace {

using Foundation::NSRange;
using Foundation::NSRegularExpression;
using Options = NSRegularExpression::Options;
using MatchingOptions = NSRegularExpression::MatchingOptions;

const std::string grinning = "\U0001F600";  // two UTF-16 units
const std::string eDecomposed = "e\u0301";  // two UTF-16 units, one character

TEST(NSRegularExpression, reportsRangesInUTF16UnitsAfterAnEmojiAndACombiningMark) {
    auto regex = NSRegularExpression::create("(b+)(x)?");
    // The emoji takes units 0 and 1, the decomposed letter 2 and 3, and "a" takes 4, so "bb"
    // starts at 5. Range 0 is the whole match and the groups follow, making three ranges. The
    // optional group (x)? takes no part and therefore reports NSNotFound with length 0.
    auto match = regex->firstMatch(grinning + eDecomposed + "abbc");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->range(), (NSRange{5, 2}));
    ASSERT_EQ(match->numberOfRanges(), 3u);
    EXPECT_EQ(match->range(1), (NSRange{5, 2}));
    EXPECT_EQ(match->range(2), (NSRange{Foundation::NSNotFound, 0}));
    EXPECT_EQ(regex->numberOfCaptureGroups(), 2u);
}

TEST(NSRegularExpression, findsEveryMatchWithinARange) {
    auto regex = NSRegularExpression::create("\\d+");
    const std::string text = "1 " + grinning + " 22 333";  // "333" starts at unit 8
    auto all = regex->matches(text);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].range(), (NSRange{0, 1}));
    EXPECT_EQ(all[1].range(), (NSRange{5, 2}));
    EXPECT_EQ(all[2].range(), (NSRange{8, 3}));
    // Units 5 to 8 hold "22", a space and the first "3", so the clipped digit still counts as a
    // match.
    EXPECT_EQ(regex->numberOfMatches(text, {}, NSRange{5, 4}), 2u) << "the range cuts 333 down to 3";
    EXPECT_EQ(regex->numberOfMatches(""), 0u);
}

TEST(NSRegularExpression, anchoredMatchingStartsAtTheRange) {
    auto regex = NSRegularExpression::create("b");
    EXPECT_FALSE(regex->firstMatch("ab", MatchingOptions::anchored));
    EXPECT_TRUE(regex->firstMatch("ab", MatchingOptions::anchored, NSRange{1, 1}));
    // Anchored matches must follow one another without a gap: those at 0 and 1 count, then "a" at
    // 2 ends the run and the last "b" is not reached.
    EXPECT_EQ(regex->numberOfMatches("bbab", MatchingOptions::anchored), 2u);
}

struct OptionCase {
    const char* pattern;
    Options options;
    const char* text;
    bool found;
};

TEST(NSRegularExpression, mapsOptionsToTheEngine) {
    // Most options appear beside a case that gives the opposite result without them. With
    // useUnixLineSeparators only a newline ends a line, so "^b$" no longer matches between
    // carriage returns. With allowCommentsAndWhitespace the pattern "a b # comment" shrinks to
    // "ab".
    const OptionCase cases[] = {
        {"ABC", {}, "xabc", false},
        {"ABC", Options::caseInsensitive, "xabc", true},
        {"a b # comment", Options::allowCommentsAndWhitespace, "ab", true},
        {"a.c", Options::ignoreMetacharacters, "abc", false},
        {"a.c", Options::ignoreMetacharacters, "a.c", true},
        {"a.c", {}, "a\nc", false},
        {"a.c", Options::dotMatchesLineSeparators, "a\nc", true},
        {"^b$", {}, "a\nb\nc", false},
        {"^b$", Options::anchorsMatchLines, "a\nb\nc", true},
        {"^b$", Options::anchorsMatchLines | Options::useUnixLineSeparators, "a\rb\rc", false},
        {"^b$", Options::anchorsMatchLines, "a\rb\rc", true},
        {"\\bdon't\\b", Options::useUnicodeWordBoundaries, "I don't", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NSRegularExpression::create(c.pattern, c.options)->firstMatch(c.text).has_value(), c.found)
            << c.pattern << " on " << c.text;
    }
}

TEST(NSRegularExpression, refusesAnInvalidPatternWithAnError) {
    try {
        NSRegularExpression::create("a(b");
        // Reached only when create did not throw; FAIL records the failure and returns from the
        // test.
        FAIL() << "compiled";
    } catch (const NSRegularExpression::PatternError& error) {
        EXPECT_NE(error.description().find("invalid"), std::string::npos) << error.description();
    }
    // The whole-string helper takes the pattern as text, so a bad pattern surfaces from the call
    // itself, catchable as Base::Error.
    EXPECT_THROW(Foundation::matchesWholeString("x", "[x"), Base::Error);
}

TEST(NSRegularExpressionDeathTest, aRangePastTheEndIsAProgrammingError) {
    auto regex = NSRegularExpression::create("a");
    // The emoji is two units long, so {1, 2} ends at 3 and is out of bounds.
    EXPECT_DEATH(regex->firstMatch(grinning, {}, NSRange{1, 2}), "range out of bounds");
}

// Holds two expected results for one pattern and text: whether the whole text matches, and whether
// a search finds a match anywhere in it.
struct WholeCase {
    const char* pattern;
    std::string text;
    bool wholeString;
    bool found;
};

TEST(WholeStringMatching, needsTheWholeTextWhereSearchingFindsAnyPart) {
    // For "a|ab" on "ab" a search stops at "a", but whole matching must go on to the second
    // alternative. The anchored patterns fail both ways on "a@@b.c", since no non-@ character
    // stands between the two signs. The decomposed letter has two scalars, so "." finds one of
    // them but cannot cover the text.
    const WholeCase cases[] = {
        {"b", "ab", false, true},
        {"a|ab", "ab", true, true},  // the whole match is tried, not the first alternative alone
        {"^[^@]+@[^@]+\\.[^@]+$", "a@b.c", true, true},
        {"^[^@]+@[^@]+\\.[^@]+$", "a@bc", false, false},
        {"^[^@]+@[^@]+\\.[^@]+$", "a@@b.c", false, false},
        {"[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}", "user@example.com", true, true},
        {"[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,64}", "user@example.com trailing", false, true},
        {"[a-z]+", "ABC", false, false},  // case-sensitive
        {".", eDecomposed, false, true},  // "." is one scalar, not one character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Foundation::matchesWholeString(c.text, c.pattern), c.wholeString) << c.pattern << " on " << c.text;
        EXPECT_EQ(NSRegularExpression::create(c.pattern)->firstMatch(c.text).has_value(), c.found)
            << c.pattern << " on " << c.text;
    }
}

}  // namespace
