/*
 * Checks that attributed strings measure in UTF-16 units and divide into runs of equal attributes
 * as attributes are added and removed. Edits through a mutable pointer are read back through a
 * base-class pointer to the same object.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Text/NSAttributedString.hpp"

namespace {

using Foundation::NSAttributedString;
using Foundation::NSMutableAttributedString;
using Key = NSAttributedString::Key;

TEST(NSAttributedString, countsInUTF16Units) {
    // One unit for "a" and a surrogate pair for the emoji make three.
    auto text = NSAttributedString::create("a\U0001F600");
    EXPECT_EQ(text->length(), 3u);
    EXPECT_EQ(text->runs().size(), 1u);
    EXPECT_TRUE(NSAttributedString::create("")->runs().empty());
}

TEST(NSMutableAttributedString, attributesSplitRunsAndStayOnTheSharedObject) {
    auto text = NSMutableAttributedString::create("Forgot?", {{Key::font(), std::string("body")}});
    std::shared_ptr<NSAttributedString> shared = text;
    text->addAttribute(Key::link(), std::string("_forgot_"), {0, 6});
    // Font covers units 0 to 6, link 0 to 5 and colour 3 to 6. The borders at 3 and 6 cut the text
    // into runs {0,3}, {3,3} and {6,1}.
    text->addAttribute(Key::foregroundColor(), 1, {3, 4});
    ASSERT_EQ(shared->runs().size(), 3u);
    EXPECT_EQ(shared->runs()[0].range, (Foundation::NSRange{0, 3}));
    EXPECT_EQ(shared->runs()[2].range, (Foundation::NSRange{6, 1}));
    EXPECT_NE(shared->attribute(Key::link(), 5), nullptr);
    // The link range {0, 6} ends before unit 6, so the lookup gives null there.
    EXPECT_EQ(shared->attribute(Key::link(), 6), nullptr);
    EXPECT_EQ(std::any_cast<int>(*shared->attribute(Key::foregroundColor(), 6)), 1);
    EXPECT_EQ(shared->attributes(0).size(), 2u);
    text->removeAttribute(Key::link(), {0, 7});
    EXPECT_EQ(shared->attribute(Key::link(), 0), nullptr);
}

TEST(NSMutableAttributedStringDeathTest, aRangePastTheEndStops) {
    auto text = NSMutableAttributedString::create("ab");
    // Starting at 1 with length 2 ends at 3, past the length of 2, and the process must die with
    // this message.
    EXPECT_DEATH(text->addAttribute(Key::font(), 1, {1, 2}), "range out of bounds");
}

}  // namespace
