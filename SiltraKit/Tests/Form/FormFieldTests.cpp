/*
 * Checks the basic form field: a caption over a container that holds a text field and a show/hide
 * button. Behaviour tests run on a field in a shown window, where taps, focus and typing can reach
 * it, and cover the button's visibility, secure entry, delegate order and looks. Layout tests
 * build their own fields, lay them out as a row of each phone screen and compare frames in points.
 * A look or content type changed after the first layout needs another layout pass before its
 * frames are read.
 */
#include <gtest/gtest.h>

#include "Platform/OS/OSLogCapture.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Layout/LayoutEngine.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Form/FormField.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "testing/PhoneScreenTest.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using SiltraKit::FormField;
using Testing::RecordingTextFieldDelegate;
using UIKit::NSLayoutAttribute;
using UIKit::UITextContentType;
using Log = RecordingTextFieldDelegate::Log;
namespace Icon = SiltraKit::SiltraAsset::Icon;
namespace UserActions = UIKit::UserActions;

// Holds one window and one field per test. Tests that need no window use the plain FormField suite
// further down.
class FormFieldTest : public ::testing::Test {
protected:
    void SetUp() override { window->addSubview(field); }
    // Gives up the focus that some tests leave on the field.
    void TearDown() override { field->resignFirstResponder(); }

    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<FormField> field = FormField::create({0, 0, 300, 80});
};

TEST_F(FormFieldTest, startsStandardWithAHiddenButtonAndRoundedTopCorners) {
    EXPECT_EQ(field->configuration().name, "standard");
    EXPECT_TRUE(field->button()->isHidden());
    EXPECT_EQ(field->label()->fontStyle(), "detail");
    EXPECT_EQ(field->textField()->fontStyle(), "body");
    EXPECT_EQ(field->textField()->textAlignment(), UIKit::NSTextAlignment::left);
    // The field itself listens to its text field, which lets it change its look when editing
    // begins and ends.
    EXPECT_EQ(field->textField()->innerDelegate(), field);
    auto layer = field->textFieldContainerView()->layer();
    EXPECT_EQ(layer->cornerRadius, 6);
    // In UIKit's coordinates the smallest y is the top, so only the two top corners are round and
    // the underline along the bottom meets square ones.
    EXPECT_EQ(layer->maskedCorners,
              QuartzCore::CACornerMask::layerMinXMinYCorner | QuartzCore::CACornerMask::layerMaxXMinYCorner);
    EXPECT_TRUE(field->textFieldContainerView()->clipsToBounds());
    EXPECT_EQ(field->stackView()->arrangedSubviews(),
              (std::vector<std::shared_ptr<UIKit::UIView>>{field->label(), field->textFieldContainerView()}));
    // Actions are compared by name as strings, so a renamed action has to be changed here too.
    EXPECT_EQ(field->button()->actions(field, UIKit::UIControl::Event::touchUpInside),
              std::vector<std::string>{"toggleTextFieldPaswordVisibility"});
    EXPECT_FALSE(field->isAccessibilityElement());
    // Writing an empty optional doesn't empty the list: the field still offers two elements. It
    // isn't an element itself, because an accessible parent would hide its children from assistive
    // technology.
    field->setAccessibilityElements(std::nullopt);
    EXPECT_EQ(field->accessibilityElements()->size(), 2u);
}

TEST_F(FormFieldTest, theConstraintsHoldTheirSizesAndPriorities) {
    // Finds a constraint that sets a size by itself, skipping those that relate the item to a
    // second one. It returns null when there is none, so each result is asserted before it is
    // used.
    auto find = [](const UIKit::UIView& holder, const std::shared_ptr<UIKit::UIView>& item,
                   NSLayoutAttribute attribute) {
        for (const auto& constraint : holder.constraints())
            if (constraint->firstItem() == item && constraint->firstAttribute() == attribute &&
                !constraint->secondItem())
                return constraint;
        return std::shared_ptr<UIKit::NSLayoutConstraint>();
    };
    auto button = find(*field->button(), field->button(), NSLayoutAttribute::width);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->constant(), 22);
    // One below the required 1000, so a stack can squeeze the hidden button to no width without a
    // conflict. The layout test that hides the button relies on this.
    EXPECT_EQ(button->priority(), UIKit::UILayoutPriority(999));
    auto height = find(*field->textField(), field->textField(), NSLayoutAttribute::height);
    ASSERT_TRUE(height);
    EXPECT_EQ(height->constant(), 48);
    EXPECT_EQ(height->priority(), UIKit::UILayoutPriority(750));
    auto caption = find(*field->label(), field->label(), NSLayoutAttribute::height);
    ASSERT_TRUE(caption);
    // A lower bound and not an equality, so a long caption can grow over several lines.
    EXPECT_EQ(caption->relation(), UIKit::NSLayoutRelation::greaterThanOrEqual);
}

TEST_F(FormFieldTest, theButtonShowsForPasswordsAndCodesAgainOnEveryMove) {
    // The order matters: username comes after two types that show the button, so it has to be
    // hidden again and not merely left hidden.
    for (const auto& [type, shown] :
         std::vector<std::pair<std::optional<UITextContentType>, bool>>{{UITextContentType::password(), true},
                                                                        {UITextContentType::oneTimeCode(), true},
                                                                        {UITextContentType::username(), false},
                                                                        {std::nullopt, false}}) {
        field->setTextFieldContentType(type);
        EXPECT_EQ(field->button()->isHidden(), !shown);
    }
    field->setTextFieldContentType(UITextContentType::password());
    // Hides the button behind the field's back. Adding the field to the window again must work out
    // the visibility anew from the content type.
    field->button()->setHidden(true);
    window->addSubview(field);
    EXPECT_FALSE(field->button()->isHidden());
    EXPECT_EQ(field->button()->image(UIKit::UIControl::State::normal), Icon::eye().image());
}

TEST_F(FormFieldTest, showHideKeepsTheTextAndSwapsTheImage) {
    field->setTextFieldContentType(UITextContentType::password());
    field->setSecureTextEntry(true);
    field->setTextFieldText("abc");
    // The first tap makes the text readable and shows the closed eye; the second hides it again
    // and restores the open eye. The text has to survive both changes.
    ASSERT_TRUE(UIKit::UserActions::tap(field->button()));
    EXPECT_FALSE(field->isSecureTextEntry());
    EXPECT_EQ(field->textFieldText(), "abc");
    EXPECT_EQ(field->button()->image(UIKit::UIControl::State::normal), Icon::eyeClosed().image());
    // Nothing is being edited, so the toggle must not leave a selection behind.
    EXPECT_EQ(field->textField()->selectedTextRange(), std::nullopt);
    ASSERT_TRUE(UIKit::UserActions::tap(field->button()));
    EXPECT_TRUE(field->isSecureTextEntry());
    EXPECT_EQ(field->textFieldText(), "abc");
    EXPECT_EQ(field->button()->image(UIKit::UIControl::State::normal), Icon::eye().image());
    // Writing the flag itself leaves the image; a new content type resets it while the text is readable.
    UIKit::UserActions::tap(field->button());
    // The tap just before left the text readable with the closed eye. Setting the flag directly
    // changes the entry mode only, so the image stays as the tap left it.
    field->setSecureTextEntry(true);
    EXPECT_EQ(field->button()->image(UIKit::UIControl::State::normal), Icon::eyeClosed().image());
    field->setSecureTextEntry(false);
    field->setTextFieldContentType(UITextContentType::password());
    EXPECT_FALSE(field->isSecureTextEntry());
    EXPECT_EQ(field->button()->image(UIKit::UIControl::State::normal), Icon::eye().image());
}

TEST_F(FormFieldTest, showHideKeepsTheTextWhileEditing) {
    field->setTextFieldContentType(UITextContentType::password());
    field->setSecureTextEntry(true);
    ASSERT_TRUE(UserActions::focus(field->textField()));
    // The text is typed and not assigned, so the two toggles happen in the middle of an edit.
    UserActions::type(field->textField(), "pa55");
    UIKit::UserActions::tap(field->button());
    UIKit::UserActions::tap(field->button());
    EXPECT_EQ(field->textFieldText(), "pa55");
    // The caret is an empty range at offset 4, after the last character of "pa55".
    EXPECT_EQ(field->textField()->selectedTextRange(), (UIKit::UITextRange{{4}, {4}}));
}

TEST_F(FormFieldTest, theLookFollowsFocusBeforeTheScreenHears) {
    auto log = std::make_shared<Log>();
    auto screen = RecordingTextFieldDelegate::create("screen", log);
    field->setTextFieldDelegate(screen);
    EXPECT_EQ(field->textFieldDelegate(), screen);
    // The screen's delegate is kept apart from the one the text field calls. Events pass through
    // the field first, which is how it can restyle itself before handing them on.
    EXPECT_NE(field->textField()->delegate(), screen);
    // Starts from a look of the caller's own. Focus replaces it with focused, and the end of
    // editing gives standard, so the caller's look isn't restored.
    field->setConfiguration({"host", [](auto&, auto&, auto&) {}});
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(field->configuration().name, "focused");
    EXPECT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(field->configuration().name, "standard");
    // The whole log is compared, so the order counts as well as the calls. The end of editing is
    // reported once, in the form that carries a reason.
    EXPECT_EQ(*log, (Log{"screen.shouldBegin", "screen.didBegin", "screen.shouldEnd", "screen.didEnd reason"}));
    // Without a screen delegate the field must still take the focus, and the old delegate must
    // hear nothing more.
    field->setTextFieldDelegate(nullptr);
    log->clear();
    field->becomeFirstResponder();
    EXPECT_TRUE(log->empty());
}

// Both text fields are in the same initial state, so only identity can tell them apart.
TEST(FormField, tellsItsOwnTextFieldApart) {
    auto a = FormField::create();
    auto b = FormField::create();
    EXPECT_TRUE(a->isTextField(*a->textField()));
    EXPECT_FALSE(a->isTextField(*b->textField()));
}

// Each value is written through the form field and read from the inner view, which shows that it
// arrived there and wasn't just stored.
TEST(FormField, passesTraitsThrough) {
    auto field = FormField::create();
    field->setLabelText("Email");
    field->setTextFieldPlaceholder("you@example.com");
    field->setTextFieldKeyboardType(UIKit::UIKeyboardType::emailAddress);
    field->setTextFieldReturnKeyType(UIKit::UIReturnKeyType::next);
    field->setTextFieldAutocapitalizeType(UIKit::UITextAutocapitalizationType::none);
    field->setTextFieldAutocorrectionType(UIKit::UITextAutocorrectionType::no);
    field->setTextFieldAccessibilityIdentifier("email");
    field->setShowHideButtonAccessibilityIdentifier("reveal");
    EXPECT_EQ(field->label()->text(), "Email");
    EXPECT_EQ(field->textField()->placeholder(), "you@example.com");
    EXPECT_EQ(field->textField()->keyboardType(), UIKit::UIKeyboardType::emailAddress);
    EXPECT_EQ(field->textField()->returnKeyType(), UIKit::UIReturnKeyType::next);
    EXPECT_EQ(field->textField()->autocapitalizationType(), UIKit::UITextAutocapitalizationType::none);
    EXPECT_EQ(field->textField()->autocorrectionType(), UIKit::UITextAutocorrectionType::no);
    EXPECT_EQ(field->textField()->accessibilityIdentifier(), "email");
    EXPECT_EQ(field->button()->accessibilityIdentifier(), "reveal");
}

// Laid out as a row of each phone screen.
class FormFieldGeometry : public Testing::PhoneScreenTest {
protected:
};

// An empty or short caption is held to 20 points, so with the 4-point gap the container starts at
// y 24 and the row ends at 72. A wrapped caption pushes both down by its extra height.
TEST_P(FormFieldGeometry, aCaptionOfAtLeastTwentyOverTheFieldFortyEightHigh) {
    struct Case {
        const char* caption;
        bool wraps;
    };
    for (const auto& c :
         {Case{"", false}, Case{"Email", false},
          Case{"The email address you gave when you made your account, or the one you use to sign in now", true}}) {
        SCOPED_TRACE(c.caption);
        auto field = FormField::create();
        field->setLabelText(c.caption);
        Testing::ScreenLayout layout(field, screen());
        auto label = layout.frameOf(field->label());
        EXPECT_EQ(label.origin, (UIKit::CGPoint{0, 0}));
        EXPECT_EQ(label.width(), width());
        if (c.wraps) {
            EXPECT_GE(label.height(), 2 * field->label()->font().lineHeight());
        } else {
            EXPECT_EQ(label.height(), 20);
        }
        auto container = layout.frameOf(field->textFieldContainerView());
        EXPECT_EQ(container, UIKit::CGRect(0, label.maxY() + 4, width(), 48));
        // The text field is inset by 16 points on both sides, which takes 32 from the width. With
        // the button hidden, no space is kept for it.
        EXPECT_EQ(layout.frameOf(field->textField()), UIKit::CGRect(16, container.minY(), width() - 32, 48));
        EXPECT_EQ(layout.rowFrame().height(), container.maxY());
    }
}

TEST_P(FormFieldGeometry, theShowHideButtonIsTwentyTwoWideAtTheTrailingInset) {
    auto field = FormField::create();
    field->setLabelText("Password");
    field->setTextFieldContentType(UITextContentType::password());
    Testing::ScreenLayout layout(field, screen());
    ASSERT_FALSE(field->button()->isHidden());
    auto container = layout.frameOf(field->textFieldContainerView());
    // On a width of 320 the button starts at 320 - 16 - 22 = 282. The text field is 258 wide and
    // ends at 274, which leaves the 8-point gap between them.
    EXPECT_EQ(layout.frameOf(field->button()), UIKit::CGRect(width() - 16 - 22, container.minY(), 22, 48));
    EXPECT_EQ(layout.frameOf(field->textField()), UIKit::CGRect(16, container.minY(), width() - 32 - 8 - 22, 48));
    EXPECT_EQ(field->textFieldContainerView()->layer()->cornerRadius, 6);
}

TEST_P(FormFieldGeometry, hidingTheButtonCollapsesItWithoutAConflict) {
    // Capturing has to start before the first layout, so that conflicts reported during either
    // pass are caught.
    OS::OSLogCapture log;
    auto field = FormField::create();
    field->setTextFieldContentType(UITextContentType::password());
    Testing::ScreenLayout layout(field, screen());
    field->setTextFieldContentType(UITextContentType::username());
    // Hiding the button changes the frames only when the layout runs again.
    layout.layOut();
    ASSERT_TRUE(field->button()->isHidden());
    // Both the button's 22 points and the 8-point gap must go back to the text field.
    EXPECT_EQ(layout.frameOf(field->textField()).width(), width() - 32);
    // Other log entries are allowed; only the layout engine's message about constraints it can't
    // satisfy fails the test.
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find(UIKit::LayoutEngine::unsatisfiableMessage), std::string::npos) << entry.text;
}

TEST_P(FormFieldGeometry, eachLookUnderlinesTheContainerAlongItsBottom) {
    struct Case {
        SiltraKit::FormFieldConfiguration configuration;
        UIKit::CGFloat thickness;  // 0: no line
    };
    using Configuration = SiltraKit::FormFieldConfiguration;
    for (const auto& c : {Case{Configuration::focused(), 1}, Case{Configuration::standard(), 0.5},
                          Case{Configuration::simpleError(), 1}, Case{Configuration::simpleUnfocused(), 0.5},
                          Case{Configuration::createPasswordFocused(), 0}}) {
        SCOPED_TRACE(c.configuration.name);
        auto field = FormField::create();
        Testing::ScreenLayout layout(field, screen());
        // Applied to a field that is already laid out, so the new line has no frame until the pass
        // that follows.
        field->setConfiguration(c.configuration);
        layout.layOut();
        std::vector<UIKit::CGRect> lines;
        // A view's frame is given in its superview's coordinates, so these lines are measured from
        // the container's own top left corner and not from the row's.
        for (const auto& view : field->textFieldContainerView()->subviews())
            if (view->tag() == SiltraKit::borderViewTag) lines.push_back(view->frame());
        if (c.thickness == 0) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        // Comparing the whole list also proves that the line of the initial standard look is gone.
        // In a container 48 high, a 0.5-point line starts at 47.5 and a 1-point line at 47.
        EXPECT_EQ(lines, std::vector{UIKit::CGRect(0, 48 - c.thickness, width(), c.thickness)});
    }
}

// Parameterised tests run only when their suite is instantiated, so the geometry tests above
// depend on this line.
INSTANTIATE_PHONE_SCREENS(FormFieldGeometry);

}  // namespace
