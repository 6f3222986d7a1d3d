/*
 * Keeps three inputs, the configuration, the loading flag and the enabled state, and redraws the
 * button from them. Each setter stores its value first and then calls applyConfiguration, which
 * runs the configuration's action and afterwards shows or hides title, image and spinner. The
 * action reads the button's state, so storing must come before applying. Attributes set by key go
 * through the same setters.
 */
#include "SiltraKit/Sources/Siltra/Buttons/Button.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"

namespace SiltraKit {

std::shared_ptr<Button> Button::create(UIKit::CGRect frame) {
    return finishCreating(new Button(frame));
}

std::shared_ptr<Button> Button::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new Button(coder), coder);
}

Button::Button(UIKit::CGRect frame) : UIButton(frame, ButtonType::custom) {}

Button::Button(const Foundation::NSCoder& coder) : UIButton(coder) {}

// Called after construction, so virtual calls made by the configuration's action reach a
// subclass's overrides; from the constructor they would stop at this class.
void Button::didCreate() {
    UIButton::didCreate();
    sharedInit();
}

void Button::setSiltraConfiguration(ButtonConfiguration configuration) {
    siltraConfiguration_ = std::move(configuration);
    applyConfiguration();
}

void Button::setLoading(bool loading) {
    isLoading_ = loading;
    applyConfiguration();
}

void Button::setEnabled(bool enabled) {
    // The base must hold the new state before the look is applied, because the action asks
    // isEnabled().
    UIButton::setEnabled(enabled);
    applyConfiguration();
}

// Only names are compared, so a caller's own configuration named "primary" counts too.
bool Button::isPrimary() const {
    return siltraConfiguration_.name == ButtonConfiguration::primary().name;
}

void Button::setPrimary(bool primary) {
    if (primary) setSiltraConfiguration(ButtonConfiguration::primary());
}

bool Button::isSecondary() const {
    return siltraConfiguration_.name == ButtonConfiguration::secondary().name;
}

void Button::setSecondary(bool secondary) {
    if (secondary) setSiltraConfiguration(ButtonConfiguration::secondary());
}

bool Button::isHighlight() const {
    return siltraConfiguration_.name == ButtonConfiguration::highlight().name;
}

void Button::setHighlight(bool highlight) {
    if (highlight) setSiltraConfiguration(ButtonConfiguration::highlight());
}

bool Button::isImportant() const {
    return siltraConfiguration_.name == ButtonConfiguration::important().name;
}

void Button::setImportant(bool important) {
    if (important) setSiltraConfiguration(ButtonConfiguration::important());
}

void Button::prepareForInterfaceBuilder() {
    UIButton::prepareForInterfaceBuilder();
    // Running this a second time is harmless to the view tree: adding a subview that is already
    // there only moves it to the front.
    sharedInit();
}

void Button::layoutSubviews() {
    UIButton::layoutSubviews();
    // The spinner is a centred square of half the button's height. For bounds of 200 by 48, midX
    // is 100 and midY 24, which gives the frame (88, 12, 24, 24).
    auto midX = bounds().midX(), midY = bounds().midY();
    loadingView_->setFrame({midX - midY / 2, midY / 2, midY, midY});
}

void Button::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "isLoading") {
        setLoading(attributeValue<bool>(value, forKey));
    } else if (forKey == "isPrimary") {
        setPrimary(attributeValue<bool>(value, forKey));
    } else if (forKey == "isSecondary") {
        setSecondary(attributeValue<bool>(value, forKey));
    } else if (forKey == "isHighlight") {
        setHighlight(attributeValue<bool>(value, forKey));
    } else if (forKey == "isImportant") {
        setImportant(attributeValue<bool>(value, forKey));
    } else {
        // Other keys, "enabled" among them, are left to the base class.
        UIButton::setValue(value, forKey);
    }
}

void Button::sharedInit() {
    addSubview(loadingView_);
    applyConfiguration();
}

// An action must not call setLoading or setEnabled unconditionally, as both lead back here and
// would never end. An empty action is skipped, and the loading state is still shown.
void Button::applyConfiguration() {
    // A copy: the action may assign another configuration.
    auto configure = siltraConfiguration_.configure;
    if (configure) configure(*this);
    updateInterface();
}

void Button::updateInterface() {
    // Alpha rather than removal keeps title and image in the layout, so the button does not change
    // size while loading.
    if (auto label = titleLabel()) label->setAlpha(isLoading_ ? 0 : 1);
    if (auto image = imageView()) image->setAlpha(isLoading_ ? 0 : 1);
    loadingView_->setHidden(!isLoading_);
    if (isLoading_)
        loadingView_->start();
    else
        loadingView_->stop();
}

}  // namespace SiltraKit
