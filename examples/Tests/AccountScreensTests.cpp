// The account screens as a user drives them, joined to the real sign-in session over the real transport
// against the loopback identity service.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "Platform/Foundation/URLSession/URLSessionConfiguration.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"
#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "Platform/UIKit/Text/TextLinkActions.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCell.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "TevoKit/Sources/Networking/Logging/HTTPLoggingConfig.hpp"
#include "TevoKit/Sources/SSO/OrvaneAuthentication.hpp"
#include "TevoKit/Sources/SSO/TokenBox.hpp"
#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"
#include "testing/AccountScreensHost.hpp"
#include "testing/IdentityService.hpp"
#include "testing/LogCapture.hpp"
#include "testing/PassThroughShield.hpp"
#include "testing/ViewSearch.hpp"

namespace {

using Screen = Testing::AccountScreensHost::Screen;
using TevoKit::OrvaneAuthentication;
using Variant = SiltraKit::SignInSupplementaryView::Variant;
namespace UserActions = UIKit::UserActions;
namespace SecondFactorTexts = SiltraKit::SiltraL10n::SecondFactor;

// Joins the screens, a session, a store and the service for one test; gtest builds a new fixture
// for each, so no account or token carries over. A test adds its account, acts through the shown
// view, then waits on the main queue for a screen or an error text. Checks made right after a tap,
// before any wait, see the screen while the request is still out.
class AccountScreens : public testing::Test {
protected:
    // Searches just the view shown now, so an identifier that several forms share, such as
    // usernameInput, means the current form's. Look it up again after a screen change. A miss is
    // recorded as a failure and returned as null; ASSERT_NE can't be used in a function that
    // returns a value.
    template <class T>
    std::shared_ptr<T> find(const char* identifier) const {
        auto found = Testing::findView<T>(host->shownView(), identifier);
        EXPECT_NE(found, nullptr) << identifier;
        return found;
    }
    std::shared_ptr<UIKit::UITextField> field(const char* identifier) const {
        return find<UIKit::UITextField>(identifier);
    }
    std::shared_ptr<UIKit::UIButton> button(const char* identifier) const { return find<UIKit::UIButton>(identifier); }
    // Taps the field and types into it.
    static void enter(const std::shared_ptr<UIKit::UITextField>& field, const std::string& text) {
        // A failed ASSERT leaves this helper alone, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(UserActions::focus(field));
        ASSERT_TRUE(UserActions::type(field, text));
    }
    // Taps the field at its end and deletes its text.
    static void clear(const std::shared_ptr<UIKit::UITextField>& field) {
        // The tap lands at the field's full width, which puts the caret behind the last character.
        // From anywhere else, deleting backwards would leave the text after the caret and the loop
        // would not end.
        ASSERT_TRUE(UserActions::focus(field, {field->bounds().width(), 0}));
        while (!field->text().value_or("").empty()) ASSERT_TRUE(UserActions::deleteBackward(field));
    }
    // Runs the main queue, where the session's answers arrive, until the predicate holds.
    static bool waitFor(const std::function<bool()>& predicate) { return Dispatch::MainQueue::runUntil(predicate, 10); }
    bool waitForScreen(Screen screen) const {
        return waitFor([&] { return host->screen() == screen; });
    }
    // Reads the store rather than the session, so it tells what was really kept; none means that
    // no token record is there.
    std::optional<std::string> storedUsername() const {
        auto box = store->item<TevoKit::TokenBox>();
        if (!box) return std::nullopt;
        return box->token.infotoken.value().username;
    }
    // None stands for a label without text, which lets a test wait for has_value(). The label must
    // be on the shown screen while a test polls this, since find records a failure whenever it is
    // missing.
    std::optional<std::string> errorText(const char* identifier) const {
        auto label = find<UIKit::UILabel>(identifier);
        return label ? label->text() : std::nullopt;
    }
    // The requests of that method and path that reached the service.
    std::size_t requestsTo(const std::string& method, const std::string& path) const {
        // The list is held in a local so that begin and end belong to the same one. Method and
        // path must match exactly.
        auto requests = service.requests();
        return std::count_if(requests.begin(), requests.end(), [&](const Testing::HTTPTestRequest& request) {
            return request.method == method && request.path == path;
        });
    }
    // Taps the submit button, does what a user might while the answer is out, and taps again: the button
    // stays disabled, so nothing goes out a second time.
    void submitTwice(const char* identifier, const std::function<void()>& whileWorking) {
        // The action passed in must not run the main queue: the session's answers arrive there,
        // and one of them could end the loading state that the checks after it expect.
        auto submit = find<SiltraKit::RoundedButton>(identifier);
        ASSERT_TRUE(UserActions::tap(submit));
        whileWorking();
        EXPECT_FALSE(submit->isEnabled()) << identifier;
        EXPECT_TRUE(submit->isLoading()) << identifier;
        EXPECT_FALSE(UserActions::tap(submit)) << identifier;
    }
    // The sentence of the strip under the forms.
    std::shared_ptr<UIKit::UITextView> stripText() const {
        // The strip's superview is the window, not the form, so find would not reach it; its
        // direct subviews are searched instead. The first text view wins, and null means there is
        // none.
        for (const auto& subview : host->strip()->subviews())
            if (auto text = std::dynamic_pointer_cast<UIKit::UITextView>(subview)) return text;
        return nullptr;
    }
    // Returns with the request still out; the caller waits for the screen its account leads to. An
    // account with these credentials must have been added before.
    void signInAsAda() {
        host->showSignIn();
        enter(field("usernameInput"), "ada");
        enter(field("passwordInput"), "correct horse");
        ASSERT_TRUE(UserActions::tap(button("signInButton")));
    }
    // Without factors the password alone signs in; with one, the same password leads to the
    // second-factor screen.
    void addAda(std::vector<Testing::IdentityFactor> factors = {}) {
        service.addAccount({.username = "ada",
                            .password = "correct horse",
                            .email = "ada@example.com",
                            .shopperId = "1001",
                            .factors = std::move(factors)});
    }

    // The resend lock-out and every other timed step of the screens run on it.
    Dispatch::ManualClock clock;
    // Members are built in this order and destroyed in reverse. The session needs the service's
    // address, the log and the store, and the host needs the session, so moving one of them up
    // would use a member that is not built yet.
    Testing::IdentityService service;
    Testing::LogCapture log{TevoKit::Logger::Level::info()};
    // Shared with the session, so a test can look at what the session has kept without asking it.
    std::shared_ptr<TevoKit::DataStore> store = TevoKit::MemoryDataStore::create();
    // The session's dates come from the real time, not from the manual clock: advancing that clock
    // for the resend lock-out does not change the date the session sees.
    std::shared_ptr<OrvaneAuthentication> session = OrvaneAuthentication::create({
        .http = TevoKit::URLSessionHTTP::create(
            Foundation::URLSession::create(Foundation::URLSessionConfiguration::default_())),
        .url = service.baseURL(),
        .dataStore = store,
        .logger = log.logger(),
        .loggingConfig = TevoKit::HTTPLoggingConfig({}, {}, TevoKit::LogModifier::private_()),
        .dateFactory = [] { return Foundation::Date::now(); },
        .refreshStrategy =
            TevoKit::TokenRefreshStrategy::interval(nullptr, 3600, TevoKit::TokenRefreshStrategy::Timestamp::iat),
        .globalBehaviours = TevoKit::APIBehavioursStrategy::appending({}),
        .shield = std::make_shared<Testing::PassThroughShield>(),
        .userAgent = "AccountScreensTests/1.0",
        .excluded2faMethods = {},
    });
    // The id app-1 becomes part of the create-account path, which the test that counts those
    // requests spells out.
    std::shared_ptr<Testing::AccountScreensHost> host = Testing::AccountScreensHost::create(session, "app-1");
};

// Goes through the form by keyboard: Return in the username moves the focus to the password, and
// Return there submits, so the button is never tapped.
TEST_F(AccountScreens, aPasswordSignInEndsSignedInWithTheTokenStored) {
    addAda();
    host->showSignIn();
    auto signIn = button("signInButton");
    EXPECT_FALSE(signIn->isEnabled());

    enter(field("usernameInput"), "ada");
    ASSERT_TRUE(UserActions::tapReturn(field("usernameInput")));
    EXPECT_TRUE(field("passwordInput")->isFirstResponder());
    // Typed without a tap on the field, so this works only because Return has already moved the
    // focus here.
    ASSERT_TRUE(UserActions::type(field("passwordInput"), "correct horse"));
    EXPECT_TRUE(signIn->isEnabled());
    // Return in the password submits while the button is enabled.
    ASSERT_TRUE(UserActions::tapReturn(field("passwordInput")));
    // No wait comes before this check, so the answer has not been handled yet: a disabled button
    // shows that Return did submit.
    EXPECT_FALSE(signIn->isEnabled());

    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(session->state().kind(), OrvaneAuthentication::State::Kind::signedIn);
    EXPECT_EQ(storedUsername(), "ada");
    // Signed in, the window is empty: the form and the strip under it have both been taken down.
    EXPECT_EQ(host->window()->subviews().size(), 0u);
}

// Covers a refusal and the recovery from it on the same form: the error appears, the button works
// again, nothing is stored, and the right password then signs in.
TEST_F(AccountScreens, aWrongPasswordShowsTheErrorAndLeavesTheButtonUsable) {
    addAda();
    host->showSignIn();
    enter(field("usernameInput"), "ada");
    ASSERT_TRUE(UserActions::focus(field("passwordInput")));
    // Pasted instead of typed, so the tap that follows also shows that pasted text enables the
    // button.
    ASSERT_TRUE(UserActions::paste(field("passwordInput"), "wrong horse"));
    ASSERT_TRUE(UserActions::tap(button("signInButton")));

    // The screen is signIn both before and after the refusal, so waiting for the screen would
    // return at once; the error text is what marks the answer.
    ASSERT_TRUE(waitFor([&] { return errorText("passwordError").has_value(); }));
    auto state = session->state();
    ASSERT_EQ(state.kind(), OrvaneAuthentication::State::Kind::signedOut);
    ASSERT_TRUE(state.error());
    EXPECT_EQ(errorText("passwordError"), "Invalid username or password");
    EXPECT_EQ(host->screen(), Screen::signIn);
    auto signIn = find<SiltraKit::RoundedButton>("signInButton");
    EXPECT_TRUE(signIn->isEnabled());
    EXPECT_FALSE(signIn->isLoading());
    EXPECT_FALSE(storedUsername());

    // Forgot the password: the host is told, nothing is opened.
    auto view = std::dynamic_pointer_cast<SiltraKit::SignInUsernamePasswordView>(host->shownView());
    // The link reaches the host as a value of SignInLink, and the empty list of opened URLs shows
    // that it was not followed as an address.
    ASSERT_TRUE(UserActions::tapLink(view->forgotCredentialsTextView(), "_forgotPassword_"));
    EXPECT_EQ(host->selectedLinks(), std::vector{SiltraKit::SignInLink::forgotPassword});
    EXPECT_TRUE(UIKit::UIApplication::shared()->openedURLs().empty());

    // Typing adds to what the field holds, so leftover text would spoil the second password.
    clear(field("passwordInput"));
    ASSERT_TRUE(UserActions::type(field("passwordInput"), "correct horse"));
    ASSERT_TRUE(UserActions::tap(signIn));
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(storedUsername(), "ada");
}

// One visit to the code screen takes a refused code, a resend with its lock-out and the right
// code; the session stays in its second-factor state until the last of them.
TEST_F(AccountScreens, aSecondFactorTakesAWrongCodeAResendAndThenTheRightCode) {
    // A fixed code makes sure that the 000000 entered below is a wrong one.
    service.setCode("739105");
    addAda({{.id = "12", .type = "p_sms", .name = "Phone", .displayName = "+44 *** 123", .isDefault = true}});
    host->showSignIn();
    enter(field("usernameInput"), "ada");
    enter(field("passwordInput"), "correct horse");
    ASSERT_TRUE(UserActions::tap(button("signInButton")));
    ASSERT_TRUE(waitForScreen(Screen::secondFactor));
    auto view = std::dynamic_pointer_cast<SiltraKit::SecondFactorView>(host->shownView());
    EXPECT_EQ(view->instructionLabel()->text(), SecondFactorTexts::Mobile::number("+44 *** 123"));

    auto verify = find<SiltraKit::RoundedButton>("verify");
    enter(field("input"), "000000");
    ASSERT_TRUE(UserActions::tap(verify));
    EXPECT_TRUE(verify->isLoading());
    ASSERT_TRUE(waitFor([&] { return errorText("errorLabel").has_value(); }));
    auto state = session->state();
    // A refused code does not end the sign-in: the state keeps its kind and carries the error, so
    // another code can be tried.
    ASSERT_EQ(state.kind(), OrvaneAuthentication::State::Kind::secondFactor);
    ASSERT_TRUE(state.error());
    EXPECT_EQ(errorText("errorLabel"), "Invalid code");
    // The refused code stays in the field, but verify waits for the next edit.
    EXPECT_FALSE(verify->isEnabled());
    EXPECT_FALSE(verify->isLoading());

    auto resend = button("resend");
    ASSERT_TRUE(UserActions::tap(resend));
    // The title changes with the tap itself, before the service has answered, so this needs no
    // wait.
    EXPECT_EQ(resend->title(UIKit::UIControl::State::normal), SecondFactorTexts::sent());
    ASSERT_TRUE(waitFor([&] { return service.resentFactors() == std::vector<std::string>{"12"}; }));
    EXPECT_FALSE(UserActions::tap(resend));
    // The two steps close in on the one-minute lock-out without real waiting: at 59.9 seconds the
    // button is still disabled, and at 60.1 it is enabled.
    clock.advance(59.9);
    EXPECT_FALSE(resend->isEnabled());
    clock.advance(0.2);
    EXPECT_TRUE(resend->isEnabled());
    EXPECT_EQ(resend->title(UIKit::UIControl::State::normal), SecondFactorTexts::resend());
    // Still one resend, so the tap made during the lock-out sent nothing.
    EXPECT_EQ(service.resentFactors().size(), 1u);

    clear(field("input"));
    // Emptying the field removes the old error. It also counts as the edit that verify was waiting
    // for, so the new code can be submitted.
    EXPECT_EQ(errorText("errorLabel"), std::nullopt);
    ASSERT_TRUE(UserActions::type(field("input"), "739105"));
    ASSERT_TRUE(UserActions::tap(verify));
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(storedUsername(), "ada");
}

// This account has to verify a contact before it gets a token. The chosen contact goes to the
// service as a challenge, and the code is then entered on the screen that second factors use.
TEST_F(AccountScreens, aContactChosenForVerificationTakesItsCodeOnTheSecondFactorScreen) {
    service.addAccount({.username = "ada",
                        .password = "correct horse",
                        .email = "ada@example.com",
                        .shopperId = "1001",
                        .contacts = {{"email", "a***@example.com"}, {"mobile_sms", "+44 *** 123"}},
                        .verificationRequired = true});
    host->showSignIn();
    enter(field("usernameInput"), "ada");
    enter(field("passwordInput"), "correct horse");
    ASSERT_TRUE(UserActions::tap(button("signInButton")));
    ASSERT_TRUE(waitForScreen(Screen::accountVerification));

    auto table = find<UIKit::UITableView>("verificationMethods");
    auto continueButton = button("continue");
    ASSERT_EQ(table->visibleCells().size(), 2u);
    // Fetches the cell anew for each check instead of holding on to one. The path is row first,
    // then section, so {1, 0} is the second row.
    auto cell = [&](std::size_t row) {
        return std::dynamic_pointer_cast<SiltraKit::VerificationMethodCell>(table->cellForRow({row, 0}));
    };
    // Rows follow the order of the account's contacts, so row 1 is the mobile_sms entry and row 0
    // the email.
    EXPECT_EQ(cell(1)->titleText(), SiltraKit::SiltraL10n::AccountVerification::mobileSMS());
    EXPECT_EQ(cell(1)->descriptionText(), "+44 *** 123");
    EXPECT_FALSE(continueButton->isEnabled());
    // Two rows are tapped in turn so that the second choice has to replace the first: the borders
    // then read 1 for row 0 and 2 for row 1.
    ASSERT_TRUE(UserActions::tapRow(table, {0, 0}));
    ASSERT_TRUE(UserActions::tapRow(table, {1, 0}));
    // The chosen card alone is highlighted.
    EXPECT_EQ(cell(0)->contentView()->layer()->borderWidth, 1);
    EXPECT_EQ(cell(1)->contentView()->layer()->borderWidth, 2);
    EXPECT_TRUE(continueButton->isEnabled());
    ASSERT_TRUE(UserActions::tap(continueButton));

    // Checked without a wait: the code screen appears with the tap, while the challenge is still
    // on its way. The wait further down confirms which contact it named.
    ASSERT_EQ(host->screen(), Screen::secondFactor);
    auto view = std::dynamic_pointer_cast<SiltraKit::SecondFactorView>(host->shownView());
    EXPECT_EQ(view->instructionLabel()->text(), SecondFactorTexts::Mobile::number("+44 *** 123"));
    ASSERT_TRUE(waitFor([&] { return service.challengedContacts() == std::vector<std::string>{"mobile_sms"}; }));

    // A refused code keeps the user on the code screen; a resend asks for a code to the same contact.
    enter(field("input"), "000000");
    ASSERT_TRUE(UserActions::tap(button("verify")));
    ASSERT_TRUE(waitFor([&] { return errorText("errorLabel").has_value(); }));
    EXPECT_EQ(errorText("errorLabel"), "Invalid code");
    EXPECT_EQ(host->screen(), Screen::secondFactor);
    ASSERT_TRUE(UserActions::tap(button("resend")));
    // A resend here is a second challenge, not a factor resend, so it shows up as another entry in
    // challengedContacts.
    ASSERT_TRUE(waitFor([&] { return service.challengedContacts().size() == 2; }));
    EXPECT_EQ(service.challengedContacts(), (std::vector<std::string>{"mobile_sms", "mobile_sms"}));

    clear(field("input"));
    ASSERT_TRUE(UserActions::type(field("input"), service.code()));
    ASSERT_TRUE(UserActions::tap(button("verify")));
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(storedUsername(), "ada");
}

// Follows a new account from a half-filled form through a refused username to a signed-in session,
// then signs out and in again to show that the service knows the account.
TEST_F(AccountScreens, anAccountIsCreatedAndSignedIn) {
    // Takes the name that the test types first: "ada" is too short for the screen, and adding "ms"
    // makes it "adams", which the screen accepts and the service refuses.
    service.addAccount({.username = "adams", .password = "secret", .email = "adams@example.com", .shopperId = "7"});
    host->showCreateAccount();
    auto create = find<SiltraKit::RoundedButton>("createAccountButton");
    EXPECT_FALSE(create->isEnabled());
    enter(field("emailInput"), "grace@example.com");
    ASSERT_TRUE(UserActions::tapReturn(field("emailInput")));
    ASSERT_TRUE(UserActions::type(field("usernameInput"), "ada"));
    ASSERT_TRUE(UserActions::tapReturn(field("usernameInput")));
    ASSERT_TRUE(UserActions::type(field("passwordInput"), "abcdefghi"));
    // Too short a username for the screen: it waits for two more letters.
    EXPECT_FALSE(create->isEnabled());
    // A tap at the field's end puts the caret after "ada".
    ASSERT_TRUE(UserActions::focus(field("usernameInput"), {field("usernameInput")->bounds().width(), 0}));
    ASSERT_TRUE(UserActions::type(field("usernameInput"), "ms"));
    EXPECT_TRUE(create->isEnabled());
    ASSERT_TRUE(UserActions::tap(create));
    EXPECT_TRUE(create->isLoading());

    // A taken username: the service's refusal under the username, the button usable again.
    ASSERT_TRUE(waitFor([&] { return !create->isLoading(); }));
    EXPECT_EQ(host->screen(), Screen::createAccount);
    EXPECT_EQ(errorText("usernameError"), "Username taken");
    EXPECT_TRUE(create->isEnabled());
    EXPECT_FALSE(storedUsername());

    clear(field("usernameInput"));
    ASSERT_TRUE(UserActions::type(field("usernameInput"), "grace"));
    ASSERT_TRUE(UserActions::tap(create));
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(storedUsername(), "grace");
    // The account is the service's now: its password signs in.
    session->signOut();
    // Signing out shows the sign-in form at once, so no wait is needed before the fields are used.
    ASSERT_EQ(host->screen(), Screen::signIn);
    enter(field("usernameInput"), "grace");
    enter(field("passwordInput"), "abcdefghi");
    ASSERT_TRUE(UserActions::tap(button("signInButton")));
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(storedUsername(), "grace");
}

// The strip's variant names the form it leads to, not the one it stands under: createAccount below
// the sign-in form and signIn below the other.
TEST_F(AccountScreens, theStripUnderEachFormLeadsToTheOther) {
    host->showSignIn();
    EXPECT_EQ(host->strip()->superview(), host->window());
    EXPECT_EQ(host->strip()->variant(), Variant::createAccount);
    // Each tap shows the other form, whose strip handler replaces the one that is running.
    ASSERT_TRUE(UserActions::tapLink(stripText(), "link"));
    EXPECT_EQ(host->screen(), Screen::createAccount);
    EXPECT_EQ(host->strip()->variant(), Variant::signIn);
    // stripText() is called again for each tap, so the link tapped belongs to the strip now shown.
    // Going back and forth shows that a handler set from within a running one works too.
    ASSERT_TRUE(UserActions::tapLink(stripText(), "link"));
    EXPECT_EQ(host->screen(), Screen::signIn);
    ASSERT_TRUE(UserActions::tapLink(stripText(), "link"));
    ASSERT_EQ(host->screen(), Screen::createAccount);
    EXPECT_TRUE(UIKit::UIApplication::shared()->openedURLs().empty());

    enter(field("emailInput"), "grace@example.com");
    enter(field("usernameInput"), "grace");
    enter(field("passwordInput"), "abcdefghi");
    ASSERT_TRUE(UserActions::tap(button("createAccountButton")));
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(storedUsername(), "grace");
    // The host still hands out its strip after the sign-in, but the strip is no longer in the
    // window.
    EXPECT_EQ(host->strip()->superview(), nullptr);
}

// An authenticator app makes its own codes, so the resend button is in the view but hidden, and a
// tap on it does nothing.
TEST_F(AccountScreens, anAuthenticatorAppFactorTakesTheAppsCodeWithNothingToResend) {
    addAda({{.id = "7", .type = "p_auth", .name = "Authenticator", .displayName = "Phone app", .isDefault = true}});
    signInAsAda();
    ASSERT_TRUE(waitForScreen(Screen::secondFactor));
    auto view = std::dynamic_pointer_cast<SiltraKit::SecondFactorView>(host->shownView());
    EXPECT_EQ(view->instructionLabel()->text(), SecondFactorTexts::Authenticator::app("Phone app"));
    EXPECT_TRUE(button("resend")->isHidden());
    EXPECT_FALSE(UserActions::tap(button("resend")));

    enter(field("input"), service.code());
    ASSERT_TRUE(UserActions::tap(button("verify")));
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(storedUsername(), "ada");
    EXPECT_TRUE(service.resentFactors().empty());
}

// The code screen opens before the challenge is answered, so a failed one has to be reported
// there, and resend is the way to try again.
TEST_F(AccountScreens, aCodeThatCouldNotBeSentIsShownAndAResendSendsIt) {
    service.addAccount({.username = "ada",
                        .password = "correct horse",
                        .email = "ada@example.com",
                        .shopperId = "1001",
                        .contacts = {{"email", "a***@example.com"}},
                        .verificationRequired = true});
    // Stands in for the answer to the first challenge. The test relies on the resend, which asks
    // for the same contact, getting the service's normal answer.
    service.script("POST", "/v1/api/my/tac/challenge", Testing::IdentityService::errorBody(-1, "Could not send code"));
    signInAsAda();
    ASSERT_TRUE(waitForScreen(Screen::accountVerification));
    ASSERT_TRUE(UserActions::tapRow(find<UIKit::UITableView>("verificationMethods"), {0, 0}));
    auto continueButton = button("continue");
    ASSERT_TRUE(UserActions::tap(continueButton));
    EXPECT_FALSE(UserActions::tap(continueButton));  // the screen has gone

    ASSERT_EQ(host->screen(), Screen::secondFactor);
    ASSERT_TRUE(waitFor([&] { return errorText("errorLabel").has_value(); }));
    EXPECT_EQ(errorText("errorLabel"), "Could not send code");
    // Screen and session differ here on purpose: the code screen is up, but the session still
    // waits for a contact to be verified.
    EXPECT_EQ(session->state().kind(), OrvaneAuthentication::State::Kind::verificationRequired);
    EXPECT_TRUE(service.challengedContacts().empty());

    ASSERT_TRUE(UserActions::tap(button("resend")));
    ASSERT_TRUE(waitFor([&] { return service.challengedContacts() == std::vector<std::string>{"email"}; }));
    enter(field("input"), service.code());
    ASSERT_TRUE(UserActions::tap(button("verify")));
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(storedUsername(), "ada");
}

// Unlike a refused code, an answer that can't be read ends the sign-in, and the user is back at
// the sign-in form with nothing stored.
TEST_F(AccountScreens, aSecondFactorFailureOtherThanARefusalSignsOut) {
    addAda({{.id = "12", .type = "p_sms", .name = "Phone", .displayName = "+44 *** 123", .isDefault = true}});
    signInAsAda();
    ASSERT_TRUE(waitForScreen(Screen::secondFactor));
    // Scripted only once the code screen is up: the password goes to this same path, and an
    // earlier script would have spoiled that request instead.
    service.script("POST", "/v1/api/token", Testing::IdentityService::garbage());
    enter(field("input"), service.code());
    ASSERT_TRUE(UserActions::tap(button("verify")));

    ASSERT_TRUE(waitForScreen(Screen::signIn));
    auto state = session->state();
    ASSERT_EQ(state.kind(), OrvaneAuthentication::State::Kind::signedOut);
    ASSERT_TRUE(state.error());
    // The code screen is gone, so the error appears under the password. The expected text comes
    // from the host's own wording of the session's error.
    EXPECT_EQ(errorText("passwordError"), Testing::AccountScreensHost::message(*state.error()));
    EXPECT_FALSE(storedUsername());
}

TEST_F(AccountScreens, aSignInIsSentOnceWhateverIsTypedWhileItIsOut) {
    addAda();
    host->showSignIn();
    enter(field("usernameInput"), "ada");
    enter(field("passwordInput"), "correct horse");
    // Deletes the last "e" of "horse" and types it again. The form is complete once more while the
    // request is out, so only the running request can be what keeps the button disabled.
    submitTwice("signInButton", [&] {
        ASSERT_TRUE(UserActions::deleteBackward(field("passwordInput")));
        ASSERT_TRUE(UserActions::type(field("passwordInput"), "e"));
    });
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(requestsTo("POST", "/v1/api/token"), 1u);
    EXPECT_EQ(storedUsername(), "ada");
}

TEST_F(AccountScreens, anAccountIsCreatedOnceWhateverIsTypedWhileTheRequestIsOut) {
    host->showCreateAccount();
    enter(field("emailInput"), "grace@example.com");
    enter(field("usernameInput"), "grace");
    enter(field("passwordInput"), "abcdefghi");
    // Puts the caret at the start and types "j", giving "jabcdefghi", then presses Return. The
    // password is still long enough, so this Return would send a second request if the form did
    // not hold it back.
    submitTwice("createAccountButton", [&] {
        auto password = field("passwordInput");
        ASSERT_TRUE(UserActions::focus(password));
        ASSERT_TRUE(UserActions::select(password, *password->textRange({0}, {0})));
        ASSERT_TRUE(UserActions::type(password, "j"));
        ASSERT_TRUE(UserActions::tapReturn(password));
    });
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    EXPECT_EQ(requestsTo("POST", "/v1/api/idp/native/app-1/user/create"), 1u);
    EXPECT_EQ(session->state().kind(), OrvaneAuthentication::State::Kind::signedIn);
    EXPECT_EQ(storedUsername(), "grace");
}

TEST_F(AccountScreens, aCodeIsVerifiedOnceWhateverIsTypedWhileItIsChecked) {
    addAda({{.id = "12", .type = "p_sms", .name = "Phone", .displayName = "+44 *** 123", .isDefault = true}});
    signInAsAda();
    ASSERT_TRUE(waitForScreen(Screen::secondFactor));
    enter(field("input"), service.code());
    // The code field is locked while its code is checked: it loses the focus, refuses typing and
    // taps, and keeps its text. The fields of the two forms above can still be edited at that
    // point.
    submitTwice("verify", [&] {
        auto input = field("input");
        EXPECT_FALSE(input->isFirstResponder());
        EXPECT_FALSE(UserActions::type(input, "1"));
        EXPECT_FALSE(UserActions::focus(input));
        EXPECT_EQ(input->text(), service.code());
    });
    ASSERT_TRUE(waitForScreen(Screen::signedIn));
    // The sign-in and the one code.
    EXPECT_EQ(requestsTo("POST", "/v1/api/token"), 2u);
    EXPECT_EQ(storedUsername(), "ada");
}

}  // namespace
