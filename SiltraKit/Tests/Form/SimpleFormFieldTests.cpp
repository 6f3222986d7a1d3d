/*
 * Checks a form field with an optional button and an error line, first through its state and then
 * through its laid-out frames. The fixture tests drive one field in a shown window: a delegate
 * supplies the button's title and receives its taps, while focus changes pick the look. The
 * geometry tests build their own field and lay it out on each phone screen. A new delegate or a
 * move to a window sets the button up again, but a changed title needs a call to configureButton.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "SiltraKit/Sources/Siltra/Form/SimpleFormField.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "testing/PhoneScreenTest.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using Foundation::NSMutableAttributedString;
using SiltraKit::SimpleFormField;
using Key = Foundation::NSAttributedString::Key;
using State = UIKit::UIControl::State;

// Counts the calls it gets. Tests swap or clear the title between calls, and a null title means no
// button.
struct TitleDelegate : SiltraKit::SimpleFormFieldDelegate {
    std::shared_ptr<NSMutableAttributedString> simpleFormFieldButtonTitle() override {
        ++asked;
        return title;
    }
    void simpleFormFieldButtonTapped() override { ++taps; }

    // Handed out as a shared pointer, so the highlight colour the field adds to the title can be
    // read back from here.
    std::shared_ptr<NSMutableAttributedString> title = NSMutableAttributedString::create("Forgot?");
    int asked = 0;
    int taps = 0;
};

class SimpleFormFieldTest : public ::testing::Test {
protected:
    // Drops a focus taken in the test, even one that stopped at a failed assertion, while the
    // field and window still exist.
    void TearDown() override { field->resignFirstResponder(); }

    // Declared before the field, so it is destroyed after it. The field is not in the window until
    // a test adds it.
    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<SimpleFormField> field = SimpleFormField::create({0, 0, 300, 86});
};

TEST_F(SimpleFormFieldTest, startsUnfocusedWithAHiddenButtonAndAnEmptyErrorLine) {
    EXPECT_EQ(field->configuration().name, "simpleUnfocused");
    EXPECT_TRUE(field->button()->isHidden());
    auto errorLine = field->errorLabel();
    EXPECT_EQ(errorLine->text(), std::nullopt);
    EXPECT_EQ(errorLine->font(), SiltraKit::themedFont(SiltraKit::SiltraTextStyle::caption2()));
    EXPECT_EQ(errorLine->textColor(), SiltraKit::SiltraAsset::Color::Content::important().color());
    EXPECT_EQ(errorLine->numberOfLines(), 2);
    // Stops here unless there is exactly one constraint, because the next line indexes the first.
    ASSERT_EQ(errorLine->constraints().size(), 1u);
    EXPECT_EQ(errorLine->constraints()[0]->constant(), 10);
    EXPECT_EQ(field->stackView()->arrangedSubviews().back(), errorLine);
    EXPECT_EQ(field->accessibilityElements()->size(), 3u);
}

TEST_F(SimpleFormFieldTest, aTitledDelegateShowsAHighlightedButtonThatSurvivesAMove) {
    auto delegate = std::make_shared<TitleDelegate>();
    field->setDelegate(delegate);
    // Setting the delegate asks for the title once, before the field is in a window.
    EXPECT_EQ(delegate->asked, 1);
    window->addSubview(field);
    EXPECT_FALSE(field->button()->isHidden());
    EXPECT_EQ(field->button()->attributedTitle(State::normal), delegate->title);
    EXPECT_EQ(field->button()->backgroundColor(), UIKit::UIColor::clear());
    // "Forgot?" has seven characters, so index 6 is the last one: the colour reaches the end of
    // the title.
    auto colour = delegate->title->attribute(Key::foregroundColor(), 6);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(std::any_cast<UIKit::UIColor>(*colour), SiltraKit::SiltraAsset::Color::Content::highlight().color());
    EXPECT_EQ(field->button()->actions(field, UIKit::UIControl::Event::touchUpInside),
              std::vector<std::string>{"buttonTapped"});
    // Set up again on every move: one action still gives one tap.
    window->addSubview(field);
    ASSERT_TRUE(UIKit::UserActions::tap(field->button()));
    EXPECT_EQ(delegate->taps, 1);
}

TEST_F(SimpleFormFieldTest, noTitleOrNoDelegateHidesTheButtonWhateverTheContentType) {
    auto delegate = std::make_shared<TitleDelegate>();
    field->setDelegate(delegate);
    delegate->title = nullptr;
    // The field is not told that the delegate's title changed, so it has to be asked to set the
    // button up again.
    field->configureButton();
    EXPECT_TRUE(field->button()->isHidden());
    field->setTextFieldContentType(UIKit::UITextContentType::password());
    window->addSubview(field);
    EXPECT_TRUE(field->button()->isHidden());
    // A title is put back first, so that at the last check the missing delegate is the one reason
    // left to hide the button.
    delegate->title = NSMutableAttributedString::create("Show");
    field->configureButton();
    field->setDelegate(nullptr);
    EXPECT_TRUE(field->button()->isHidden());
}

TEST_F(SimpleFormFieldTest, theErrorLookComesAtTheNextFocusChange) {
    window->addSubview(field);
    field->setErrorMessage("Wrong code");
    EXPECT_EQ(field->errorLabel()->text(), "Wrong code");
    // The message text shows at once, while the look stays as it was until focus changes.
    EXPECT_EQ(field->configuration().name, "simpleUnfocused");
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(field->configuration().name, "simpleError");
    // Clearing takes nullopt. The look is chosen from the message held when focus changes, so the
    // resign below gives the unfocused look and not the error one.
    field->setErrorMessage(std::nullopt);
    field->resignFirstResponder();
    EXPECT_EQ(field->configuration().name, "simpleUnfocused");
    field->becomeFirstResponder();
    EXPECT_EQ(field->configuration().name, "simpleFocused");
    // An empty message counts as an error.
    field->setErrorMessage("");
    field->resignFirstResponder();
    EXPECT_EQ(field->configuration().name, "simpleError");
}

TEST(SimpleFormField, keepsItsDelegateAlive) {
    auto field = SimpleFormField::create();
    // Watches without owning, so once the inner scope ends a live delegate can only be held by the
    // field. A delegate that in turn owned its field would therefore keep both alive.
    std::weak_ptr<TitleDelegate> watched;
    {
        auto delegate = std::make_shared<TitleDelegate>();
        watched = delegate;
        field->setDelegate(delegate);
    }
    EXPECT_FALSE(watched.expired());
}

using SimpleFormFieldGeometry = Testing::PhoneScreenTest;

// The stack 86 high, the caption 16 below its top and 20 high, the text field 20 high between insets of
// 2 and 16 ask, with the spacings and the error line, for 92 points: six more than the stack's 86. All
// but the caption's inset and the error line's height are wishes of one priority, so the layout gives
// those six points away among them, and no more.
TEST_P(SimpleFormFieldGeometry, theCaptionSixteenDownAndATenPointErrorLineAtTheBottom) {
    auto field = SimpleFormField::create();
    field->setLabelText("Amount");
    Testing::ScreenLayout layout(field, screen());
    auto stack = layout.frameOf(field->stackView());
    EXPECT_EQ(stack, layout.rowFrame());
    auto label = layout.frameOf(field->label());
    EXPECT_NEAR(label.minY(), 16, 1e-9);
    EXPECT_EQ(label.width(), width());
    auto error = layout.frameOf(field->errorLabel());
    EXPECT_EQ(error.height(), 10);
    EXPECT_NEAR(error.maxY(), stack.maxY(), 1e-9);
    auto input = field->inputStackView()->frame();
    auto container = field->textFieldContainerView()->bounds();
    EXPECT_EQ(input.width(), width());  // no side insets
    auto textField = field->textField()->frame().height();
    // The text field and the caption may give up some of their 20 points, but not so much that
    // they cut into their own text height.
    EXPECT_GE(textField, field->textField()->intrinsicContentSize().height);
    EXPECT_GE(label.height(), field->label()->intrinsicContentSize().height);
    // Each item is how far one wish gave way, signed to be positive: the stack gives by growing,
    // the other four by shrinking. If the stack alone gave way it would be 92 high and the list
    // would read 6, 0, 0, 0, 0.
    std::vector<UIKit::CGFloat> givenAway{stack.height() - 86, 20 - label.height(), 20 - textField, 2 - input.minY(),
                                          16 - (container.height() - input.maxY())};
    UIKit::CGFloat total = 0;
    for (auto each : givenAway) {
        // Checked one by one because the total alone would let errors cancel: 8 and -2 also make
        // 6.
        EXPECT_GE(each, -1e-9);
        total += each;
    }
    EXPECT_NEAR(total, 6, 1e-9);
}

TEST_P(SimpleFormFieldGeometry, anErrorLineStaysTenHighWhateverItsText) {
    auto field = SimpleFormField::create();
    // Long enough to want more than one line, which the label's limit of two would allow, yet the
    // height must stay at 10.
    field->setErrorMessage("This amount is more than the account holds, so try a smaller one or add money first");
    Testing::ScreenLayout layout(field, screen());
    EXPECT_EQ(layout.frameOf(field->errorLabel()).height(), 10);
}

INSTANTIATE_PHONE_SCREENS(SimpleFormFieldGeometry);

}  // namespace
