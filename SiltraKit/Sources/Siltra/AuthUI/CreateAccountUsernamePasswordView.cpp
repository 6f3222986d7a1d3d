/*
 * Lays out the sign-up form and acts as the delegate of its three text fields, which is where its
 * control flow starts. Edits are first filtered against the view model's allow rules; each
 * selection change then validates all three fields together and sets the button, while leaving a
 * field shows the error for that field alone. Submitting, by the button or by Return in the
 * password field, switches to working and hands the texts to the host's delegate with a completion
 * that leads back to valid. The working flag keeps the field callbacks from enabling the button in
 * between.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/CreateAccountUsernamePasswordView.hpp"

#include <cassert>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/AccountScreenParts.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/VerticalStack.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"

namespace SiltraKit {

namespace Texts = SiltraL10n::CreateAccount;
using UIKit::NSLayoutConstraint;
using UIKit::UIControl;

std::shared_ptr<CreateAccountUsernamePasswordView> CreateAccountUsernamePasswordView::create(UIKit::CGRect frame) {
    return finishCreating(new CreateAccountUsernamePasswordView(frame));
}

std::shared_ptr<CreateAccountUsernamePasswordView> CreateAccountUsernamePasswordView::create(
    const Foundation::NSCoder& coder) {
    // Tested first, so no view is constructed from a coder that cannot decode.
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new CreateAccountUsernamePasswordView(coder), coder);
}

CreateAccountUsernamePasswordView::CreateAccountUsernamePasswordView(UIKit::CGRect frame) : UIView(frame) {
    makeViews();
}

CreateAccountUsernamePasswordView::CreateAccountUsernamePasswordView(const Foundation::NSCoder& coder) : UIView(coder) {
    makeViews();
}

// The views exist before the view is set up, as its stored fields do.
void CreateAccountUsernamePasswordView::makeViews() {
    createAccountLabel_ = AccountScreenParts::titleLabel(Texts::createAccount());
    createAccountLabel_->setAccessibilityIdentifier("createAccountLabel");
    emailFormField_ = FormField::create();
    emailErrorLabel_ = AccountScreenParts::errorLabel("emailError");
    usernameFormField_ = FormField::create();
    usernameErrorLabel_ = AccountScreenParts::errorLabel("usernameError");
    passwordFormField_ = CreatePasswordFormField::create();
    createAccountButton_ = AccountScreenParts::mainButton(Texts::createAccount());
    createAccountButton_->setAccessibilityIdentifier("createAccountButton");

    AccountScreenParts::setUpField(*emailFormField_, Texts::emailInstructions(), UIKit::UIKeyboardType::emailAddress,
                                   "emailInput");
    // The return keys mirror textFieldShouldReturn: the first two fields pass the focus on, the
    // password field ends the form. Change both together.
    emailFormField_->setTextFieldReturnKeyType(UIKit::UIReturnKeyType::next);
    AccountScreenParts::setUpField(*usernameFormField_, Texts::usernameInstructions(),
                                   UIKit::UIKeyboardType::asciiCapable, "usernameInput");
    usernameFormField_->setTextFieldReturnKeyType(UIKit::UIReturnKeyType::next);
    AccountScreenParts::setUpField(*passwordFormField_, Texts::passwordInstructions(),
                                   UIKit::UIKeyboardType::asciiCapable, "passwordInput");
    passwordFormField_->setTextFieldReturnKeyType(UIKit::UIReturnKeyType::continue_);
    AccountScreenParts::makeSecure(*passwordFormField_, UIKit::UITextContentType::password());
}

CreateAccountUsernamePasswordView::~CreateAccountUsernamePasswordView() = default;

void CreateAccountUsernamePasswordView::didCreate() {
    UIView::didCreate();
    // Registered here and not in makeViews, which runs inside the constructor, when no shared
    // owner exists for sharedAs to return.
    createAccountButton_->addTarget(
        sharedAs<CreateAccountUsernamePasswordView>(),
        UIControl::action("submitCreateAccount", &CreateAccountUsernamePasswordView::submitCreateAccount),
        UIControl::Event::touchUpInside);
    configure();
}

void CreateAccountUsernamePasswordView::configure() {
    setBackgroundColor(UIKit::UIColor::systemBackground());
    auto self = sharedAs<CreateAccountUsernamePasswordView>();
    // One delegate serves all three fields, so the callbacks below tell them apart with
    // isTextField.
    usernameFormField_->textField()->setDelegate(self);
    passwordFormField_->textField()->setDelegate(self);
    emailFormField_->textField()->setDelegate(self);
    createViews();
}

void CreateAccountUsernamePasswordView::createViews() {
    auto emailStack = AccountScreenParts::fieldStack(emailFormField_, emailErrorLabel_);
    auto usernameStack = AccountScreenParts::fieldStack(usernameFormField_, usernameErrorLabel_);
    auto passwordStack = verticalStack({passwordFormField_});
    passwordStack->setSpacing(5);
    // The empty view at the end is there to take up spare height: the stack is pinned to all four
    // edges of the safe area, and without it another row would have to stretch.
    auto stack = verticalStack(
        {createAccountLabel_, emailStack, usernameStack, passwordStack, createAccountButton_, UIView::create()});
    stack->setLayoutMargins({12, 30, 0, 30});
    // Without this flag the stack ignores its margins. With it, a safe area 390 wide leaves 390 -
    // 30 - 30 = 330 for the rows.
    stack->setLayoutMarginsRelativeArrangement(true);
    // Custom spacing applies to the gap after a view that is already arranged in the stack, so
    // these calls follow its creation.
    stack->setCustomSpacing(40, createAccountLabel_);
    stack->setCustomSpacing(20, emailStack);
    stack->setCustomSpacing(20, usernameStack);
    stack->setCustomSpacing(28, passwordStack);
    addSubview(stack);
    const auto& safeArea = safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        stack->topAnchor().constraintEqualTo(safeArea->topAnchor()),
        stack->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor()),
        stack->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor()),
        stack->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor()),
    });
}

// The button is enabled in valid alone, and textFieldShouldReturn relies on that when it reads the
// button to decide whether to submit.
void CreateAccountUsernamePasswordView::updateState(State state) {
    working_ = state == State::working;
    createAccountButton_->setEnabled(state == State::valid);
    createAccountButton_->setLoading(state == State::working);
}

void CreateAccountUsernamePasswordView::didMoveToSuperview() {
    UIView::didMoveToSuperview();
    // Also called on removal, when superview is null and nothing should change. Moving the view
    // while a submission is out keeps the waiting state.
    if (superview() && !working_) updateState(State::pending);
}

// Needs a delegate to be set beforehand.
void CreateAccountUsernamePasswordView::submitCreateAccount() {
    assert(delegate());
    // Comes before the delegate call because the host may run the completion at once; in the
    // opposite order the button would end up loading after the answer had already arrived.
    updateState(State::working);
    if (auto delegate = this->delegate()) {
        delegate->createAccountUsernamePasswordViewDidSubmit(
            *this, emailFormField_->textFieldText().value_or(""), usernameFormField_->textFieldText().value_or(""),
            passwordFormField_->textFieldText().value_or(""), [view = weakAs<CreateAccountUsernamePasswordView>()] {
                // The host may keep the completion for as long as it likes; the weak pointer means
                // that it does not keep the view alive, and a late call on a destroyed view does
                // nothing.
                if (auto strong = view.lock()) strong->updateState(State::valid);
            });
    }
}

void CreateAccountUsernamePasswordView::reset() {
    // These three writes equal updateState with pending. Clearing the flag also lets the selection
    // callbacks validate again.
    working_ = false;
    createAccountButton_->setLoading(false);
    createAccountButton_->setEnabled(false);
    emailFormField_->setTextFieldText(std::nullopt);
    usernameFormField_->setTextFieldText(std::nullopt);
    passwordFormField_->setTextFieldText(std::nullopt);
}

// Judges the text as it would be after the edit, not the typed characters alone, so pasted text
// and deletions follow the same rules.
std::optional<bool> CreateAccountUsernamePasswordView::textField(UIKit::UITextField& textField,
                                                                 Foundation::NSRange range,
                                                                 const std::string& replacementString) {
    auto text = textField.text();
    if (!text) return true;
    // The range counts UTF-16 units while the string holds bytes. Deleting an emoji after "ab"
    // arrives as location 2, length 2, although the emoji takes four bytes in UTF-8.
    auto prospective = Base::replacingUTF16Range(*text, range.location, range.length, replacementString);
    bool allowed;
    if (emailFormField_->isTextField(textField)) {
        allowed = viewModel_.allowEmailInput(prospective);
    } else if (usernameFormField_->isTextField(textField)) {
        allowed = viewModel_.allowUsernameInput(prospective);
    } else if (passwordFormField_->isTextField(textField)) {
        allowed = viewModel_.allowPasswordInput(prospective);
    } else {
        // Reached only if this view is made the delegate of a field other than its own three.
        Base::fatalError("Unexpected textField, This should never happen");
    }
    // The allow rules refuse empty text, so without the second test the last character could not
    // be deleted: "a" minus its only character gives "", which is let through here.
    return allowed || prospective.empty();
}

bool CreateAccountUsernamePasswordView::textFieldDidChangeSelection(UIKit::UITextField&) {
    // The fields stay editable while a submission is out, but it must not be sent twice.
    if (working_) return true;
    // Validates all three fields whichever one changed, since the button depends on them together.
    bool valid = viewModel_.validate(emailFormField_->textField()->text(), usernameFormField_->textField()->text(),
                                     passwordFormField_->textField()->text());
    updateState(valid ? State::valid : State::pending);
    return true;
}

bool CreateAccountUsernamePasswordView::textFieldDidBeginEditing(UIKit::UITextField& textField) {
    // An old message disappears as soon as the user returns to the field. The password has no
    // branch because its errors are shown by its own form field and not by a label of this view.
    if (emailFormField_->isTextField(textField)) {
        emailErrorLabel_->setText(std::nullopt);
    } else if (usernameFormField_->isTextField(textField)) {
        usernameErrorLabel_->setText(std::nullopt);
    }
    return true;
}

bool CreateAccountUsernamePasswordView::textFieldDidEndEditing(UIKit::UITextField& textField, DidEndEditingReason) {
    auto text = textField.text().value_or("");
    if (passwordFormField_->isTextField(textField)) {
        validatePassword(text);
    } else if (emailFormField_->isTextField(textField)) {
        // validateEmail runs first and shows its message even when auto-fill is off; the username
        // is filled only from an address that passed. Such an address also meets the username
        // rule: it has no blanks and at least 6 characters, counting one before the @, one after
        // it, a dot and two letters, where 5 are required.
        if (validateEmail(text) && canAutoFillUsername()) {
            const auto& username = usernameFormField_->textField();
            username->setText(text);
            // Both ends of the range are the end of the text, which places the caret there with
            // nothing selected.
            username->setSelectedTextRange(username->textRange(username->endOfDocument(), username->endOfDocument()));
        }
    } else if (usernameFormField_->isTextField(textField)) {
        validateUsername(text);
    }
    return true;
}

std::optional<bool> CreateAccountUsernamePasswordView::textFieldShouldReturn(UIKit::UITextField& textField) {
    if (emailFormField_->isTextField(textField)) {
        usernameFormField_->textField()->becomeFirstResponder();
    } else if (usernameFormField_->isTextField(textField)) {
        passwordFormField_->textField()->becomeFirstResponder();
    } else if (passwordFormField_->isTextField(textField)) {
        validatePassword(textField.text().value_or(""));
        passwordFormField_->resignFirstResponder();
        // The enabled button stands for three valid fields and no submission in progress, so
        // Return cannot send an incomplete form or send twice.
        if (createAccountButton_->isEnabled()) submitCreateAccount();
    }
    return true;
}

// A missing username and an empty one count alike, so text the user has already entered is not
// overwritten.
bool CreateAccountUsernamePasswordView::canAutoFillUsername() const {
    auto username = usernameFormField_->textField()->text();
    auto email = emailFormField_->textField()->text();
    return autoFillUsernameEnabled_ && (!username || username->empty()) && email && !email->empty();
}

// Empty is told apart from too short: "" reports empty, 8 characters report tooShort, and 9 show
// nothing.
void CreateAccountUsernamePasswordView::validatePassword(const std::string& password) {
    if (password.empty()) {
        passwordFormField_->showError(CreatePasswordFormField::ValidationError::empty);
    } else if (!viewModel_.isValidPassword(password)) {
        passwordFormField_->showError(CreatePasswordFormField::ValidationError::tooShort);
    }
}

// The result tells textFieldDidEndEditing whether the address may be copied into the username.
bool CreateAccountUsernamePasswordView::validateEmail(const std::string& email) {
    if (email.empty()) {
        emailErrorLabel_->setText(Texts::EmailError::missing());
        return false;
    }
    if (!viewModel_.isValidEmail(email)) {
        emailErrorLabel_->setText(Texts::EmailError::invalid());
        return false;
    }
    return true;
}

void CreateAccountUsernamePasswordView::validateUsername(const std::string& username) {
    if (username.empty()) {
        usernameErrorLabel_->setText(Texts::UsernameError::missing());
    } else if (!viewModel_.isValidUsername(username)) {
        usernameErrorLabel_->setText(Texts::UsernameError::invalidLength());
    }
}

}  // namespace SiltraKit
