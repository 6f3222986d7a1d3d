/*
 * Checks a text view that grows with its text and shows a placeholder while it is empty. User
 * edits and text set in code both update the placeholder's visibility, and font and alignment set
 * on the area are passed on to the label. The fixture puts the area in a shown window because
 * typing needs focus, and gives focus up after each test. Tests that need no window create their
 * own area.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "SiltraKit/Sources/Siltra/TextArea/TextArea.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"
#include "testing/SystemFonts.hpp"

namespace {

using SiltraKit::SiltraTextStyle;
using SiltraKit::TextArea;
using SiltraKit::themedFont;
namespace UserActions = UIKit::UserActions;

class TextAreaTest : public ::testing::Test {
protected:
    void SetUp() override { window->addSubview(area); }
    void TearDown() override { area->resignFirstResponder(); }

    // Visibility is read from the label's hidden flag, so the tests do not depend on layout or
    // drawing.
    bool placeholderShows() const { return !area->placeholderLabel()->isHidden(); }

    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<TextArea> area = TextArea::create({0, 0, 200, 60});
};

TEST_F(TextAreaTest, startsFlushClearAndUnscrolledInTheBodyFont) {
    EXPECT_FALSE(area->isScrollEnabled());
    EXPECT_EQ(area->textContainer()->lineFragmentPadding(), 0);
    EXPECT_EQ(area->textContainerInset(), UIKit::UIEdgeInsets::zero());
    EXPECT_EQ(area->backgroundColor(), UIKit::UIColor::clear());
    EXPECT_EQ(area->tintColor(), SiltraKit::SiltraAsset::Color::Content::highlight().color());
    EXPECT_EQ(area->font(), themedFont(SiltraTextStyle::body()));
    auto placeholder = area->placeholderLabel();
    EXPECT_EQ(placeholder->superview(), area);
    EXPECT_EQ(placeholder->textColor(), SiltraKit::SiltraAsset::Color::Content::tertiary().color());
    EXPECT_EQ(placeholder->font(), themedFont(SiltraTextStyle::body()));
    EXPECT_EQ(area->constraints().size(), 3u);
}

TEST_F(TextAreaTest, thePlaceholderFollowsTheUsersEdits) {
    area->setPlaceholderText("Tell us more");
    EXPECT_TRUE(placeholderShows());
    ASSERT_TRUE(UserActions::focus(area));
    UserActions::type(area, "a");
    EXPECT_FALSE(placeholderShows());
    // Deleting the one typed letter leaves the text empty, so the placeholder must return while
    // the area still has focus.
    UserActions::deleteBackward(area);
    EXPECT_TRUE(placeholderShows());
    UserActions::paste(area, "pasted");
    EXPECT_FALSE(placeholderShows());
}

TEST_F(TextAreaTest, writesInCodeShowOrHideItButPlaceholderWritesDoNot) {
    area->setText("note");
    EXPECT_FALSE(placeholderShows());
    // A new placeholder text is stored but does not bring the label back over the note; emptying
    // the text does.
    area->setPlaceholderText("Other");
    EXPECT_FALSE(placeholderShows());
    EXPECT_EQ(area->placeholderText(), "Other");
    area->setText("");
    EXPECT_TRUE(placeholderShows());
}

TEST_F(TextAreaTest, styleAndAlignmentReachThePlaceholderToo) {
    // The area accepts the name in capitals, although a theme's own lookup is exact.
    area->setFontStyle("H4");
    EXPECT_EQ(area->font(), themedFont(SiltraTextStyle::h4()));
    EXPECT_EQ(area->placeholderLabel()->font(), themedFont(SiltraTextStyle::h4()));
    area->setFontStyle("no such style");
    // An unknown name does not stop the process here: the label gets the font of the platform's
    // body style.
    EXPECT_EQ(area->placeholderLabel()->font(), themedFont(UIKit::UIFont::TextStyle::body()));
    area->setTextAlignment(UIKit::NSTextAlignment::center);
    EXPECT_EQ(area->placeholderLabel()->textAlignment(), UIKit::NSTextAlignment::center);
}

TEST(TextArea, aReleasedAreaIsNoLongerObserved) {
    std::weak_ptr<TextArea> watched;
    {
        auto area = TextArea::create();
        watched = area;
        area->prepareForInterfaceBuilder();
    }
    // The block held the one strong reference, so an expired pointer shows that neither observing
    // nor the interface builder call keeps the area alive. The notification posted next must then
    // find no released area to call.
    EXPECT_TRUE(watched.expired());
    Foundation::NotificationCenter::default_()->post(UIKit::UITextView::textDidChangeNotification());
    Foundation::NSCoder coder;
    coder.setFailsDecoding(true);
    EXPECT_EQ(TextArea::create(coder), nullptr);
}

TEST_F(TextAreaTest, growsByALineHeightForEachLineOfText) {
    area->setText("one");
    auto oneLine = area->intrinsicContentSize().height;
    EXPECT_EQ(oneLine, Testing::pixelCeil(area->font()->lineHeight()));  // no insets, no padding
    area->setText("one\ntwo\nthree");
    // Both heights are rounded up to whole pixels, so their difference can miss two exact line
    // heights by a fraction of a pixel; the tolerance allows a third of a point.
    EXPECT_NEAR(area->intrinsicContentSize().height - oneLine, 2 * area->font()->lineHeight(), 1.0 / 3);
    UserActions::focus(area);
    UserActions::type(area, "\nfour");
    // The total is rounded once, not line by line. With pixels of a third of a point and a line of
    // 19.4, four lines are 77.6 and round to 77.67, whereas four rounded lines would give 78.67.
    EXPECT_EQ(area->intrinsicContentSize().height, Testing::pixelCeil(4 * area->font()->lineHeight()));
}

TEST_F(TextAreaTest, aPlaceholderWiderThanTheAreaWrapsOntoFurtherLines) {
    auto placeholder = area->placeholderLabel();
    area->setPlaceholderText("A placeholder far longer than the text area is wide");
    // The label wraps at its present width, so it is given one by hand before its size is asked
    // for; the height of 0 does not limit the answer.
    placeholder->setFrame({0, 0, area->bounds().size.width, 0});  // its width follows the area's
    auto size = placeholder->intrinsicContentSize();
    EXPECT_GE(size.height, Testing::pixelCeil(2 * placeholder->font().lineHeight()));
    EXPECT_LE(size.width, area->bounds().size.width);
}

}  // namespace
