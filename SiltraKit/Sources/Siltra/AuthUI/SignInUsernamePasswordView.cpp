/*
 * Lays out the sign-in screen and carries input from two text fields to the host's delegate. Each
 * proposed edit is applied to a copy of the text, which sets the field's error line and, through
 * the view model, the button's state. The button and the password field's return key lead to the
 * same submission, which marks the screen as working until the completion or a reset. Tapped
 * phrases in the two sentences come back as link values and are turned into SignInLink cases for
 * the delegate. The views must be created before the state is first set.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordView.hpp"

#include <array>
#include <cassert>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/AccountScreenParts.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/LinkedSentence.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/VerticalStack.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"

namespace SiltraKit {

namespace Texts = SiltraL10n::SignIn;
using UIKit::NSLayoutConstraint;
using UIKit::UIControl;

namespace {

// The one table behind both conversions below, so a value written into a sentence maps back to the
// same case when tapped. A new case needs a row here, or its link value is empty.
constexpr std::array<std::pair<SignInLink, std::string_view>, 3> linkValues{{
    {SignInLink::forgotUsername, "_forgotUsername_"},
    {SignInLink::forgotPassword, "_forgotPassword_"},
    {SignInLink::termsAndConditions, "_termsAndConditions_"},
}};

}  // namespace

std::string_view rawValue(SignInLink link) {
    for (const auto& [candidate, value] : linkValues)
        if (candidate == link) return value;
    return {};
}

// Matches the whole value exactly, case included; anything else, such as an ordinary web address,
// gives none.
std::optional<SignInLink> signInLinkFromRawValue(std::string_view rawValue) {
    for (const auto& [link, value] : linkValues)
        if (value == rawValue) return link;
    return std::nullopt;
}

std::shared_ptr<SignInUsernamePasswordView> SignInUsernamePasswordView::create(UIKit::CGRect frame) {
    return finishCreating(new SignInUsernamePasswordView(frame));
}

std::shared_ptr<SignInUsernamePasswordView> SignInUsernamePasswordView::create(const Foundation::NSCoder& coder) {
    // A failing coder ends here, before the view is constructed.
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new SignInUsernamePasswordView(coder), coder);
}

SignInUsernamePasswordView::~SignInUsernamePasswordView() = default;

// Building waits until now because createViews registers shared pointers to this view as target
// and delegate, which its constructor could not supply.
void SignInUsernamePasswordView::didCreate() {
    UIView::didCreate();
    configure();
}

void SignInUsernamePasswordView::configure() {
    setBackgroundColor(SiltraAsset::Color::Background::base().color());
    // Must come before updateState, which uses the sign-in button.
    createViews();
    updateState(State::pending);
}

void SignInUsernamePasswordView::createViews() {
    signInLabel_ = AccountScreenParts::titleLabel(Texts::signIn());
    signInLabel_->setAccessibilityIdentifier("signInLabel");

    // createFieldStack creates the field and its error label and stores them through the
    // references passed, so the members may be used only after this call.
    auto usernameStack = createFieldStack(usernameFormField_, usernameErrorLabel_, Texts::usernameInstructions(),
                                          "usernameInput", "usernameError");
    // The key's label matches what textFieldShouldReturn does: next moves to the password, and
    // continue on the password field submits if the button is enabled.
    usernameFormField_->setTextFieldReturnKeyType(UIKit::UIReturnKeyType::next);
    auto passwordStack = createFieldStack(passwordFormField_, passwordErrorLabel_, Texts::passwordInstructions(),
                                          "passwordInput", "passwordError");
    AccountScreenParts::makeSecure(*passwordFormField_, UIKit::UITextContentType::password());
    passwordFormField_->setTextFieldReturnKeyType(UIKit::UIReturnKeyType::continue_);

    signInButton_ = AccountScreenParts::mainButton(Texts::signIn());
    signInButton_->addTarget(sharedAs<SignInUsernamePasswordView>(),
                             UIControl::action("didTapSignIn", &SignInUsernamePasswordView::didTapSignIn),
                             UIControl::Event::touchUpInside);
    signInButton_->setAccessibilityIdentifier("signInButton");

    // The same string is inserted into the sentence and searched for in it, so the link finds its
    // phrase whatever the language.
    const auto& terms = Texts::Legal::termsAndConditions();
    termsAndConditionsTextView_ = createLinkTextView(
        LinkedSentence::make(Texts::legal(terms), {{terms, std::string(rawValue(SignInLink::termsAndConditions))}}),
        45);
    termsAndConditionsTextView_->setAccessibilityIdentifier("terms");
    const auto& username = Texts::Forgot::username();
    // Two phrases share this sentence, each with its own link value, so one text view can report
    // either choice.
    const auto& password = Texts::Forgot::password();
    forgotCredentialsTextView_ =
        createLinkTextView(LinkedSentence::make(Texts::forgot(username, password),
                                                {{username, std::string(rawValue(SignInLink::forgotUsername))},
                                                 {password, std::string(rawValue(SignInLink::forgotPassword))}}),
                           18);
    forgotCredentialsTextView_->setBackgroundColor(SiltraAsset::Color::Background::base().color());

    auto stack = verticalStack({signInLabel_, usernameStack, passwordStack, signInButton_, termsAndConditionsTextView_,
                                forgotCredentialsTextView_});
    stack->setCustomSpacing(40, signInLabel_);
    stack->setCustomSpacing(20, usernameStack);
    stack->setCustomSpacing(28, passwordStack);
    stack->setCustomSpacing(24, signInButton_);
    addSubview(stack);
    const auto& safeArea = safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        stack->topAnchor().constraintEqualTo(safeArea->topAnchor(), 12),
        stack->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), 32),
        stack->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor(), -32),
        stack->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor(), -24),
    });
}

// Builds one labelled field with its error line. The field and label are output parameters, which
// lets the username and the password share this code while each fills its own members.
std::shared_ptr<UIKit::UIView> SignInUsernamePasswordView::createFieldStack(std::shared_ptr<FormField>& field,
                                                                            std::shared_ptr<UIKit::UILabel>& errorLabel,
                                                                            const std::string& labelText,
                                                                            const char* fieldIdentifier,
                                                                            const char* errorIdentifier) {
    field = FormField::create();
    AccountScreenParts::setUpField(*field, labelText, UIKit::UIKeyboardType::asciiCapable, fieldIdentifier);
    // Makes this view the delegate of both fields; textField and textFieldShouldReturn then tell
    // them apart with isTextField.
    field->textField()->setDelegate(sharedAs<SignInUsernamePasswordView>());
    errorLabel = AccountScreenParts::errorLabel(errorIdentifier);
    return AccountScreenParts::fieldStack(field, errorLabel);
}

std::shared_ptr<UIKit::UITextView> SignInUsernamePasswordView::createLinkTextView(
    const std::shared_ptr<Foundation::NSAttributedString>& text, UIKit::CGFloat minimumHeight) {
    auto view = UIKit::UITextView::create();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    LinkedSentence::show(*view, text);
    // UIKit lets links be tapped only while the text view is not editable.
    view->setEditable(false);
    // Without scrolling the text view reports its full text height to Auto Layout, so longer or
    // larger text grows past the minimum height below instead of being cut off.
    view->setScrollEnabled(false);
    view->setDelegate(sharedAs<SignInUsernamePasswordView>());
    view->heightAnchor().constraintGreaterThanOrEqualToConstant(minimumHeight)->setActive(true);
    return view;
}

// Only working is remembered in a member. The difference between pending and valid lives in the
// button's enabled flag, which textFieldShouldReturn reads back.
void SignInUsernamePasswordView::updateState(State state) {
    working_ = state == State::working;
    signInButton_->setEnabled(state == State::valid);
    signInButton_->setLoading(state == State::working);
}

void SignInUsernamePasswordView::didTapSignIn() {
    handleSignIn();
}

// Shared by the button and the return key. Both reach it only while the button is enabled, so the
// last check of the input stands behind each submission.
void SignInUsernamePasswordView::handleSignIn() {
    assert(delegate());
    // Goes before the delegate call: a completion run at once would otherwise be overwritten by
    // working.
    updateState(State::working);
    if (auto delegate = this->delegate()) {
        delegate->signInUsernamePasswordViewDidSubmit(*this, usernameFormField_->textFieldText().value_or(""),
                                                      passwordFormField_->textFieldText().value_or(""),
                                                      [view = weakAs<SignInUsernamePasswordView>()] {
                                                          // Holding the view weakly lets it go away while the
                                                          // host still keeps the completion, which then has no
                                                          // effect.
                                                          if (auto strong = view.lock())
                                                              strong->updateState(State::valid);
                                                      });
    }
}

void SignInUsernamePasswordView::reset() {
    // These three lines have the effect of updateState(State::pending). Clearing the flag lets the
    // next edit control the button again, even if a submission was out.
    working_ = false;
    signInButton_->setLoading(false);
    signInButton_->setEnabled(false);
    usernameFormField_->setTextFieldText(std::nullopt);
    passwordFormField_->setTextFieldText(std::nullopt);
}

std::optional<bool> SignInUsernamePasswordView::textField(UIKit::UITextField& textField, Foundation::NSRange range,
                                                          const std::string& replacementString) {
    // Informs the host and ignores its answer; the view model's rules decide below.
    if (auto host = textFieldDelegate()) host->textField(textField, range, replacementString);
    auto text = textField.text();
    // A field without text accepts the change with no new check, error line or delegate call.
    if (!text) return true;
    auto prospective = Base::replacingUTF16Range(*text, range.location, range.length, replacementString);
    // The pair as it will stand after the edit: the new text for the edited field, the current
    // text for the other. With username "ann" and an empty password, typing "x" in the password
    // field validates "ann" with "x".
    std::optional<std::string> username, password;
    bool allowed;
    if (usernameFormField_->isTextField(textField)) {
        username = prospective;
        password = passwordFormField_->textFieldText();
        allowed = viewModel_.allowUsernameInput(prospective);
        // The error appears when the edit would empty the field: deleting the "a" of a one-letter
        // name gives "" and sets it. Any other edit clears the line, and the delegate is told in
        // both cases, with no message when it is cleared.
        usernameErrorLabel_->setText(prospective.empty() ? std::optional(Texts::usernameError()) : std::nullopt);
        if (auto delegate = this->delegate())
            delegate->signInUsernamePasswordViewDidUpdateInlineError(*this, InlineError::usernameEmpty,
                                                                     usernameErrorLabel_->text());
    } else if (passwordFormField_->isTextField(textField)) {
        username = usernameFormField_->textFieldText();
        password = prospective;
        allowed = viewModel_.allowPasswordInput(prospective);
        passwordErrorLabel_->setText(prospective.empty() ? std::optional(Texts::passwordError()) : std::nullopt);
        if (auto delegate = this->delegate())
            delegate->signInUsernamePasswordViewDidUpdateInlineError(*this, InlineError::passwordEmpty,
                                                                     passwordErrorLabel_->text());
    } else {
        // Reached only by a field other than the two whose delegate this view sets in
        // createFieldStack.
        Base::fatalError("Unexpected textField, This should never happen");
    }
    // The fields stay editable while a submission is out, but it must not be sent twice.
    if (!working_) updateState(viewModel_.validate(username, password) ? State::valid : State::pending);
    // An edit that empties the field goes through whatever the view model answers, so the user can
    // always clear a field.
    return allowed || prospective.empty();
}

std::optional<bool> SignInUsernamePasswordView::textFieldShouldReturn(UIKit::UITextField& textField) {
    // A host that answers no stops everything below, including the submission; without a host the
    // answer is yes.
    auto answer = HostTextFieldForwarding::textFieldShouldReturn(textField).value_or(true);
    if (!answer) return false;
    if (usernameFormField_->isTextField(textField)) {
        passwordFormField_->textField()->becomeFirstResponder();
    } else if (passwordFormField_->isTextField(textField)) {
        // The enabled flag covers both conditions, valid input and no submission under way, so the
        // return key cannot submit when the button could not.
        if (signInButton_->isEnabled()) {
            passwordFormField_->resignFirstResponder();
            handleSignIn();
        } else {
            // With nothing to submit yet, the focus goes round to the username so that the user
            // can complete the input.
            usernameFormField_->textField()->becomeFirstResponder();
        }
    }
    return true;
}

std::optional<bool> SignInUsernamePasswordView::textViewShouldInteractWith(UIKit::UITextView&,
                                                                           const Foundation::URL& url,
                                                                           Foundation::NSRange) {
    // The link values set in createViews arrive here as the URL's text.
    auto link = signInLinkFromRawValue(url.absoluteString());
    // An unknown URL is left to the text view's own handling.
    if (!link) return true;
    if (auto delegate = this->delegate()) delegate->signInUsernamePasswordViewDidSelectLink(*this, *link);
    // Refuses the default action, as these values are names for the host to act on, not addresses
    // to open. This holds without a delegate too; the tap then does nothing.
    return false;
}

}  // namespace SiltraKit
