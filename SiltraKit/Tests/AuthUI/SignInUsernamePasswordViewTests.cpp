/*
 * Drives the sign-in screen with simulated typing, pasting, return keys, taps and links, then
 * checks the fields, the button, the error lines and what the host was told. An edit updates the
 * error state and the button; a tap or a return with a valid pair passes the two texts to the host
 * and puts the button into its loading state. That state lasts until the host runs the completion
 * or the view is reset. The host double stores completions without running them, so a test chooses
 * the moment when a submission ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "Platform/UIKit/Text/TextLinkActions.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Tests/AuthUI/ScreenTest.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"

namespace {

using SiltraKit::InlineError;
using SiltraKit::SignInLink;
using SiltraKit::SignInUsernamePasswordView;
namespace Texts = SiltraKit::SiltraL10n::SignIn;
namespace UserActions = UIKit::UserActions;

// Records delegate calls in order, one list per kind, so that a test can compare whole histories
// and clear a list to look at a single step.
struct Host : SiltraKit::SignInUsernamePasswordViewDelegate {
    struct ErrorUpdate {
        InlineError error;
        std::optional<std::string> message;
        bool operator==(const ErrorUpdate&) const = default;
    };
    void signInUsernamePasswordViewDidSubmit(SignInUsernamePasswordView&, const std::string& username,
                                             const std::string& password, std::function<void()> completion) override {
        submitted.push_back({username, password});
        // Kept instead of called: running it here would end the loading state before a test could
        // look at it.
        completions.push_back(std::move(completion));
    }
    void signInUsernamePasswordViewDidSelectLink(SignInUsernamePasswordView&, SignInLink link) override {
        links.push_back(link);
    }
    void signInUsernamePasswordViewDidUpdateInlineError(SignInUsernamePasswordView&, InlineError error,
                                                        const std::optional<std::string>& message) override {
        errors.push_back({error, message});
    }
    std::vector<std::pair<std::string, std::string>> submitted;
    std::vector<std::function<void()>> completions;
    std::vector<SignInLink> links;
    std::vector<ErrorUpdate> errors;
};

class SignInScreen : public SiltraKitTesting::ScreenTest<SignInUsernamePasswordView, Host> {
protected:
    std::shared_ptr<UIKit::UITextField> username() { return find<UIKit::UITextField>("usernameInput"); }
    std::shared_ptr<UIKit::UITextField> password() { return find<UIKit::UITextField>("passwordInput"); }
    std::shared_ptr<SiltraKit::RoundedButton> button() { return find<SiltraKit::RoundedButton>("signInButton"); }
    // The count belongs to the shared application and not to one test, so compare it with a value
    // taken beforehand instead of with zero.
    std::size_t opened() const { return UIKit::UIApplication::shared()->openedURLs().size(); }
};

TEST(SignInLink, rawValuesMapBothWays) {
    for (auto link : {SignInLink::forgotUsername, SignInLink::forgotPassword, SignInLink::termsAndConditions})
        EXPECT_EQ(SiltraKit::signInLinkFromRawValue(SiltraKit::rawValue(link)), link);
    EXPECT_EQ(SiltraKit::rawValue(SignInLink::termsAndConditions), "_termsAndConditions_");
    // Matching is case-sensitive: the capital F makes this an unknown raw value, which gives no
    // link instead of a nearest match.
    EXPECT_EQ(SiltraKit::signInLinkFromRawValue("_ForgotUsername_"), std::nullopt);
}

TEST_F(SignInScreen, startsWithEmptyFieldsADisabledButtonAndTheSentences) {
    for (auto identifier : {"signInLabel", "usernameInput", "usernameError", "passwordInput", "toggle", "passwordError",
                            "signInButton", "terms"})
        find(identifier);
    // This text view carries no accessibility identifier, so it is reached through the view's
    // accessor and is missing from the list above.
    EXPECT_EQ(view->forgotCredentialsTextView()->accessibilityIdentifier(), std::nullopt);
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_FALSE(button()->isLoading());
    EXPECT_EQ(view->usernameErrorLabel()->text(), std::nullopt);
    EXPECT_FALSE(find("toggle")->isHidden());
    EXPECT_TRUE(view->passwordFormField()->isSecureTextEntry());
    EXPECT_FALSE(view->usernameFormField()->isSecureTextEntry());
    EXPECT_EQ(view->termsAndConditionsTextView()->text(), Texts::legal(Texts::Legal::termsAndConditions()));
    EXPECT_EQ(view->forgotCredentialsTextView()->text(),
              Texts::forgot(Texts::Forgot::username(), Texts::Forgot::password()));
}

TEST_F(SignInScreen, aValidPairEnablesTheButtonAndAnEmptiedPasswordShowsItsError) {
    enter(username(), "bob");
    EXPECT_FALSE(button()->isEnabled());
    // One update per typed letter: "b", "bo" and "bob" each report a null message. The first two
    // are too short to submit, yet no error is shown, because the username error concerns
    // emptiness and not length.
    EXPECT_EQ(host->errors, std::vector<Host::ErrorUpdate>(3, {InlineError::usernameEmpty, std::nullopt}));
    enter(password(), "x");
    EXPECT_TRUE(button()->isEnabled());
    // Removing the single letter leaves an empty password, which is what brings up the error text.
    // The untouched password field earlier in the test showed no such error to the host.
    UserActions::deleteBackward(password());
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(view->passwordErrorLabel()->text(), Texts::passwordError());
    EXPECT_EQ(host->errors.back(), (Host::ErrorUpdate{InlineError::passwordEmpty, Texts::passwordError()}));
}

TEST_F(SignInScreen, usernamesAreCountedInCharacters) {
    enter(password(), "x");
    enter(username(), "bo");
    EXPECT_FALSE(button()->isEnabled());
    // The letter and its combining accent are two code points but one character, so the username
    // goes from two characters to the required three.
    UserActions::type(username(), "e\u0301");
    EXPECT_TRUE(button()->isEnabled());
}

TEST_F(SignInScreen, aRefusedBlankKeepsTheTextButDisablesTheButton) {
    enter(password(), "x");
    enter(username(), "bob");
    ASSERT_TRUE(button()->isEnabled());
    // Drops the updates caused by typing "bob", so the comparison below sees what the refused
    // space alone reports.
    host->errors.clear();
    UserActions::type(username(), " ");
    EXPECT_EQ(username()->text(), "bob");
    // After a refusal the button does not mirror the visible text: "bob" would be valid, but the
    // button stays off until the next accepted edit, here the letter that makes "bobb".
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(host->errors, (std::vector<Host::ErrorUpdate>{{InlineError::usernameEmpty, std::nullopt}}));
    UserActions::type(username(), "b");
    EXPECT_TRUE(button()->isEnabled());
}

TEST_F(SignInScreen, aPastedTabIsRefusedInTheUsernameOnly) {
    // Entering an empty text types nothing but moves the focus, so the paste arrives in a focused,
    // still empty field.
    enter(username(), "");
    // A paste is judged as a whole: one tab refuses all of "a\tb", and the letters around it are
    // not kept. The line feed below passes, in line with the model's idea of a blank.
    UserActions::paste(username(), "a\tb");
    EXPECT_EQ(username()->text(), "");
    UserActions::paste(username(), "a\nb");
    EXPECT_EQ(username()->text(), "a\nb");
    enter(password(), "");
    UserActions::paste(password(), "a\tb");
    EXPECT_EQ(password()->text(), "a\tb");
}

// Return in the username moves to the password. Return in the password depends on the button:
// while it is disabled the focus goes back to the username, and with a valid pair the form is
// submitted and both fields give up the focus.
TEST_F(SignInScreen, returnMovesOnOrSubmits) {
    enter(username(), "bob");
    EXPECT_TRUE(UserActions::tapReturn(username()));
    EXPECT_TRUE(password()->isFirstResponder());
    EXPECT_TRUE(UserActions::tapReturn(password()));  // disabled: back to the username
    EXPECT_TRUE(username()->isFirstResponder());

    enter(password(), "x");
    EXPECT_TRUE(UserActions::tapReturn(password()));
    EXPECT_FALSE(password()->isFirstResponder());
    EXPECT_FALSE(username()->isFirstResponder());
    EXPECT_TRUE(button()->isLoading());
    EXPECT_EQ(host->submitted, (std::vector<std::pair<std::string, std::string>>{{"bob", "x"}}));
}

TEST_F(SignInScreen, aHostAnsweringNoToReturnStopsTheMoves) {
    auto fields = std::make_shared<SiltraKitTesting::RefusingTextFieldDelegate>();
    view->setTextFieldDelegate(fields);
    enter(username(), "bob");
    // Asked once for each letter of "bob". The view's own rule decides whether text is accepted,
    // so all three letters arrive.
    EXPECT_EQ(fields->asked, 3);  // heard, its refusal ignored
    EXPECT_EQ(username()->text(), "bob");
    // For the return key the host's answer does count: a refusal stops the move to the password
    // and the focus stays where it is.
    EXPECT_FALSE(UserActions::tapReturn(username()));
    EXPECT_TRUE(username()->isFirstResponder());
}

TEST_F(SignInScreen, theHostsTextFieldDelegateHearsEveryCallAndAnswersTheQuestions) {
    auto log = std::make_shared<Testing::RecordingTextFieldDelegate::Log>();
    auto recorder = Testing::RecordingTextFieldDelegate::create("host", log);
    view->setTextFieldDelegate(recorder);
    recorder->answers["shouldBegin"] = false;
    EXPECT_FALSE(UserActions::focus(username()));
    // Withdraws the forced answer, so the field can begin editing in the next step.
    recorder->answers["shouldBegin"] = std::nullopt;
    enter(username(), "b");
    recorder->answers["shouldClear"] = false;
    EXPECT_FALSE(UserActions::tapClear(username()));
    UserActions::focus(password());
    // The first entry is the refused focus, which goes no further. Typing "b" is reported as a
    // change at location 0 with length 0. When the focus moves, the password is asked whether it
    // may begin before the username is asked whether it may end, and the username's end comes
    // before the password's begin.
    EXPECT_EQ(*log, (Testing::RecordingTextFieldDelegate::Log{
                        "host.shouldBegin", "host.shouldBegin", "host.didBegin", "host.didChangeSelection",
                        "host.shouldChange 0+0 b", "host.didChangeSelection", "host.shouldClear", "host.shouldBegin",
                        "host.shouldEnd", "host.didEnd reason", "host.didBegin", "host.didChangeSelection"}));
    EXPECT_EQ(username()->text(), "b");
}

TEST_F(SignInScreen, submittingWorksUntilTheCompletionWhateverTheFieldsHold) {
    enter(username(), "bob");
    enter(password(), "x");
    ASSERT_TRUE(UserActions::tap(button()));
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_TRUE(button()->isLoading());
    // A tap leaves the focus in the password, unlike the return key, which takes it away from both
    // fields.
    EXPECT_TRUE(password()->isFirstResponder());
    EXPECT_EQ(host->submitted.size(), 1u);
    // Resetting in the middle of a submission empties the fields and stops the loading state but
    // leaves the focus alone. The stored completion stays callable.
    view->reset();
    EXPECT_EQ(username()->text(), "");
    EXPECT_EQ(password()->text(), "");
    EXPECT_FALSE(button()->isLoading());
    EXPECT_TRUE(password()->isFirstResponder());
    // The late completion switches the button on without validating: both fields are empty at this
    // point.
    host->completions.front()();
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_FALSE(button()->isLoading());
}

// Every edit in the table leaves a pair that would be valid, so it is the running submission alone
// that keeps the button off.
TEST_F(SignInScreen, whileWorkingNoEditEnablesTheButtonSoNothingIsSentTwice) {
    struct Case {
        const char* name;
        std::function<void()> edit;
    };
    std::vector<Case> cases{
        {"typing in the password", [this] { UserActions::type(password(), "y"); }},
        {"deleting in the password", [this] { UserActions::deleteBackward(password()); }},
        {"pasting into the username",
         [this] {
             UserActions::focus(username());
             UserActions::paste(username(), "by");
         }},
        {"return in the password", [this] { UserActions::tapReturn(password()); }},
    };
    for (const auto& c : cases) {
        view->reset();
        host->submitted.clear();
        enter(username(), "bob");
        // Two letters are needed: after one is deleted, "x" is still a valid password. With a
        // single letter the button would be off for the wrong reason.
        enter(password(), "xx");
        ASSERT_TRUE(UserActions::tap(button())) << c.name;
        c.edit();
        EXPECT_FALSE(button()->isEnabled()) << c.name;
        EXPECT_TRUE(button()->isLoading()) << c.name;
        EXPECT_FALSE(UserActions::tap(button())) << c.name;
        // The return key is a second way to submit, so it is tried as well as the tap before the
        // submissions are counted.
        UserActions::tapReturn(password());
        EXPECT_EQ(host->submitted.size(), 1u) << c.name;

        // The completion ends it; edits follow validation again.
        host->completions.back()();
        EXPECT_TRUE(button()->isEnabled()) << c.name;
        // The paste case and the return key both move the focus to the username, so it is brought
        // back before typing.
        UserActions::focus(password());
        UserActions::type(password(), "z");
        EXPECT_TRUE(button()->isEnabled()) << c.name;
    }
}

TEST_F(SignInScreen, aResetEndsWorkingAndEditsFollowValidationAgain) {
    enter(username(), "bob");
    enter(password(), "x");
    ASSERT_TRUE(UserActions::tap(button()));
    // Ends the submission without its completion ever being run; the next valid pair must then
    // enable the button by the normal route.
    view->reset();
    enter(username(), "ann");
    enter(password(), "y");
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_FALSE(button()->isLoading());
}

TEST_F(SignInScreen, resetKeepsTheErrorLines) {
    enter(password(), "x");
    UserActions::deleteBackward(password());
    // Cleared after the error has appeared, so any update sent by the reset itself would be seen.
    // Resetting empties the fields without the error handling that an edit triggers.
    host->errors.clear();
    view->reset();
    EXPECT_EQ(view->passwordErrorLabel()->text(), Texts::passwordError());
    EXPECT_TRUE(host->errors.empty());
    EXPECT_FALSE(button()->isEnabled());
}

TEST_F(SignInScreen, linkedPhrasesReachTheHostAndOpenNothing) {
    auto before = opened();
    EXPECT_TRUE(UserActions::tapLink(view->termsAndConditionsTextView(), "_termsAndConditions_"));
    EXPECT_TRUE(UserActions::tapLink(view->forgotCredentialsTextView(), "_forgotUsername_"));
    EXPECT_TRUE(UserActions::tapLink(view->forgotCredentialsTextView(), "_forgotPassword_"));
    EXPECT_EQ(host->links,
              (std::vector{SignInLink::termsAndConditions, SignInLink::forgotUsername, SignInLink::forgotPassword}));
    // Without a delegate the link has nobody to go to, and it still must not be opened as a URL.
    view->setDelegate(nullptr);
    UserActions::tapLink(view->forgotCredentialsTextView(), "_forgotPassword_");
    EXPECT_EQ(opened(), before);
    // A URL that is none of the form's own links gets the answer true, which leaves it to the text
    // view's default handling.
    EXPECT_EQ(view->textViewShouldInteractWith(*view->termsAndConditionsTextView(),
                                               *Foundation::URL::create("https://example.com"), {0, 1}),
              true);
}

TEST_F(SignInScreen, aCompletionAfterTheViewIsGoneDoesNothing) {
    enter(username(), "bob");
    enter(password(), "x");
    UserActions::tap(button());
    auto completion = host->completions.front();
    view->removeFromSuperview();
    std::weak_ptr<SignInUsernamePasswordView> released = view;
    // This is the smart pointer's reset, which drops the fixture's reference; it is not the view's
    // own reset, which empties the fields.
    view.reset();
    // The host and the local copy still hold the completion here, so the view can be gone only if
    // the completion does not own it. A strong capture would fail this line.
    EXPECT_TRUE(released.expired());
    completion();
}

using SignInScreenDeathTest = SignInScreen;

// GoogleTest runs suites whose names end in DeathTest before the others. The first dying statement
// runs in a child process, so the view in this process stays usable for the steps after it.
TEST_F(SignInScreenDeathTest, aForeignTextFieldOrASubmitWithoutDelegateStopsTheProcess) {
    auto foreign = UIKit::UITextField::create();
    foreign->setText("x");
    EXPECT_DEATH(view->textField(*foreign, {0, 0}, "a"), "Unexpected textField, This should never happen");
    enter(username(), "bob");
    enter(password(), "x");
    view->setDelegate(nullptr);
    // Death is expected in debug builds only; where NDEBUG is defined the tap runs normally in
    // this process.
    EXPECT_DEBUG_DEATH(UserActions::tap(button()), "");
}

}  // namespace
