/*
 * Lays out the one-time code screen and drives it from three pieces of state: the code's source,
 * the pending, valid or working state, and whether a resend may be tapped. Setters store a value
 * and call refreshUI, which derives the controls' look from all three. Typing passes through
 * textField, which validates the text as it would become and moves between pending and valid.
 * Submitting goes to working and hands the code to the delegate, whose completion or a call to
 * updateError ends that state. The views must exist before the first refresh.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/SecondFactorView.hpp"

#include <cassert>

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/AccountScreenParts.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/VerticalStack.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIButtonExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit {

namespace Texts = SiltraL10n::SecondFactor;
using UIKit::NSLayoutConstraint;
using UIKit::UIControl;

namespace {

// Joins several lambdas into one visitor by inheriting their call operators, so that std::visit
// picks the lambda by the type held. An alternative added to AuthenticationType without a lambda
// in refreshUI then fails to compile.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

constexpr double titleAnimation = 1.0;

}  // namespace

std::shared_ptr<SecondFactorView> SecondFactorView::create(UIKit::CGRect frame) {
    return finishCreating(new SecondFactorView(frame));
}

std::shared_ptr<SecondFactorView> SecondFactorView::create(const Foundation::NSCoder& coder) {
    // Tested before anything is constructed, so a failing coder leaves no half-built view behind.
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new SecondFactorView(coder), coder);
}

SecondFactorView::~SecondFactorView() = default;

// The views are built here and not in the constructor because createViews hands out shared
// pointers to this view, and no shared_ptr owns it while its constructor runs.
void SecondFactorView::didCreate() {
    UIView::didCreate();
    configure();
}

void SecondFactorView::setAuthenticationType(AuthenticationType type) {
    authenticationType_ = std::move(type);
    refreshUI();
}

void SecondFactorView::setState(State state) {
    state_ = state;
    refreshUI();
}

void SecondFactorView::setResendTappable(bool tappable) {
    resendTappable_ = tappable;
    refreshUI();
}

void SecondFactorView::configure() {
    setBackgroundColor(UIKit::UIColor::systemBackground());
    // Must precede setState, whose refresh dereferences the labels, the field and both buttons.
    createViews();
    setState(State::pending);
}

void SecondFactorView::createViews() {
    title_ = AccountScreenParts::titleLabel(Texts::title());
    instructionLabel_ = AccountScreenParts::instructionLabel(Texts::Mobile::default_());

    // Also fills verifyCodeFormField_ and errorMessageLabel_, which later methods use without a
    // null check.
    auto codeStack = createCodeStack();

    resendButton_ = UIKit::UIButton::create(UIKit::UIButton::ButtonType::system);
    resendButton_->setTranslatesAutoresizingMaskIntoConstraints(false);
    resendButton_->setAccessibilityIdentifier("resend");
    resendButton_->setTitle(Texts::resend(), UIControl::State::normal);
    resendButton_->titleLabel()->setFont(boldThemedFont(SiltraTextStyle::detail()));
    resendButton_->heightAnchor().constraintGreaterThanOrEqualToConstant(20)->setActive(true);
    resendButton_->setTintColor(SiltraAsset::Color::Content::highlight().color());
    resendButton_->addTarget(sharedAs<SecondFactorView>(),
                             UIControl::action("resendTouchUpInside:", &SecondFactorView::resendTouchUpInside),
                             UIControl::Event::touchUpInside);

    verifyButton_ = AccountScreenParts::mainButton(Texts::verify());
    verifyButton_->setAccessibilityIdentifier("verify");
    verifyButton_->addTarget(sharedAs<SecondFactorView>(),
                             UIControl::action("submitTouchUpInside:", &SecondFactorView::submitTouchUpInside),
                             UIControl::Event::touchUpInside);

    // The resend button stands above the code field, right after the instruction it belongs to.
    // Each custom spacing below applies to the gap after the named view, so 48 points separate the
    // resend button from the field.
    auto stack = verticalStack({title_, instructionLabel_, resendButton_, codeStack, verifyButton_});
    stack->setCustomSpacing(16, title_);
    stack->setCustomSpacing(16, instructionLabel_);
    stack->setCustomSpacing(48, resendButton_);
    stack->setCustomSpacing(20, codeStack);
    addSubview(stack);
    const auto& safeArea = safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        stack->topAnchor().constraintEqualTo(safeArea->topAnchor(), 24),
        stack->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), 32),
        stack->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor(), -32),
        stack->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor(), -24),
    });
}

std::shared_ptr<UIKit::UIView> SecondFactorView::createCodeStack() {
    verifyCodeFormField_ = FormField::create();
    AccountScreenParts::setUpField(*verifyCodeFormField_, Texts::inputLabel(), UIKit::UIKeyboardType::numberPad,
                                   "input");
    AccountScreenParts::makeSecure(*verifyCodeFormField_, UIKit::UITextContentType::oneTimeCode());
    // Makes this view the field's delegate, so that edits reach textField below; the host listens
    // through textFieldDelegate instead of replacing the delegate here.
    verifyCodeFormField_->textField()->setDelegate(sharedAs<SecondFactorView>());
    errorMessageLabel_ = AccountScreenParts::errorLabel("errorLabel");
    return AccountScreenParts::fieldStack(verifyCodeFormField_, errorMessageLabel_);
}

// Ends a submission as well: pending stops the loading display and makes the field usable again.
// Verify stays disabled, though the code is still in the field, until an edit gives a valid code
// or the submission's completion runs.
void SecondFactorView::updateError(const std::optional<std::string>& message) {
    errorMessageLabel_->setText(message);
    setState(State::pending);
}

// Sets the button directly and stores nothing. For example, after allowResend(false) with an SMS
// source, the next typed digit calls setState, and refreshUI shows the button again.
void SecondFactorView::allowResend(bool allowed) {
    resendButton_->setHidden(!allowed);
}

// Recomputes the controls from the stored state alone, so it may run at any time and in any order
// of setter calls. It leaves the typed code and the error line untouched.
void SecondFactorView::refreshUI() {
    std::visit(
        Overloaded{
            [&](const AuthenticatorApp& app) {
                resendButton_->setHidden(true);
                instructionLabel_->setText(Texts::Authenticator::app(app.name));
            },
            [&](const SMS& sms) {
                resendButton_->setHidden(false);
                instructionLabel_->setText(sms.number ? Texts::Mobile::number(*sms.number) : Texts::Mobile::default_());
            },
            [&](const Email& email) {
                resendButton_->setHidden(false);
                instructionLabel_->setText(email.email ? Texts::Email::email(*email.email) : Texts::Email::default_());
            },
        },
        authenticationType_);
    verifyCodeFormField_->setUserInteractionEnabled(state_ != State::working);
    verifyButton_->setEnabled(state_ == State::valid);
    verifyButton_->setLoading(state_ == State::working);
    // Both conditions count: the end of a lock-out does not enable the button during a submission,
    // and the end of a submission does not cut a lock-out short.
    resendButton_->setEnabled(state_ != State::working && resendTappable_);
}

std::optional<bool> SecondFactorView::textField(UIKit::UITextField& textField, Foundation::NSRange range,
                                                const std::string& replacementString) {
    // The host is only informed; its answer is dropped, as this screen decides about the change
    // itself.
    if (auto host = textFieldDelegate()) host->textField(textField, range, replacementString);
    // The code being checked stays as it was sent, and cannot be sent a second time.
    if (state_ == State::working) return false;
    std::optional<std::string> prospective;
    // The field still holds the old text, so the result is worked out here. With "12345", location
    // 5, length 0 and "6" it is "123456", which makes the screen valid. A field without text
    // leaves this empty, which validates as pending.
    if (auto text = textField.text())
        prospective = Base::replacingUTF16Range(*text, range.location, range.length, replacementString);
    errorMessageLabel_->setText(std::nullopt);
    setState(viewModel_.validate(prospective) ? State::valid : State::pending);
    // An edit is accepted even when it makes the code invalid: a seventh digit goes in and merely
    // disables verify.
    return true;
}

void SecondFactorView::submitTouchUpInside(UIControl&) {
    assert(delegate());
    // Set before the delegate is called, so that a completion run inside that call has the last
    // word and leaves the screen valid.
    setState(State::working);
    // The field refuses touches now; typing must not reach it either.
    verifyCodeFormField_->textField()->resignFirstResponder();
    if (auto delegate = this->delegate()) {
        delegate->secondFactorViewDidSubmitCode(*this, verifyCodeFormField_->textFieldText().value_or(""),
                                                [view = weakAs<SecondFactorView>()] {
                                                    // The weak pointer keeps a stored completion from
                                                    // holding the view alive; if the view is gone, the
                                                    // completion does nothing. Valid is set without a
                                                    // new check, since typed edits were refused while
                                                    // working.
                                                    if (auto strong = view.lock()) strong->setState(State::valid);
                                                });
    }
}

void SecondFactorView::resendTouchUpInside(UIControl& sender) {
    assert(delegate());
    // Locks the button before the host hears of the request, so a second tap cannot follow while
    // the host is busy.
    setResendTappable(false);
    auto button = sender.sharedAs<UIKit::UIButton>();
    setTitleAnimated(*button, titleAnimation, Texts::sent(), UIControl::State::normal);
    if (auto delegate = this->delegate()) delegate->secondFactorViewDidRequestResend(*this);
    // Holds the view and the button until it fires, as the lock-out must end even off screen.
    afterDelay(*this, resendLockOut, [view = sharedAs<SecondFactorView>(), button] {
        // Restores the title and the tappable flag together. The setter refreshes the screen, so
        // the button comes back only if no submission is out.
        setTitleAnimated(*button, titleAnimation, Texts::resend(), UIControl::State::normal);
        view->setResendTappable(true);
    });
}

}  // namespace SiltraKit
