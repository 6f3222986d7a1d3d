#include "SiltraKit/Sources/Siltra/Form/CreatePasswordFormField.hpp"

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit {

namespace Content = SiltraAsset::Color::Content;

namespace {

constexpr int announcedMinimumLength = 9;

std::shared_ptr<UIKit::UILabel> makeFeedbackLabel(const std::string& text) {
    auto label = UIKit::UILabel::create();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setFont(themedFont(SiltraTextStyle::small()));
    label->setTextColor(Content::secondary().color());
    label->setText(text);
    return label;
}

}  // namespace

std::string CreatePasswordFormField::title(ValidationError error) {
    switch (error) {
        case ValidationError::empty:
            return SiltraL10n::CreateAccount::passwordError();
        case ValidationError::tooShort:
            return SiltraL10n::CreatePassword::minimumPasswordRequired(announcedMinimumLength);
    }
    return {};
}

std::shared_ptr<CreatePasswordFormField> CreatePasswordFormField::create(UIKit::CGRect frame) {
    return finishCreating(new CreatePasswordFormField(frame));
}

std::shared_ptr<CreatePasswordFormField> CreatePasswordFormField::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new CreatePasswordFormField(coder), coder);
}

CreatePasswordFormField::CreatePasswordFormField(UIKit::CGRect frame) : FormField(frame) {}

CreatePasswordFormField::CreatePasswordFormField(const Foundation::NSCoder& coder) : FormField(coder) {}

std::shared_ptr<UIKit::UIStackView> CreatePasswordFormField::makeFeedbackStack() {
    auto stack = UIKit::UIStackView::create();
    stack->setAxis(UIKit::NSLayoutConstraint::Axis::horizontal);
    stack->setSpacing(8);
    stack->setDistribution(UIKit::UIStackView::Distribution::fill);
    stack->setAlignment(UIKit::UIStackView::Alignment::fill);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    return stack;
}

const std::shared_ptr<UIKit::UILabel>& CreatePasswordFormField::validationLabel() {
    if (!validationLabel_) validationLabel_ = makeFeedbackLabel(title(ValidationError::tooShort));
    return validationLabel_;
}

const std::shared_ptr<UIKit::UILabel>& CreatePasswordFormField::strengthLabel() {
    if (!strengthLabel_) strengthLabel_ = makeFeedbackLabel(feedbackMessage(passwordStrength_));
    return strengthLabel_;
}

const std::shared_ptr<UIKit::UIProgressView>& CreatePasswordFormField::passwordStrengthProgress() {
    if (!passwordStrengthProgress_) {
        auto bar = UIKit::UIProgressView::create(UIKit::UIProgressView::Style::bar);
        bar->setTranslatesAutoresizingMaskIntoConstraints(false);
        bar->setProgress(progress(passwordStrength_));
        bar->heightAnchor().constraintEqualToConstant(2)->setActive(true);
        bar->setTintColor(progressColor(passwordStrength_));
        bar->setBackgroundColor(Content::tertiary().color());
        passwordStrengthProgress_ = std::move(bar);
    }
    return passwordStrengthProgress_;
}

void CreatePasswordFormField::sharedInit() {
    setConfiguration(FormFieldConfiguration::createPasswordUnFocused());
    FormField::sharedInit();
}

void CreatePasswordFormField::buildInterface() {
    FormField::buildInterface();
    feedbackStack_->addArrangedSubview(validationLabel());
    feedbackStack_->addArrangedSubview(strengthLabel());
    stackView()->addArrangedSubview(passwordStrengthProgress());
    stackView()->addArrangedSubview(feedbackStack_);
    stackView()->setCustomSpacing(0, textFieldContainerView());
    stackView()->setCustomSpacing(6, passwordStrengthProgress());
}

void CreatePasswordFormField::setPasswordStrength(PasswordStrength strength) {
    passwordStrength_ = strength;
    passwordStrengthProgress()->setTintColor(progressColor(strength));
    passwordStrengthProgress()->setProgress(progress(strength), false);
    strengthLabel()->setText(feedbackMessage(strength));
}

void CreatePasswordFormField::rate(const std::optional<std::string>& password) {
    setPasswordStrength(passwordStrengthEvaluator_.strength(password));
}

void CreatePasswordFormField::showError(ValidationError error) {
    validationLabel()->setTextColor(Content::important().color());
    validationLabel()->setText(title(error));
    strengthLabel()->setHidden(error == ValidationError::empty);
}

void CreatePasswordFormField::resetTextField() {
    setConfiguration(FormFieldConfiguration::createPasswordFocused());
    validationLabel()->setTextColor(Content::secondary().color());
    validationLabel()->setText(title(ValidationError::tooShort));
    strengthLabel()->setHidden(false);
}

bool CreatePasswordFormField::textFieldDidBeginEditing(UIKit::UITextField&) {
    resetTextField();
    return true;
}

bool CreatePasswordFormField::textFieldDidEndEditing(UIKit::UITextField& textField, DidEndEditingReason) {
    rate(textField.text());
    return true;
}

std::optional<bool> CreatePasswordFormField::textField(UIKit::UITextField& textField,
                                                       Foundation::NSRange shouldChangeCharactersIn,
                                                       const std::string& replacementString) {
    if (auto current = textField.text())
        rate(Base::replacingUTF16Range(*current, shouldChangeCharactersIn.location, shouldChangeCharactersIn.length,
                                       replacementString));
    return true;
}

bool CreatePasswordFormField::textFieldDidChangeSelection(UIKit::UITextField& textField) {
    rate(textField.text());
    return true;
}

}  // namespace SiltraKit
