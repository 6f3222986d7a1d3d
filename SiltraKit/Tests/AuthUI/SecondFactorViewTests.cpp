/*
 * Drives the second-factor screen through simulated taps and typing, and checks when its verify
 * and resend buttons are usable. The Host records each submitted code together with its completion
 * and leaves the completion uncalled, so a test can hold the screen in its verifying state and end
 * it when it chooses. A manual clock stands in for real time in the resend lock-out. Besides the
 * plain flow, the tests cover errors, a host's own text-field delegate, and a completion that
 * arrives after the view is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SecondFactorView.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Tests/AuthUI/ScreenTest.hpp"

namespace {

using SiltraKit::SecondFactorView;
namespace Texts = SiltraKit::SiltraL10n::SecondFactor;
namespace UserActions = UIKit::UserActions;

// Entries at the same index of codes and completions belong to one submission, and the length of
// codes shows how often the view has submitted.
struct Host : SiltraKit::SecondFactorViewDelegate {
    void secondFactorViewDidSubmitCode(SecondFactorView&, const std::string& code,
                                       std::function<void()> completion) override {
        codes.push_back(code);
        // Kept and not run: the screen stays locked until a test calls it.
        completions.push_back(std::move(completion));
    }
    void secondFactorViewDidRequestResend(SecondFactorView&) override { ++resends; }
    std::vector<std::string> codes;
    std::vector<std::function<void()>> completions;
    int resends = 0;
};

class SecondFactorScreen : public SiltraKitTesting::ScreenTest<SecondFactorView, Host> {
protected:
    std::shared_ptr<UIKit::UITextField> input() { return find<UIKit::UITextField>("input"); }
    std::shared_ptr<SiltraKit::RoundedButton> verify() { return find<SiltraKit::RoundedButton>("verify"); }
    std::shared_ptr<UIKit::UIButton> resend() { return find<UIKit::UIButton>("resend"); }
    std::shared_ptr<UIKit::UILabel> errorLine() { return find<UIKit::UILabel>("errorLabel"); }
    // A failed assertion ends only this helper, not the test that called it, so the test's own
    // expectations still run.
    void typeCode(const std::string& code) {
        ASSERT_TRUE(UserActions::focus(input()));
        ASSERT_TRUE(UserActions::type(input(), code));
    }

    // Time moves only when a test advances it, so the sixty seconds of the lock-out pass without
    // waiting.
    Dispatch::ManualClock clock;
};

TEST_F(SecondFactorScreen, startsPendingWithTheMobileInstructionAndResendShown) {
    EXPECT_EQ(view->instructionLabel()->text(), Texts::Mobile::default_());
    EXPECT_FALSE(resend()->isHidden());
    EXPECT_TRUE(resend()->isEnabled());
    EXPECT_EQ(resend()->title(UIKit::UIControl::State::normal), Texts::resend());
    EXPECT_EQ(errorLine()->text(), std::nullopt);
    EXPECT_FALSE(verify()->isEnabled());
    auto toggle = find("toggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isHidden());
    EXPECT_TRUE(view->verifyCodeFormField()->isSecureTextEntry());
    EXPECT_EQ(input()->keyboardType(), UIKit::UIKeyboardType::numberPad);
}

// One view goes through all the types in turn, so each change must also undo the one before:
// resend, hidden for the authenticator app, has to reappear for SMS.
TEST_F(SecondFactorScreen, theInstructionAndResendFollowTheAuthenticationType) {
    struct Case {
        SecondFactorView::AuthenticationType type;
        std::string instruction;
        bool resendHidden;
    };
    // An empty number or address is not the same as none: SMS with an empty string still uses the
    // text with a number, and only SMS without a value falls back to the default.
    for (const auto& [type, instruction, hidden] : std::vector<Case>{
             {SecondFactorView::AuthenticatorApp{"Auth"}, Texts::Authenticator::app("Auth"), true},
             {SecondFactorView::SMS{"+44 7700"}, Texts::Mobile::number("+44 7700"), false},
             {SecondFactorView::SMS{""}, Texts::Mobile::number(""), false},
             {SecondFactorView::SMS{}, Texts::Mobile::default_(), false},
             {SecondFactorView::Email{"a@b"}, Texts::Email::email("a@b"), false},
             {SecondFactorView::Email{}, Texts::Email::default_(), false},
         }) {
        view->setAuthenticationType(type);
        EXPECT_EQ(view->instructionLabel()->text(), instruction);
        EXPECT_EQ(resend()->isHidden(), hidden) << instruction;
    }
}

TEST_F(SecondFactorScreen, verifyIsEnabledForSixDigitsOnly) {
    typeCode("12345");
    EXPECT_FALSE(verify()->isEnabled());
    UserActions::type(input(), "6");
    EXPECT_TRUE(verify()->isEnabled());
    // The seventh digit is accepted into the field and merely disables the button; deleting it
    // makes the code complete again.
    UserActions::type(input(), "7");
    EXPECT_EQ(input()->text(), "1234567");
    EXPECT_FALSE(verify()->isEnabled());
    UserActions::deleteBackward(input());
    EXPECT_TRUE(verify()->isEnabled());
    // Leaves "12345", so that the letter brings the text back to six characters and only its kind
    // can be the reason for the refusal.
    UserActions::deleteBackward(input());
    UserActions::type(input(), "a");
    EXPECT_EQ(input()->text(), "12345a");
    EXPECT_FALSE(verify()->isEnabled());
}

TEST_F(SecondFactorScreen, digitsOfOtherScriptsMakeACompleteCode) {
    typeCode("\u0661\u0662\u0663\uFF14\uFF15\uFF16");
    EXPECT_TRUE(verify()->isEnabled());
}

TEST_F(SecondFactorScreen, verifyingLocksTheScreenUntilTheCompletion) {
    typeCode("123456");
    ASSERT_TRUE(UserActions::tap(verify()));
    EXPECT_EQ(host->codes, std::vector<std::string>{"123456"});
    EXPECT_FALSE(verify()->isEnabled());
    EXPECT_TRUE(verify()->isLoading());
    EXPECT_FALSE(resend()->isEnabled());
    EXPECT_FALSE(input()->isFirstResponder());
    // Besides giving up the focus, the field must refuse to take it back while the code is being
    // verified.
    EXPECT_FALSE(UserActions::focus(input()));

    // The code is still complete, so the end of verifying enables the button again without another
    // edit.
    host->completions.front()();
    EXPECT_TRUE(verify()->isEnabled());
    EXPECT_FALSE(verify()->isLoading());
    EXPECT_TRUE(resend()->isEnabled());
    EXPECT_TRUE(UserActions::focus(input()));
}

// A host delegate that keeps the field editing.
struct KeepsEditing : UIKit::UITextFieldDelegate {
    std::optional<bool> textFieldShouldEndEditing(UIKit::UITextField&) override { return false; }
};

// Three kinds of edit are tried twice. Normally verifying ends the editing, which alone would stop
// an edit; with a host that keeps the field editing, the field stays first responder and the view
// itself has to refuse.
TEST_F(SecondFactorScreen, whileVerifyingNothingTypedReachesTheCodeOrSendsItTwice) {
    struct Case {
        const char* name;
        std::function<bool()> edit;
    };
    std::vector<Case> cases{
        {"typing", [this] { return UserActions::type(input(), "7"); }},
        {"deleting", [this] { return UserActions::deleteBackward(input()); }},
        {"pasting", [this] { return UserActions::paste(input(), "654321"); }},
    };
    auto keepsEditing = std::make_shared<KeepsEditing>();
    for (bool hostKeepsEditing : {false, true}) {
        for (const auto& c : cases) {
            auto name = std::string(c.name) + (hostKeepsEditing ? ", host keeps the field editing" : "");
            view->setTextFieldDelegate(nullptr);
            host->completions.clear();
            host->codes.clear();
            UserActions::focus(input(), {input()->bounds().width(), 0});  // the caret after the code
            // Deletes until nothing is left, which deleteBackward reports by returning false. The
            // caret must be at the end, or the text after it would remain.
            while (UserActions::deleteBackward(input())) {
            }
            typeCode("123456");
            // Set before the tap, because it is the tap that tries to end the editing.
            if (hostKeepsEditing) view->setTextFieldDelegate(keepsEditing);
            ASSERT_TRUE(UserActions::tap(verify())) << name;
            EXPECT_EQ(input()->isFirstResponder(), hostKeepsEditing) << name;
            EXPECT_FALSE(c.edit()) << name;
            EXPECT_EQ(input()->text(), "123456") << name;
            EXPECT_FALSE(verify()->isEnabled()) << name;
            EXPECT_TRUE(verify()->isLoading()) << name;
            EXPECT_FALSE(UserActions::tap(verify())) << name;
            EXPECT_EQ(host->codes, std::vector<std::string>{"123456"}) << name;
            view->setTextFieldDelegate(nullptr);
            // Ends the verifying state, without which the next round could neither focus the field
            // nor clear it.
            host->completions.front()();
        }
    }
}

// After an error the button waits for an edit, so the same refused code cannot be sent again by
// just tapping.
TEST_F(SecondFactorScreen, anErrorReturnsToPendingAlthoughTheCodeIsComplete) {
    typeCode("123456");
    UserActions::tap(verify());
    view->updateError("Wrong code");
    EXPECT_EQ(errorLine()->text(), "Wrong code");
    EXPECT_FALSE(verify()->isEnabled());
    EXPECT_FALSE(verify()->isLoading());
    EXPECT_TRUE(resend()->isEnabled());

    UserActions::focus(input(), {input()->bounds().width(), 0});
    UserActions::deleteBackward(input());
    EXPECT_EQ(errorLine()->text(), std::nullopt);  // every edit clears it
    UserActions::type(input(), "6");
    EXPECT_TRUE(verify()->isEnabled());
    // Passing no error clears the line but also returns the screen to pending, so the button is
    // disabled although six digits are present.
    view->updateError(std::nullopt);
    EXPECT_EQ(errorLine()->text(), std::nullopt);
    EXPECT_FALSE(verify()->isEnabled());
}

// The completion looks at the code afresh, so when it follows the error it enables the button that
// the error had disabled.
TEST_F(SecondFactorScreen, theLastOfCompletionAndErrorDecides) {
    typeCode("123456");
    UserActions::tap(verify());
    view->updateError("Wrong code");
    host->completions.front()();
    EXPECT_TRUE(verify()->isEnabled());
}

TEST_F(SecondFactorScreen, resendLocksItselfForSixtySeconds) {
    ASSERT_TRUE(UserActions::tap(resend()));
    EXPECT_EQ(host->resends, 1);
    EXPECT_FALSE(resend()->isEnabled());
    EXPECT_EQ(resend()->title(UIKit::UIControl::State::normal), Texts::sent());
    EXPECT_FALSE(UserActions::tap(resend()));
    // The two steps stop at 59.9 and 60.1 seconds, on either side of the limit, so the test does
    // not depend on what happens at exactly sixty.
    clock.advance(59.9);
    EXPECT_FALSE(resend()->isEnabled());
    clock.advance(0.2);
    EXPECT_TRUE(resend()->isEnabled());
    EXPECT_EQ(resend()->title(UIKit::UIControl::State::normal), Texts::resend());
    EXPECT_EQ(host->resends, 1);
}

// Resend has two separate reasons to be disabled, the lock-out and the verifying, and becomes
// usable only when both are over.
TEST_F(SecondFactorScreen, theLockOutEndingWhileVerifyingKeepsResendDisabled) {
    UserActions::tap(resend());
    typeCode("123456");
    UserActions::tap(verify());
    clock.advance(60);
    EXPECT_FALSE(resend()->isEnabled());
    host->completions.front()();
    EXPECT_TRUE(resend()->isEnabled());
}

// An edit refreshes the screen, and the refresh sets resend by the authentication type again. The
// override is therefore lost both ways: hidden becomes shown for the mobile default, and shown
// becomes hidden for the authenticator app.
TEST_F(SecondFactorScreen, allowResendLastsUntilTheNextRefresh) {
    view->allowResend(false);
    EXPECT_TRUE(resend()->isHidden());
    typeCode("1");
    EXPECT_FALSE(resend()->isHidden());

    view->setAuthenticationType(SecondFactorView::AuthenticatorApp{"Auth"});
    view->allowResend(true);
    EXPECT_FALSE(resend()->isHidden());
    UserActions::type(input(), "2");
    EXPECT_TRUE(resend()->isHidden());
}

TEST_F(SecondFactorScreen, theHostsTextFieldDelegateHearsButCannotRefuse) {
    auto refusing = std::make_shared<SiltraKitTesting::RefusingTextFieldDelegate>();
    view->setTextFieldDelegate(refusing);
    typeCode("123456");
    // One question for each of the six characters typed; every answer was a refusal, yet the whole
    // code is in the field.
    EXPECT_EQ(refusing->asked, 6);
    EXPECT_EQ(input()->text(), "123456");
    EXPECT_TRUE(verify()->isEnabled());
    // The return key does nothing of its own: the host's answer is the view's.
    EXPECT_FALSE(UserActions::tapReturn(input()));
    refusing->returns = true;
    EXPECT_TRUE(UserActions::tapReturn(input()));
    // Even with a complete code, the return key neither submits nor ends the editing.
    EXPECT_TRUE(host->codes.empty());
    EXPECT_TRUE(input()->isFirstResponder());
    view->setTextFieldDelegate(nullptr);
    // Without a host delegate the answer is true.
    EXPECT_TRUE(UserActions::tapReturn(input()));
}

TEST_F(SecondFactorScreen, aCompletionAfterTheViewIsGoneDoesNothing) {
    typeCode("123456");
    UserActions::tap(verify());
    auto completion = host->completions.front();
    // The window holds the view too, so it must let go before resetting the fixture's pointer can
    // release it.
    view->removeFromSuperview();
    std::weak_ptr<SecondFactorView> released = view;
    view.reset();
    // The host and this test still hold the completion here, so the view's release shows that the
    // completion does not own it.
    EXPECT_TRUE(released.expired());
    // Has no expectation of its own: the test passes if the call returns normally with the view
    // gone.
    completion();
}

using SecondFactorScreenDeathTest = SecondFactorScreen;

// GoogleTest runs suites whose names end in DeathTest before the others, which is why the fixture
// has an alias.
TEST_F(SecondFactorScreenDeathTest, verifyOrResendWithoutADelegateIsAProgrammingError) {
    view->setDelegate(nullptr);
    // In a debug build the tap runs in a child process that must die, so this process is left
    // unchanged. With NDEBUG the tap runs here and need not die.
    EXPECT_DEBUG_DEATH(UserActions::tap(resend()), "");
    typeCode("123456");
    EXPECT_DEBUG_DEATH(UserActions::tap(verify()), "");
}

}  // namespace
