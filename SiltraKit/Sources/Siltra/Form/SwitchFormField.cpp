/*
 * Assembles a row from a caption label, a switch and a line view, and passes the switch's changes
 * to a delegate. Set-up runs in a fixed order: build the view tree, constrain it, then apply the
 * configuration. It runs after construction because the switch's target is a shared pointer to
 * this object. Later configuration changes repeat only the last step.
 */
#include "SiltraKit/Sources/Siltra/Form/SwitchFormField.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/Form/RowOverLine.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

using UIKit::NSLayoutConstraint;

std::shared_ptr<SwitchFormField> SwitchFormField::create(UIKit::CGRect frame) {
    return finishCreating(new SwitchFormField(frame));
}

std::shared_ptr<SwitchFormField> SwitchFormField::create(const Foundation::NSCoder& coder) {
    // Checked before anything is built, so a failing coder gives null and no field.
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new SwitchFormField(coder), coder);
}

void SwitchFormField::didCreate() {
    UIView::didCreate();
    sharedInit();
}

void SwitchFormField::prepareForInterfaceBuilder() {
    UIView::prepareForInterfaceBuilder();
    sharedInit();
}

void SwitchFormField::sharedInit() {
    // The views must share an ancestor before constraints between them are activated, so the tree
    // comes first.
    buildInterface();
    buildConstraints();
    applyConfiguration();
}

void SwitchFormField::buildInterface() {
    stack_->setAxis(NSLayoutConstraint::Axis::horizontal);
    stack_->setDistribution(UIKit::UIStackView::Distribution::equalSpacing);
    stack_->setAlignment(UIKit::UIStackView::Alignment::center);
    stack_->addArrangedSubview(label_);
    stack_->addArrangedSubview(formSwitch_);
    addSubview(stack_);
    addSubview(border_);
}

void SwitchFormField::buildConstraints() {
    border_->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    label_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // 1000 is the required priority, so the switch is not stretched beyond its natural width.
    formSwitch_->setContentHuggingPriority(1000, NSLayoutConstraint::Axis::horizontal);
    auto constraints = rowOverLineConstraints(*this, *stack_, *border_);
    // In a stack 300 points wide the label gets at most 150; longer text cannot push the switch
    // out.
    constraints.push_back(label_->widthAnchor().constraintLessThanOrEqualToMultiplier(stack_->widthAnchor(), 0.5));
    NSLayoutConstraint::activate(constraints);
}

void SwitchFormField::applyConfiguration() {
    auto configure = configuration_.configure;
    // The look's hook may be empty; the label then keeps its present settings.
    if (configure) configure(*label_);
    formSwitch_->setConfiguraton(SwitchConfiguration::primary());
    formSwitch_->addTarget(sharedAs<SwitchFormField>(), UIKIT_ACTION(SwitchFormField, switchChanged),
                           UIKit::UIControl::Event::valueChanged);
    border_->setBackgroundColor(SiltraAsset::Color::Content::tertiary().color());
}

void SwitchFormField::setConfiguration(SwitchFormFieldConfiguration configuration) {
    configuration_ = std::move(configuration);
    applyConfiguration();
}

bool SwitchFormField::isSmall() const {
    // Only names are compared, whatever the hooks do.
    return configuration_.name == SwitchFormFieldConfiguration::small().name;
}

void SwitchFormField::setSmall(bool small) {
    if (small) setConfiguration(SwitchFormFieldConfiguration::small());
}

void SwitchFormField::switchChanged() {
    // The lock keeps the delegate alive during the call; once it is gone, changes are dropped
    // silently.
    if (auto delegate = delegate_.lock()) delegate->switchFormFieldDidChangeValue(*formSwitch_);
}

void SwitchFormField::setLabelText(std::optional<std::string> text) {
    label_->setText(std::move(text));
}

void SwitchFormField::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "labelText") {
        setLabelText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "isSmall") {
        setSmall(attributeValue<bool>(value, forKey));
    } else {
        // Keys this row does not know go to the base view.
        UIView::setValue(value, forKey);
    }
}

}  // namespace SiltraKit
