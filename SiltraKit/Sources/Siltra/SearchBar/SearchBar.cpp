/*
 * Lays out an icon and a text field side by side in a rounded bar and lets the field act for the
 * whole. didCreate and prepareForInterfaceBuilder both run sharedInit, which builds the hierarchy
 * and then styles it. Focus and accessibility calls go straight to the text field, so the bar
 * holds no focus state itself.
 */
#include "SiltraKit/Sources/Siltra/SearchBar/SearchBar.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "SiltraKit/Sources/Siltra/Form/VisualFormats.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

using UIKit::NSLayoutConstraint;

std::shared_ptr<SearchBar> SearchBar::create(UIKit::CGRect frame) {
    return finishCreating(new SearchBar(frame));
}

std::shared_ptr<SearchBar> SearchBar::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new SearchBar(coder), coder);
}

void SearchBar::didCreate() {
    UIView::didCreate();
    sharedInit();
}

void SearchBar::prepareForInterfaceBuilder() {
    UIView::prepareForInterfaceBuilder();
    sharedInit();
}

void SearchBar::sharedInit() {
    buildInterface();
    configureInterface();
    configureTextStyles();
    configureRadius();
}

void SearchBar::buildInterface() {
    std::map<std::string, std::shared_ptr<UIKit::UIView>> views{
        {"stackView", stackView_}, {"imageView", iconImageView_}, {"textField", textField_}};
    textField_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Without this, constraints made from the stack view's frame would compete with the margins
    // below.
    stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    stackView_->setAxis(NSLayoutConstraint::Axis::horizontal);
    stackView_->setSpacing(12);
    stackView_->setDistribution(UIKit::UIStackView::Distribution::fill);
    stackView_->setAlignment(UIKit::UIStackView::Alignment::center);
    // The order of these two calls is the order on screen: the icon leads, the field follows.
    stackView_->addArrangedSubview(iconImageView_);
    stackView_->addArrangedSubview(textField_);
    addSubview(stackView_);
    // At priority 750 the margins and icon size can give way, so a bar too small for them, such as
    // one with a zero frame, breaks no required constraint. When they hold, a bar 320 wide leaves
    // the field 320 - 2 * 11 - 20 - 12 = 266.
    NSLayoutConstraint::activate(
        constraintsFromVisualFormats({"H:|-11@750-[stackView]-11@750-|", "V:|-11@750-[stackView]-11@750-|",
                                      "H:[imageView(20@750)]", "V:[imageView(20@750)]"},
                                     views));
}

void SearchBar::configureInterface() {
    setBackgroundColor(SiltraAsset::Color::Background::secondary().color());
    iconImageView_->setTintColor(SiltraAsset::Color::Content::secondary().color());
    iconImageView_->setImage(SiltraAsset::Icon::magnifyingGlass().image());
    iconImageView_->setContentMode(UIKit::UIViewContentMode::scaleAspectFit);
    textField_->setClearButtonMode(UIKit::UITextField::ViewMode::whileEditing);
    textField_->setReturnKeyType(UIKit::UIReturnKeyType::search);
}

void SearchBar::configureTextStyles() {
    textField_->setFontStyle("body");
    textField_->setTextAlignment(UIKit::NSTextAlignment::left);
}

void SearchBar::configureRadius() {
    // Clipping keeps the content inside the rounded corners as well as the background.
    setClipsToBounds(cornerRadius > 0);
    layer()->cornerRadius = cornerRadius;
}

void SearchBar::layoutSubviews() {
    UIView::layoutSubviews();
    // Applied at each layout pass, so a radius or clipping set from outside lasts until the next
    // one.
    configureRadius();
}

bool SearchBar::isFirstResponder() const {
    return textField_->isFirstResponder();
}

// Overrides the view's member and meets SiltraResponder's requirement at once, so both routes
// focus the field.
bool SearchBar::becomeFirstResponder() {
    return textField_->becomeFirstResponder();
}

bool SearchBar::resignFirstResponder() {
    return textField_->resignFirstResponder();
}

// Leaves the decorative icon out of what assistive technologies visit.
std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> SearchBar::accessibilityElements() const {
    return std::vector<std::shared_ptr<Foundation::NSObject>>{textField_};
}

}  // namespace SiltraKit
