/*
 * Works the account creation form as a user would, by focusing, typing, pasting, pressing return
 * and tapping, and reads back the fields, error lines and button. Host is the delegate: it records
 * what was submitted and keeps the completion, so a test decides when the work ends. Placing the
 * view in a window disables the button, edits and caret moves set it from the entries, and a
 * submission keeps it loading until the completion or a reset. Errors appear when a field is left,
 * which tests bring about by entering another one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/CreateAccountUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Tests/AuthUI/ScreenTest.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"
#include "testing/ViewSearch.hpp"

namespace {

using SiltraKit::CreateAccountUsernamePasswordView;
using SiltraKit::CreatePasswordFormField;
namespace Texts = SiltraKit::SiltraL10n::CreateAccount;
namespace UserActions = UIKit::UserActions;

struct Host : SiltraKit::CreateAccountUsernamePasswordViewDelegate {
    void createAccountUsernamePasswordViewDidSubmit(CreateAccountUsernamePasswordView&, const std::string& email,
                                                    const std::string& username, const std::string& password,
                                                    std::function<void()> completion) override {
        submitted.push_back({email, username, password});
        // The completion is stored, not run, so the form stays in its loading state until a test
        // calls it.
        completions.push_back(std::move(completion));
    }
    std::vector<std::vector<std::string>> submitted;
    std::vector<std::function<void()>> completions;
};

class CreateAccountScreen : public SiltraKitTesting::ScreenTest<CreateAccountUsernamePasswordView, Host> {
protected:
    std::shared_ptr<UIKit::UITextField> email() { return find<UIKit::UITextField>("emailInput"); }
    std::shared_ptr<UIKit::UITextField> username() { return find<UIKit::UITextField>("usernameInput"); }
    std::shared_ptr<UIKit::UITextField> password() { return find<UIKit::UITextField>("passwordInput"); }
    std::shared_ptr<SiltraKit::RoundedButton> button() {
        return Testing::findView<SiltraKit::RoundedButton>(view, "createAccountButton");
    }
    // enter() adds text to what a field already holds, so the entries are valid only if the fields
    // start empty. The username and password are exactly at their minimum lengths, five and nine,
    // so deleting one character makes either invalid.
    void enterValidEntries() {
        enter(email(), "ann@ex.co");
        enter(username(), "alice");
        enter(password(), "abcdefghi");
    }
    std::optional<std::string> emailError() { return view->emailErrorLabel()->text(); }
    std::optional<std::string> usernameError() { return view->usernameErrorLabel()->text(); }
};

TEST(CreateAccountUsernamePasswordView, theButtonIsDisabledOnceTheViewIsPlaced) {
    auto view = CreateAccountUsernamePasswordView::create();
    // A new view starts with the button enabled; being added to the shown window is what disables
    // it.
    EXPECT_TRUE(view->createAccountButton()->isEnabled());
    auto window = Testing::shownWindow();
    window->addSubview(view);
    EXPECT_FALSE(view->createAccountButton()->isEnabled());
    EXPECT_FALSE(view->autoFillUsernameEnabled());
}

TEST_F(CreateAccountScreen, showsItsIdentifiedElements) {
    for (auto identifier : {"createAccountLabel", "emailInput", "emailError", "usernameInput", "usernameError",
                            "passwordInput", "toggle", "createAccountButton"})
        EXPECT_NE(Testing::findView(view, identifier), nullptr) << identifier;
    EXPECT_FALSE(Testing::findView(view, "toggle")->isHidden());
    EXPECT_TRUE(view->passwordFormField()->isSecureTextEntry());
    EXPECT_EQ(email()->keyboardType(), UIKit::UIKeyboardType::emailAddress);
    EXPECT_EQ(emailError(), std::nullopt);
}

TEST_F(CreateAccountScreen, blanksAreRefusedInTheEmailAndUsernameOnly) {
    enter(email(), "a");
    EXPECT_FALSE(UserActions::type(email(), " "));
    UserActions::type(email(), "b");
    EXPECT_EQ(email()->text(), "ab");
    // A paste containing a blank is refused whole, not stripped: "ab" does not become "abxy".
    UserActions::paste(email(), "x y");
    EXPECT_EQ(email()->text(), "ab");
    // UIKit reports a deletion as a change to empty text, which the view model's allowEmailInput()
    // refuses, so deleting must not depend on that answer alone. Two deletions take "ab" to empty.
    UserActions::deleteBackward(email());
    UserActions::deleteBackward(email());
    EXPECT_EQ(email()->text(), "");
    enter(username(), "al");
    EXPECT_FALSE(UserActions::type(username(), "\t"));
    EXPECT_EQ(username()->text(), "al");
    enter(password(), "a b");
    EXPECT_EQ(password()->text(), "a b");
}

TEST_F(CreateAccountScreen, theButtonFollowsEveryEditOfTheThreeEntries) {
    enter(email(), "ann@ex.co");
    enter(username(), "alice");
    // Eight characters, one too few. The ninth enables the button and deleting it disables the
    // button again, with no need to leave the field.
    enter(password(), "abcdefgh");
    EXPECT_FALSE(button()->isEnabled());
    UserActions::type(password(), "i");
    EXPECT_TRUE(button()->isEnabled());
    UserActions::deleteBackward(password());
    EXPECT_FALSE(button()->isEnabled());
}

TEST_F(CreateAccountScreen, leavingAFieldShowsWhatIsWrongAndEnteringItClearsTheLine) {
    struct Case {
        const char* identifier;
        std::string text;
        // A function rather than a stored text, because the label is read twice: after the field
        // is left and after it is entered again.
        std::function<std::optional<std::string>()> line;
        std::optional<std::string> expected;
    };
    for (const auto& c : std::vector<Case>{
             {"emailInput", "", [&] { return emailError(); }, Texts::EmailError::missing()},
             {"emailInput", "ann@ex", [&] { return emailError(); }, Texts::EmailError::invalid()},
             {"usernameInput", "", [&] { return usernameError(); }, Texts::UsernameError::missing()},
             {"usernameInput", "abcd", [&] { return usernameError(); }, Texts::UsernameError::invalidLength()},
         }) {
        // Empties the fields, since otherwise "ann@ex" or "abcd" would be added to text from an
        // earlier case.
        view->reset();
        enter(find<UIKit::UITextField>(c.identifier), c.text);
        enter(password(), "");  // leaves the field
        EXPECT_EQ(c.line(), c.expected) << c.identifier << " " << c.text;
        UserActions::focus(find<UIKit::UITextField>(c.identifier));
        EXPECT_EQ(c.line(), std::nullopt);
    }
}

TEST_F(CreateAccountScreen, leavingThePasswordShowsItsOwnError) {
    enter(password(), "");
    enter(email(), "");
    EXPECT_EQ(view->passwordFormField()->validationLabel()->text(),
              CreatePasswordFormField::title(CreatePasswordFormField::ValidationError::empty));
    // Eight characters are one short of a valid password, so leaving the field colours the label
    // as an error.
    enter(password(), "abcdefgh");
    enter(email(), "");
    EXPECT_EQ(view->passwordFormField()->validationLabel()->textColor(),
              SiltraKit::SiltraAsset::Color::Content::important().color());
}

TEST_F(CreateAccountScreen, aValidAddressFillsAnEmptyUsernameWhenAllowed) {
    enter(email(), "ann@ex.co");
    enter(username(), "");
    EXPECT_EQ(username()->text(), "");  // off by default

    view->setAutoFillUsernameEnabled(true);
    // Adds nothing to the address; entering the email field and then leaving it is what triggers
    // the fill.
    enter(email(), "");
    enter(password(), "abcdefghi");
    EXPECT_EQ(username()->text(), "ann@ex.co");
    EXPECT_EQ(username()->selectedTextRange(), username()->textRange({9}, {9}));
    EXPECT_TRUE(button()->isEnabled());  // the caret move is reported

    enter(username(), "x");
    enter(email(), "");
    enter(password(), "");
    EXPECT_EQ(username()->text(), "ann@ex.cox");
    // Reset empties the username but leaves filling switched on, so the empty result below is due
    // to the invalid address.
    view->reset();
    enter(email(), "ann@ex");
    enter(password(), "");
    EXPECT_EQ(username()->text(), "");
}

TEST_F(CreateAccountScreen, returnMovesThroughTheFieldsAndSubmitsWhenEnabled) {
    enter(email(), "ann@ex.co");
    EXPECT_TRUE(UserActions::tapReturn(email()));
    EXPECT_TRUE(username()->isFirstResponder());
    // Typed without focusing the field first, relying on return having moved there.
    UserActions::type(username(), "alice");
    EXPECT_TRUE(UserActions::tapReturn(username()));
    EXPECT_TRUE(password()->isFirstResponder());
    UserActions::type(password(), "abcdefgh");
    // With the button disabled, return on the last field gives up focus but submits nothing.
    EXPECT_TRUE(UserActions::tapReturn(password()));
    EXPECT_FALSE(password()->isFirstResponder());
    EXPECT_TRUE(host->submitted.empty());

    // Focuses the password again and adds the ninth character, so the next return submits.
    enter(password(), "i");
    EXPECT_TRUE(UserActions::tapReturn(password()));
    EXPECT_EQ(host->submitted, (std::vector<std::vector<std::string>>{{"ann@ex.co", "alice", "abcdefghi"}}));
    EXPECT_TRUE(button()->isLoading());
}

TEST_F(CreateAccountScreen, submittingWorksUntilTheCompletion) {
    enterValidEntries();
    ASSERT_TRUE(UserActions::tap(button()));
    EXPECT_EQ(host->submitted.front(), (std::vector<std::string>{"ann@ex.co", "alice", "abcdefghi"}));
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_TRUE(button()->isLoading());
    // Ends the work on the host's behalf; the button leaves loading and can be tapped again.
    host->completions.front()();
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_FALSE(button()->isLoading());
}

TEST_F(CreateAccountScreen, whileWorkingNoEditCaretMoveOrPlacementEnablesTheButton) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    // Each of these actions could otherwise recompute the button's state from valid entries, or
    // reset it on placement. During loading none of them may enable it or stop the loading
    // display.
    std::vector<Case> cases{
        {"typing", [this] { UserActions::type(password(), "j"); }},
        {"deleting", [this] { UserActions::deleteBackward(password()); }},
        {"caret move", [this] { UserActions::select(password(), *password()->textRange({0}, {0})); }},
        {"another field",
         [this] {
             UserActions::focus(username());
             UserActions::type(username(), "s");
         }},
        {"placed again",
         [this] {
             view->removeFromSuperview();
             window->addSubview(view);
         }},
    };
    for (const auto& c : cases) {
        view->reset();
        // Only the submissions are cleared, so the count of one holds per case. Completions pile
        // up across cases, which is why the latest is taken with back() below.
        host->submitted.clear();
        enterValidEntries();
        ASSERT_TRUE(UserActions::tap(button())) << c.name;
        // Gives the password the focus, so that typing, deleting and moving the caret act on it.
        UserActions::focus(password());
        c.act();
        EXPECT_FALSE(button()->isEnabled()) << c.name;
        EXPECT_TRUE(button()->isLoading()) << c.name;
        EXPECT_FALSE(UserActions::tap(button())) << c.name;
        // Some cases move the focus elsewhere, so it is put back before trying return, the second
        // way to submit.
        UserActions::focus(password());
        UserActions::tapReturn(password());
        EXPECT_EQ(host->submitted.size(), 1u) << c.name;

        host->completions.back()();
        EXPECT_TRUE(button()->isEnabled()) << c.name;
        EXPECT_FALSE(button()->isLoading()) << c.name;
    }
}

TEST_F(CreateAccountScreen, aResetEndsWorkingAndEditsFollowTheEntriesAgain) {
    enterValidEntries();
    ASSERT_TRUE(UserActions::tap(button()));
    // Ends loading without the completion ever being called.
    view->reset();
    EXPECT_FALSE(button()->isLoading());
    enterValidEntries();
    EXPECT_TRUE(button()->isEnabled());
}

TEST_F(CreateAccountScreen, resetEmptiesTheEntriesAndKeepsTheErrorLines) {
    enter(email(), "ann@ex");
    enterValidEntries();
    view->setAutoFillUsernameEnabled(true);
    // Set by hand after the entries, because entering the email field clears its error line; the
    // text still being there later shows that reset does not touch it.
    view->emailErrorLabel()->setText("kept");
    view->reset();
    EXPECT_EQ(email()->text(), "");
    EXPECT_EQ(username()->text(), "");
    EXPECT_EQ(password()->text(), "");
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(emailError(), "kept");
    EXPECT_TRUE(view->autoFillUsernameEnabled());
}

TEST_F(CreateAccountScreen, aNewPlacementDisablesTheButtonUntilTheNextCaretMove) {
    enterValidEntries();
    ASSERT_TRUE(button()->isEnabled());
    // The entries survive the move and remain valid, yet placement disables the button. It is
    // recomputed at the next change the form hears of, here a caret move to the start that alters
    // no text.
    view->removeFromSuperview();
    window->addSubview(view);
    EXPECT_FALSE(button()->isEnabled());
    UserActions::focus(password());
    UserActions::select(password(), *password()->textRange({0}, {0}));
    EXPECT_TRUE(button()->isEnabled());
}

TEST_F(CreateAccountScreen, aCompletionAfterTheViewIsGoneDoesNothing) {
    enterValidEntries();
    UserActions::tap(button());
    // The host and this copy both keep the completion alive, so the view expiring below proves
    // that the completion does not own it.
    auto completion = host->completions.front();
    view->removeFromSuperview();
    std::weak_ptr<CreateAccountUsernamePasswordView> released = view;
    view.reset();
    EXPECT_TRUE(released.expired());
    // Called once the view is destroyed, so it has to notice that and return without using the
    // view.
    completion();
}

using CreateAccountScreenDeathTest = CreateAccountScreen;

// A suite name ending in DeathTest makes GoogleTest run it before the ordinary suites.
TEST_F(CreateAccountScreenDeathTest, aForeignTextFieldOrASubmitWithoutDelegateStopsTheProcess) {
    auto foreign = UIKit::UITextField::create();
    foreign->setText("x");
    // The call runs in a child process, so the process it stops is not this one and the view can
    // be used further on.
    EXPECT_DEATH(view->textField(*foreign, {0, 0}, "a"), "Unexpected textField, This should never happen");
    enterValidEntries();
    view->setDelegate(nullptr);
    // Expects the process to stop in debug builds only. With NDEBUG defined the tap simply runs
    // here, and must return normally without a delegate.
    EXPECT_DEBUG_DEATH(UserActions::tap(button()), "");
}

}  // namespace
