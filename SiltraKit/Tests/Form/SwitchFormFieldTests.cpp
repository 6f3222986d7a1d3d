/*
 * Checks a form row made of a caption, a switch and a thin border: its looks, its reports to a
 * delegate and its frames. A user's toggle runs the field's one action, which hands the switch to
 * the delegate; changes made in code must not take that path. The geometry tests lay the row out
 * on each phone screen with a short and a long caption.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/Form/SwitchFormField.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "testing/PhoneScreenTest.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using SiltraKit::Switch;
using SiltraKit::SwitchFormField;
using SiltraKit::SwitchFormFieldConfiguration;
namespace Content = SiltraKit::SiltraAsset::Color::Content;

// Notes which switch reported and the state it held during the call, so a report sent before the
// state changed would show up as the old value.
struct ChangeDelegate : SiltraKit::SwitchFormFieldDelegate {
    void switchFormFieldDidChangeValue(Switch& control) override { changes.emplace_back(&control, control.isOn()); }
    std::vector<std::pair<Switch*, bool>> changes;
};

TEST(SwitchFormField, startsInTheDefaultLookAndSmallIsAFlag) {
    auto field = SwitchFormField::create();
    EXPECT_FALSE(field->isSmall());
    EXPECT_EQ(field->label()->fontStyle(), "body");
    EXPECT_EQ(field->label()->textColor(), Content::primary().color());
    EXPECT_EQ(field->stack()->distribution(), UIKit::UIStackView::Distribution::equalSpacing);
    // 1000 is UIKit's required priority, so spare width in the row goes between the two views and
    // does not stretch the switch.
    EXPECT_EQ(field->formSwitch()->contentHuggingPriority(UIKit::NSLayoutConstraint::Axis::horizontal),
              UIKit::UILayoutPriority(1000));
    field->setSmall(true);
    EXPECT_TRUE(field->isSmall());
    EXPECT_EQ(field->label()->fontStyle(), "detail");
    EXPECT_EQ(field->label()->textColor(), Content::tertiary().color());
    // Once set, the flag stays: neither this call nor a look assigned by hand clears it.
    field->setSmall(false);
    EXPECT_TRUE(field->isSmall());
    field->setConfiguration({"small", [](auto&) {}});
    EXPECT_TRUE(field->isSmall());
}

TEST(SwitchFormField, aLookAssignmentGivesTheSwitchItsPrimaryLookAgain) {
    auto field = SwitchFormField::create();
    // Gives the switch a look with another name first, so "primary" at the end can only come from
    // the field's own assignment.
    field->formSwitch()->setConfiguraton({"host", [](Switch&) {}});
    field->setConfiguration(SwitchFormFieldConfiguration::default_());
    EXPECT_EQ(field->formSwitch()->configuraton().name, "primary");
}

TEST(SwitchFormField, eachUserChangeIsReportedOnceAndChangesInCodeNever) {
    auto window = Testing::shownWindow();
    auto field = SwitchFormField::create({0, 0, 300, 60});
    window->addSubview(field);
    auto delegate = std::make_shared<ChangeDelegate>();
    field->setDelegate(delegate);
    // Assigning the look again and turning small on both restyle the field; neither may add a
    // second action, or one toggle would be reported twice.
    field->setConfiguration(field->configuration());
    field->setSmall(true);
    // Turned on in code, which must leave no record. The user's toggle then turns it off, so the
    // single expected entry holds false.
    field->formSwitch()->setOn(true, false);
    EXPECT_EQ(field->formSwitch()->actions(field, UIKit::UIControl::Event::valueChanged),
              std::vector<std::string>{"switchChanged"});
    ASSERT_TRUE(UIKit::UserActions::toggle(field->formSwitch()));
    EXPECT_EQ(delegate->changes, (std::vector<std::pair<Switch*, bool>>{{field->formSwitch().get(), false}}));
    // The test lets go of its delegate, and a further toggle must still go through. Whether the
    // field still holds the delegate is not checked here.
    delegate.reset();
    EXPECT_TRUE(UIKit::UserActions::toggle(field->formSwitch()));
}

TEST(SwitchFormField, theCaptionTakesAtMostHalfTheRow) {
    auto field = SwitchFormField::create();
    // Starts false, so the test also fails when no constraint ties the caption to the stack.
    bool halfWidth = false;
    // Held by the stack, the nearest view holding both.
    for (const auto& constraint : field->stack()->constraints())
        if (constraint->firstItem() == field->label() && constraint->secondItem() == field->stack())
            halfWidth =
                constraint->multiplier() == 0.5 && constraint->relation() == UIKit::NSLayoutRelation::lessThanOrEqual;
    EXPECT_TRUE(halfWidth);
}

using SwitchFormFieldGeometry = Testing::PhoneScreenTest;

TEST_P(SwitchFormFieldGeometry, aCaptionOfAtMostHalfTheRowBesideASwitchOfItsNaturalSize) {
    for (const auto* caption :
         {"Face ID", "Keep me signed in on this device until I sign out, even after the app has been closed"}) {
        SCOPED_TRACE(caption);
        auto field = SwitchFormField::create();
        field->setLabelText(caption);
        Testing::ScreenLayout layout(field, screen());
        auto control = layout.frameOf(field->formSwitch());
        EXPECT_EQ(control.size, field->formSwitch()->intrinsicContentSize());
        EXPECT_EQ(control.maxX(), width());
        EXPECT_EQ(field->formSwitch()->layer()->cornerRadius, control.height() / 2);
        auto label = layout.frameOf(field->label());
        // Measured with far more width than the caption needs, this tells whether it has to wrap
        // on the screen at hand.
        auto natural = field->label()->sizeThatFits({10000, 10000}).width;  // on one line
        EXPECT_EQ(label.minX(), 0);
        EXPECT_LE(label.width(), width() / 2);
        // A caption that fits in half the row is free to stay on one line; a wider one must take
        // at least two.
        if (natural > width() / 2) {
            EXPECT_GE(label.height(), 2 * field->label()->font().lineHeight());
        }
        EXPECT_DOUBLE_EQ(label.midY(), control.midY());
        auto stack = layout.frameOf(field->stack());
        EXPECT_EQ(stack, UIKit::CGRect(0, 0, width(), std::max(label.height(), control.height())));
        EXPECT_EQ(layout.frameOf(field->border()), UIKit::CGRect(0, stack.maxY(), width(), 0.5));
        // The border adds 0.5 and the space below it 14. With a stack 40 high, the border runs
        // from 40 to 40.5 and the row ends at 54.5.
        EXPECT_EQ(layout.rowFrame().height(), stack.height() + 14.5);
    }
}

INSTANTIATE_PHONE_SCREENS(SwitchFormFieldGeometry);

}  // namespace
