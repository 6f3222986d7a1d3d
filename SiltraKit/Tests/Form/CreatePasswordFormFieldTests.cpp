/*
 * Checks a password field that rates its text while it is edited and shows the rating as a bar, a
 * colour and a message. The fixture puts a new field in a shown window for each test, since focus
 * and typing go through the responder chain. Edits are simulated as user actions, and after each
 * step the tests read the rating together with the views that display it. Errors share the
 * validation line with the length hint, so several checks look at colour as well as text. The
 * geometry test lays the field out on phone screens instead.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/Form/CreatePasswordFormField.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "testing/PhoneScreenTest.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using SiltraKit::CreatePasswordFormField;
using SiltraKit::PasswordStrength;
using Error = CreatePasswordFormField::ValidationError;
namespace Content = SiltraKit::SiltraAsset::Color::Content;
namespace UserActions = UIKit::UserActions;

// The window and the field are created with the fixture object, before SetUp joins them, and each
// test gets its own pair.
class CreatePasswordFormFieldTest : public ::testing::Test {
protected:
    void SetUp() override { window->addSubview(field); }
    // Ends any editing the test began, so that no field is torn down while it still has the focus.
    void TearDown() override { field->resignFirstResponder(); }

    // One strength must drive all four values at once. The expected progress, colour and message
    // come from the library's own functions, so this checks that the views agree with the rating
    // and not what those functions return.
    void expectShown(PasswordStrength strength) {
        EXPECT_EQ(field->passwordStrength(), strength);
        EXPECT_EQ(field->passwordStrengthProgress()->progress(), SiltraKit::progress(strength));
        EXPECT_EQ(field->passwordStrengthProgress()->tintColor(), SiltraKit::progressColor(strength));
        EXPECT_EQ(field->strengthLabel()->text(), SiltraKit::feedbackMessage(strength));
    }

    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<CreatePasswordFormField> field = CreatePasswordFormField::create({0, 0, 300, 120});
};

TEST_F(CreatePasswordFormFieldTest, startsWithTheHintAVeryWeakRatingAndAQuarterBar) {
    EXPECT_EQ(field->configuration().name, "createPasswordUnFocused");
    // The 9 is the minimum length put into the hint. It has to change together with the minimum
    // the field uses.
    EXPECT_EQ(field->validationLabel()->text(), SiltraKit::SiltraL10n::CreatePassword::minimumPasswordRequired(9));
    EXPECT_EQ(field->validationLabel()->textColor(), Content::secondary().color());
    expectShown(PasswordStrength::veryWeak);
    auto bar = field->passwordStrengthProgress();
    EXPECT_EQ(bar->progressViewStyle(), UIKit::UIProgressView::Style::bar);
    EXPECT_EQ(bar->backgroundColor(), Content::tertiary().color());
    // The size is asserted first because the next line indexes the list, and reading an empty one
    // would be undefined.
    ASSERT_EQ(bar->constraints().size(), 1u);
    EXPECT_EQ(bar->constraints()[0]->constant(), 2);
    auto stack = field->stackView();
    EXPECT_EQ(stack->arrangedSubviews(),
              (std::vector<std::shared_ptr<UIKit::UIView>>{field->label(), field->textFieldContainerView(), bar,
                                                           field->feedbackStack()}));
    // No space lets the bar touch the container's bottom edge, and 6 points separate it from the
    // feedback lines.
    EXPECT_EQ(stack->customSpacing(field->textFieldContainerView()), 0);
    EXPECT_EQ(stack->customSpacing(bar), 6);
}

TEST_F(CreatePasswordFormFieldTest, ratesTheTextAsItWillBeAfterEachEdit) {
    auto log = std::make_shared<Testing::RecordingTextFieldDelegate::Log>();
    auto screen = Testing::RecordingTextFieldDelegate::create("screen", log);
    PasswordStrength heardByScreen{};
    field->setTextFieldDelegate(screen);
    ASSERT_TRUE(UserActions::focus(field->textField()));
    EXPECT_EQ(field->configuration().name, "createPasswordFocused");
    // Eight characters rate strong, and a ninth lifts the rating to veryStrong.
    UserActions::type(field->textField(), "abcdefgh");
    expectShown(PasswordStrength::strong);
    // Refused by the screen, the ninth character is still rated: the rating comes first.
    screen->answers["shouldChange"] = false;
    UserActions::type(field->textField(), "i");
    heardByScreen = field->passwordStrength();
    EXPECT_EQ(heardByScreen, PasswordStrength::veryStrong);
    EXPECT_EQ(field->textFieldText(), "abcdefgh");
    // An empty optional withdraws the scripted refusal before the next edits.
    screen->answers["shouldChange"] = std::nullopt;
    // Selecting the eight characters changes no text, yet it brings the rating back from
    // veryStrong, which counted the refused ninth, to strong for the text that is really there.
    UserActions::select(field->textField(), {{0}, {8}});
    expectShown(PasswordStrength::strong);
    // A paste over a selection: two flags make two characters.
    UserActions::paste(field->textField(), "\U0001F1EF\U0001F1F5\U0001F1EB\U0001F1F7");
    expectShown(PasswordStrength::veryWeak);
}

TEST_F(CreatePasswordFormFieldTest, endingKeepsTheFocusedLookAndRatesTheFinalText) {
    ASSERT_TRUE(UserActions::focus(field->textField()));
    UserActions::type(field->textField(), "abcde");
    // The text is replaced in code, going from 5 typed characters to 11. The rating checked below
    // must therefore belong to the final text and not to the last keystroke.
    field->textField()->setText("abcdefghijk");
    field->resignFirstResponder();
    // A plain FormField returns to its standard look when editing ends; this one keeps the focused
    // look.
    EXPECT_EQ(field->configuration().name, "createPasswordFocused");
    expectShown(PasswordStrength::veryStrong);
}

TEST_F(CreatePasswordFormFieldTest, errorsLastUntilEditingBeginsAgain) {
    // The empty error hides the strength message. The too-short error that follows has to bring it
    // back as well as replace the text.
    field->showError(Error::empty);
    EXPECT_EQ(field->validationLabel()->text(), SiltraKit::SiltraL10n::CreateAccount::passwordError());
    EXPECT_EQ(field->validationLabel()->textColor(), Content::important().color());
    EXPECT_TRUE(field->strengthLabel()->isHidden());
    field->showError(Error::tooShort);
    EXPECT_EQ(field->validationLabel()->text(), CreatePasswordFormField::title(Error::tooShort));
    EXPECT_EQ(field->validationLabel()->textColor(), Content::important().color());
    EXPECT_FALSE(field->strengthLabel()->isHidden());
    // Shows the empty error again so that the start of editing has a text, a colour and a hidden
    // label to undo.
    field->showError(Error::empty);
    ASSERT_TRUE(field->becomeFirstResponder());
    // The line returns to the too-short wording in the secondary colour. As an error the same
    // wording is shown in the important colour, so only the colour tells hint from error.
    EXPECT_EQ(field->validationLabel()->textColor(), Content::secondary().color());
    EXPECT_EQ(field->validationLabel()->text(), CreatePasswordFormField::title(Error::tooShort));
    EXPECT_FALSE(field->strengthLabel()->isHidden());
}

using CreatePasswordFormFieldGeometry = Testing::PhoneScreenTest;

TEST_P(CreatePasswordFormFieldGeometry, aTwoPointBarUnderTheContainerSixAboveTheLines) {
    auto field = CreatePasswordFormField::create();
    field->setLabelText("Password");
    Testing::ScreenLayout layout(field, screen());
    auto container = layout.frameOf(field->textFieldContainerView());
    EXPECT_EQ(layout.frameOf(field->passwordStrengthProgress()), UIKit::CGRect(0, container.maxY(), width(), 2));
    auto lines = layout.frameOf(field->feedbackStack());
    // The feedback starts 8 points below the container: 2 for the bar and 6 of spacing.
    EXPECT_EQ(lines.minY(), container.maxY() + 2 + 6);
    EXPECT_EQ(lines.width(), width());
    EXPECT_EQ(layout.rowFrame().height(), lines.maxY());
    // The validation line leads, the strength line follows 8 points after it.
    auto validation = layout.frameOf(field->validationLabel());
    auto strength = layout.frameOf(field->strengthLabel());
    EXPECT_EQ(validation.minX(), 0);
    // The labels' widths depend on measured text, so a tiny rounding difference is allowed here
    // and at the trailing edge, where the strength line must end.
    EXPECT_NEAR(strength.minX(), validation.maxX() + 8, 1e-9);
    EXPECT_NEAR(strength.maxX(), width(), 1e-9);
}

INSTANTIATE_PHONE_SCREENS(CreatePasswordFormFieldGeometry);

}  // namespace
