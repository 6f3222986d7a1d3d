// The account screens as a host shows them, driven by the user's taps and typing.
#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/OptionSelect/OptionSelectViewModel.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetViewController.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/AccountVerificationView.hpp"
#include "SiltraKit/Sources/Siltra/Form/CreatePasswordFormField.hpp"
#include "examples/Gallery/Scene.hpp"
#include "testing/ViewSearch.hpp"

namespace Gallery {

namespace {

namespace UserActions = UIKit::UserActions;
using SiltraKit::FormField;
using SiltraKit::SecondFactorView;

// What the user types, and what the host answers.
constexpr const char* username = "ada";
// These texts end up in the rendered scenes, so changing one changes each picture that shows it.
constexpr const char* password = "correct horse";
constexpr const char* email = "ada@example.com";
constexpr const char* phone = "+44 *** 123";
constexpr const char* code = "739105";
constexpr const char* refusedCode = "The code is not valid";

// Taps the field and types into it.
void enter(const FormField& field, const std::string& text) {
    // The field must have the focus before text is typed into it.
    UserActions::focus(field.textField());
    UserActions::type(field.textField(), text);
}

// Taps the field and leaves it again, empty or with the text typed.
void enterAndLeave(const FormField& field, const std::string& text = {}) {
    UserActions::focus(field.textField());
    if (!text.empty()) UserActions::type(field.textField(), text);
    // Giving up the focus ends the editing, which is the moment the create-account scenes rely on
    // to show a field's error.
    field.textField()->resignFirstResponder();
}

// Types into the field and deletes it all again: the screen shows the field's error line.
void typeAndDelete(const FormField& field) {
    // One letter is enough: the field has to have held text and lost it, which differs from a
    // field never touched.
    enter(field, "a");
    UserActions::deleteBackward(field.textField());
}

// Fills both fields in the order a user would. The view is returned so that a scene can go on from
// here, for instance by tapping the button.
std::shared_ptr<SiltraKit::SignInUsernamePasswordView> filledSignIn(Stage& stage) {
    auto view = stage.showSignIn();
    enter(*view->usernameFormField(), username);
    enter(*view->passwordFormField(), password);
    // Leaves the last field, so the scene shows a filled form with no field being edited.
    view->passwordFormField()->textField()->resignFirstResponder();
    return view;
}

std::shared_ptr<SiltraKit::CreateAccountUsernamePasswordView> filledCreateAccount(Stage& stage) {
    auto view = stage.showCreateAccount();
    enter(*view->emailFormField(), email);
    // A longer name than the shared one: the error scenes use the four letters of "adal" as too
    // short, and "ada" has only three.
    enter(*view->usernameFormField(), "ada.lovelace");
    enterAndLeave(*view->passwordFormField(), password);
    return view;
}

// Unlike the two helpers above, this one leaves the focus in the code field.
std::shared_ptr<SecondFactorView> filledSecondFactor(Stage& stage) {
    auto view = stage.showSecondFactor(SecondFactorView::SMS{phone});
    enter(*view->verifyCodeFormField(), code);
    return view;
}

// Each scene is a name and a function that brings a stage to the state to be shown. A scene opens
// its own screen and does not build on the one before it, so scenes can be reordered or run alone.
std::vector<Scene> signInScenes() {
    return {
        {"sign-in-empty", [](Stage& stage) { stage.showSignIn(); }},
        {"sign-in-filled", [](Stage& stage) { filledSignIn(stage); }},
        {"sign-in-username-error", [](Stage& stage) { typeAndDelete(*stage.showSignIn()->usernameFormField()); }},
        {"sign-in-password-error",
         [](Stage& stage) {
             // The username is filled in first, so that the password's error is the only one on
             // the screen.
             auto view = stage.showSignIn();
             enter(*view->usernameFormField(), username);
             typeAndDelete(*view->passwordFormField());
         }},
        {"sign-in-working", [](Stage& stage) { UserActions::tap(filledSignIn(stage)->signInButton()); }},
    };
}

using CreateAccountView = SiltraKit::CreateAccountUsernamePasswordView;
// This accessor and the next two are plain functions so that createAccountError() can take the
// field to use as a function pointer. The reference they return is good only while the view lives.
const FormField& emailField(const CreateAccountView& view) {
    return *view.emailFormField();
}
const FormField& usernameField(const CreateAccountView& view) {
    return *view.usernameFormField();
}
const FormField& passwordField(const CreateAccountView& view) {
    return *view.passwordFormField();
}

// A create-account form with one field left as the user left it: its error line shows.
Scene createAccountError(std::string name, const FormField& (*field)(const CreateAccountView&), std::string text) {
    // The function pointer and the text are captured by value, because the scene runs long after
    // this call has returned. The view from showCreateAccount() is held until the end of the whole
    // expression, so the field reference stays valid while the user's actions are played.
    return {std::move(name), [field, text](Stage& stage) { enterAndLeave(field(*stage.showCreateAccount()), text); }};
}

// Each error scene touches a single field and leaves the others alone, so one error line shows at
// a time. An empty text means the field was entered and left; the too-short ones have four
// characters for the username and eight for the password.
std::vector<Scene> createAccountScenes() {
    return {
        {"create-account-empty", [](Stage& stage) { stage.showCreateAccount(); }},
        {"create-account-filled", [](Stage& stage) { filledCreateAccount(stage); }},
        createAccountError("create-account-email-missing", emailField, ""),
        createAccountError("create-account-email-invalid", emailField, "ada@"),
        createAccountError("create-account-username-missing", usernameField, ""),
        createAccountError("create-account-username-too-short", usernameField, "adal"),
        createAccountError("create-account-password-missing", passwordField, ""),
        createAccountError("create-account-password-too-short", passwordField, "12345678"),
        {"create-account-working",
         [](Stage& stage) { UserActions::tap(filledCreateAccount(stage)->createAccountButton()); }},
    };
}

// Covers the three ways a code can reach the user, then the course of one attempt by text message:
// filled, sent, refused, and asked for again.
std::vector<Scene> secondFactorScenes() {
    return {
        {"second-factor-empty", [](Stage& stage) { stage.showSecondFactor(SecondFactorView::SMS{phone}); }},
        {"second-factor-email", [](Stage& stage) { stage.showSecondFactor(SecondFactorView::Email{email}); }},
        {"second-factor-authenticator-app",
         [](Stage& stage) { stage.showSecondFactor(SecondFactorView::AuthenticatorApp{"Authenticator"}); }},
        {"second-factor-filled", [](Stage& stage) { filledSecondFactor(stage); }},
        {"second-factor-working",
         [](Stage& stage) {
             // The button is looked up in the view tree by the name "verify", so renaming it there
             // breaks this scene.
             UserActions::tap(Testing::findView<UIKit::UIButton>(filledSecondFactor(stage), "verify"));
         }},
        {"second-factor-error",
         [](Stage& stage) {
             auto view = filledSecondFactor(stage);
             // The tap comes before the error, as it would with a real host: the view is first put
             // to work and then told of the refusal.
             UserActions::tap(Testing::findView<UIKit::UIButton>(view, "verify"));
             view->updateError(refusedCode);
         }},
        {"second-factor-resend-locked",
         [](Stage& stage) {
             auto view = stage.showSecondFactor(SecondFactorView::SMS{phone});
             UserActions::tap(Testing::findView<UIKit::UIButton>(view, "resend"));
             // Moves the stage's clock to half of the lock-out instead of waiting, so the scene
             // always shows the same point of the countdown, with the button still locked.
             stage.clock().advance(SecondFactorView::resendLockOut / 2);
         }},
    };
}

std::shared_ptr<SiltraKit::AccountVerificationView> shownVerification(Stage& stage) {
    auto view = SiltraKit::AccountVerificationView::create();
    // Loads the contacts before the view goes on stage. Their order matters to chooseMobile(),
    // which picks by position.
    view->load({{"email", email}, {"mobile_sms", phone}, {"work_sms", "+44 *** 456"}});
    stage.show(view);
    return view;
}

void chooseMobile(const SiltraKit::AccountVerificationView& view) {
    // The path counts from zero and has to match the list loaded in shownVerification(), where the
    // mobile number is the second contact. Adding a contact before it would make this choose
    // another one.
    UserActions::tapRow(view.verificationMethodsTableView(), {1, 0});
}

std::vector<Scene> accountVerificationScenes() {
    return {
        {"account-verification-empty", [](Stage& stage) { shownVerification(stage); }},
        {"account-verification-chosen", [](Stage& stage) { chooseMobile(*shownVerification(stage)); }},
        {"account-verification-working",
         [](Stage& stage) {
             auto view = shownVerification(stage);
             // A contact is chosen first, since continuing is about the chosen one.
             chooseMobile(*view);
             UserActions::tap(view->continueButton());
         }},
    };
}

// The bottom sheet over the sign-in screen, with a title, a sentence, a choice of options and two buttons.
void presentSheet(Stage& stage) {
    using SiltraKit::ActionSheetItem;
    using SiltraKit::ActionSheetItemLabelConfiguration;
    // The scene keeps its own root controller because the sheet has to be presented from a
    // controller that is already in the window.
    auto root = UIKit::UIViewController::create();
    stage.window()->setRootViewController(root);
    stage.showSignIn();
    std::vector<std::shared_ptr<SiltraKit::OptionSelectViewModel>> options;
    // The last argument is true only while the list is still empty, so "Text message" is created
    // with true and the other two with false.
    for (const char* option : {"Text message", "E-mail", "Phone call"})
        options.push_back(SiltraKit::OptionSelectViewModel::create(
            option, [] {}, options.empty()));
    auto sheet = SiltraKit::ActionSheetViewController::create(
        {
            ActionSheetItem::label("Send the code", ActionSheetItemLabelConfiguration::title()),
            ActionSheetItem::label("Choose how the code reaches you.", ActionSheetItemLabelConfiguration::body()),
            ActionSheetItem::optionSelect(std::move(options)),
            ActionSheetItem::button("Send", SiltraKit::ButtonConfiguration::primary(), {}, std::nullopt, [] {}),
            ActionSheetItem::button("Cancel", SiltraKit::ButtonConfiguration::secondary(), {}, std::nullopt, [] {}),
        },
        10);
    // UIKit asks a transitioning delegate for the presentation only with the custom style, so this
    // line and the next belong together. The sheet acts as its own delegate.
    sheet->setModalPresentationStyle(UIKit::UIModalPresentationStyle::custom);
    sheet->setTransitioningDelegate(sheet);
    root->present(sheet, true);
    // The presentation is animated; moving the clock on by its full duration leaves the sheet at
    // rest in its final place instead of at the start of its slide.
    stage.clock().advance(UIKit::UIViewController::transitionDuration());
}

}  // namespace

// Joins the groups in the order in which a user meets the screens, with the sheet last.
std::vector<Scene> accountScreenScenes() {
    std::vector<Scene> scenes;
    for (auto part : {signInScenes(), createAccountScenes(), secondFactorScenes(), accountVerificationScenes()})
        scenes.insert(scenes.end(), part.begin(), part.end());
    // presentSheet already takes a stage and returns nothing, so it serves as the scene's function
    // without a lambda.
    scenes.push_back({"action-sheet", presentSheet});
    return scenes;
}

}  // namespace Gallery
