#include "SiltraKit/Sources/Siltra/Form/ButtonFormField.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/Form/RowOverLine.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

using UIKit::NSLayoutConstraint;

std::shared_ptr<ButtonFormField> ButtonFormField::create(UIKit::CGRect frame) {
    return finishCreating(new ButtonFormField(frame));
}

std::shared_ptr<ButtonFormField> ButtonFormField::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new ButtonFormField(coder), coder);
}

void ButtonFormField::didCreate() {
    UIView::didCreate();
    sharedInit();
}

void ButtonFormField::prepareForInterfaceBuilder() {
    UIView::prepareForInterfaceBuilder();
    sharedInit();
}

void ButtonFormField::sharedInit() {
    buildInterface();
    buildConstraints();
    applyConfiguration();
}

void ButtonFormField::buildInterface() {
    stack_->setDistribution(UIKit::UIStackView::Distribution::fillEqually);
    stack_->addArrangedSubview(label_);
    stack_->addArrangedSubview(button_);
    addSubview(stack_);
    addSubview(border_);
}

void ButtonFormField::buildConstraints() {
    stack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    border_->setTranslatesAutoresizingMaskIntoConstraints(false);
    button_->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto constraints = rowOverLineConstraints(*this, *stack_, *border_);
    constraints.push_back(button_->heightAnchor().constraintEqualToConstant(30));
    NSLayoutConstraint::activate(constraints);
    button_->setContentHuggingPriority(1000, NSLayoutConstraint::Axis::horizontal);
}

void ButtonFormField::applyConfiguration() {
    auto configure = configuration_.configure;
    if (configure) configure(*stack_, *label_, *button_);
    button_->addTarget(sharedAs<ButtonFormField>(), UIKIT_ACTION(ButtonFormField, buttonTapped),
                       UIKit::UIControl::Event::touchUpInside);
    border_->setBackgroundColor(SiltraAsset::Color::Content::tertiary().color());
}

void ButtonFormField::setConfiguration(ButtonFormFieldConfiguration configuration) {
    configuration_ = std::move(configuration);
    applyConfiguration();
}

std::optional<std::string> ButtonFormField::buttonText() const {
    return button_->title(UIKit::UIControl::State::normal);
}

void ButtonFormField::setButtonText(std::optional<std::string> text) {
    button_->setTitle(std::move(text), UIKit::UIControl::State::normal);
}

bool ButtonFormField::isHorizontal() const {
    return configuration_.name == ButtonFormFieldConfiguration::horizontal().name;
}

void ButtonFormField::setHorizontal(bool horizontal) {
    if (horizontal) setConfiguration(ButtonFormFieldConfiguration::horizontal());
}

bool ButtonFormField::isVertical() const {
    return configuration_.name == ButtonFormFieldConfiguration::vertical().name;
}

void ButtonFormField::setVertical(bool vertical) {
    if (vertical) setConfiguration(ButtonFormFieldConfiguration::vertical());
}

void ButtonFormField::buttonTapped() {
    if (auto delegate = delegate_.lock()) delegate->buttonFormFieldDidTapButton(*button_);
}

void ButtonFormField::setLabelText(std::optional<std::string> text) {
    label_->setText(std::move(text));
}

void ButtonFormField::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "labelText") {
        setLabelText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "buttonText") {
        setButtonText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "isHorizontal") {
        setHorizontal(attributeValue<bool>(value, forKey));
    } else if (forKey == "isVertical") {
        setVertical(attributeValue<bool>(value, forKey));
    } else {
        UIView::setValue(value, forKey);
    }
}

}  // namespace SiltraKit
