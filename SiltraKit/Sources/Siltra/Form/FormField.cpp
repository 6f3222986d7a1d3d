/*
 * Builds a captioned input row and restyles it as editing begins and ends. Set-up runs through
 * didCreate, which calls the virtual sharedInit and then applies the stored configuration. Within
 * sharedInit the views are assembled first; the button, the delegate link and the styles follow.
 * The configuration is the state the editing callbacks share: they replace it, and the new one is
 * applied at once to the container, text field and label.
 */
#include "SiltraKit/Sources/Siltra/Form/FormField.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/Form/VisualFormats.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

using UIKit::NSLayoutConstraint;

std::shared_ptr<FormField> FormField::create(UIKit::CGRect frame) {
    return finishCreating(new FormField(frame));
}

std::shared_ptr<FormField> FormField::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new FormField(coder), coder);
}

// Set-up lives here and not in the constructor, where a virtual call to sharedInit would not reach
// a subclass's override.
void FormField::didCreate() {
    UIView::didCreate();
    sharedInit();
    // Applied last because sharedInit sets fonts, tint and corners, possibly after a subclass has
    // already applied its own look.
    applyConfiguration();
}

void FormField::prepareForInterfaceBuilder() {
    UIView::prepareForInterfaceBuilder();
    sharedInit();
    applyConfiguration();
}

void FormField::sharedInit() {
    setBackgroundColor(std::nullopt);
    buildInterface();
    configureButton();
    textField_->setInnerDelegate(sharedAs<FormField>());
    configureTextStyles();
    configureRadius();
}

void FormField::buildInterface() {
    // The keys are the bracketed names in the visual format strings. A subclass's buildConstraints
    // gets the same map, so renaming a key means changing those strings too.
    Views views{
        {"stackView", stackView_},           {"label", label_},   {"textFieldContainerView", textFieldContainerView_},
        {"inputStackView", inputStackView_}, {"button", button_}, {"textField", textField_}};
    inputStackView_->setAxis(NSLayoutConstraint::Axis::horizontal);
    inputStackView_->setSpacing(8);
    inputStackView_->setDistribution(UIKit::UIStackView::Distribution::fill);
    inputStackView_->setAlignment(UIKit::UIStackView::Alignment::fill);
    inputStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The order of adding is the order on screen: the text field leads and the button trails.
    inputStackView_->addArrangedSubview(textField_);
    inputStackView_->addArrangedSubview(button_);
    textFieldContainerView_->addSubview(inputStackView_);

    stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    stackView_->setAxis(NSLayoutConstraint::Axis::vertical);
    stackView_->setSpacing(4);
    stackView_->setDistribution(UIKit::UIStackView::Distribution::fill);
    stackView_->setAlignment(UIKit::UIStackView::Alignment::fill);
    stackView_->addArrangedSubview(label_);
    stackView_->addArrangedSubview(textFieldContainerView_);
    addSubview(stackView_);
    // Constraints come last because activating one needs its views to share an ancestor already.
    buildConstraints(views);
}

// Priority 750 leaves these rules breakable, so a required constraint from outside wins without a
// conflict. With a caption of at least 20 points, the stack's spacing of 4 and a text field of 48,
// the row asks for at least 20 + 4 + 48 = 72 points in height.
void FormField::buildConstraints(const Views& views) {
    // The button's width gives way to its stack's hiding it, which is required.
    NSLayoutConstraint::activate(constraintsFromVisualFormats(
        {"H:|-0@750-[stackView]-0@750-|", "V:|-0@750-[stackView]-0@750-|", "V:[label(>=20@750)]",
         "V:[textField(48@750)]", "H:|-16@750-[inputStackView]-16@750-|", "V:|-0@750-[inputStackView]-0@750-|",
         "H:[button(22@999)]"},
        views));
}

// Runs at set-up and again after each content type change made through the setter, which is how
// the button's visibility follows the type at once.
void FormField::configureButton() {
    button_->addTarget(sharedAs<FormField>(), UIKIT_ACTION(FormField, toggleTextFieldPaswordVisibility),
                       UIKit::UIControl::Event::touchUpInside);
    toggleButtonVisibility();
    button_->setBackgroundColor(UIKit::UIColor::clear());
    button_->setTintColor(SiltraAsset::Color::Content::highlight().color());
    button_->setImage(SiltraAsset::Icon::eye().image(), UIKit::UIControl::State::normal);
    button_->imageView()->setContentMode(UIKit::UIViewContentMode::scaleAspectFit);
}

void FormField::toggleButtonVisibility() {
    button_->setHidden(!isProtected());
}

// An unset content type equals neither value, so a field without one counts as unprotected and its
// button is hidden.
bool FormField::isProtected() const {
    auto type = textField_->textContentType();
    return type == UIKit::UITextContentType::oneTimeCode() || type == UIKit::UITextContentType::password();
}

void FormField::configureTextStyles() {
    label_->setFontStyle("detail");
    textField_->setFontStyle("body");
    textField_->setTextAlignment(UIKit::NSTextAlignment::left);
    setTintColor(SiltraAsset::Color::Content::highlight().color());
}

void FormField::configureRadius() {
    textFieldContainerView_->setClipsToBounds(true);
    textFieldContainerView_->layer()->cornerRadius = cornerRadius;
    // Only the two top corners are rounded, as minimum Y is the upper edge in UIKit; clipping
    // makes the content follow the curve.
    textFieldContainerView_->layer()->maskedCorners =
        QuartzCore::CACornerMask::layerMinXMinYCorner | QuartzCore::CACornerMask::layerMaxXMinYCorner;
}

void FormField::setConfiguration(FormFieldConfiguration configuration) {
    configuration_ = std::move(configuration);
    applyConfiguration();
}

void FormField::applyConfiguration() {
    // The function is copied out first, so it stays alive while it runs even if it sets another
    // configuration on this row. An empty one changes nothing.
    auto configure = configuration_.configure;
    if (configure) configure(*textFieldContainerView_, *textField_, *label_);
}

// Each layout pass puts the radius back to 6, so a different radius set by a configuration lasts
// only until the next layout.
void FormField::layoutSubviews() {
    UIView::layoutSubviews();
    textFieldContainerView_->layer()->cornerRadius = cornerRadius;
}

// Catches a content type that was set directly on the text field, past setTextFieldContentType.
// The call is virtual, so a subclass can tie the button to something else.
void FormField::didMoveToSuperview() {
    toggleButtonVisibility();
}

void FormField::toggleTextFieldPaswordVisibility() {
    auto& field = *textField_;
    field.setSecureTextEntry(!field.isSecureTextEntry());
    // The text is copied before the deletion. With "abc", the deletion may leave "ab" or nothing;
    // replacing the whole document range then brings back "abc". Going from masked to readable
    // needs none of this.
    if (auto text = field.text(); text && field.isSecureTextEntry()) {
        // Turning secure entry on would wipe the text at the next keystroke; typing it anew keeps it.
        field.deleteBackward();
        if (auto whole = field.textRange(field.beginningOfDocument(), field.endOfDocument()))
            field.replace(*whole, *text);
    }
    // Masked and readable characters differ in width, so the same selection is cleared and set
    // again to have the caret placed anew.
    if (auto selection = field.selectedTextRange()) {
        field.setSelectedTextRange(std::nullopt);
        field.setSelectedTextRange(selection);
    }
    // The open eye stands for masked text that a tap will reveal, the closed eye for readable text
    // that a tap will mask.
    auto image = field.isSecureTextEntry() ? SiltraAsset::Icon::eye() : SiltraAsset::Icon::eyeClosed();
    button_->setImage(image.image(), UIKit::UIControl::State::normal);
}

std::optional<std::string> FormField::showHideButtonAccessibilityIdentifier() const {
    return button_->accessibilityIdentifier();
}

void FormField::setShowHideButtonAccessibilityIdentifier(std::optional<std::string> identifier) {
    button_->setAccessibilityIdentifier(std::move(identifier));
}

std::optional<UIKit::UITextContentType> FormField::textFieldContentType() const {
    return textField_->textContentType();
}

void FormField::setTextFieldContentType(std::optional<UIKit::UITextContentType> type) {
    textField_->setTextContentType(std::move(type));
    configureButton();
}

UIKit::UIReturnKeyType FormField::textFieldReturnKeyType() const {
    return textField_->returnKeyType();
}

void FormField::setTextFieldReturnKeyType(UIKit::UIReturnKeyType type) {
    textField_->setReturnKeyType(type);
}

std::optional<std::string> FormField::labelText() const {
    return label_->text();
}

void FormField::setLabelText(std::optional<std::string> text) {
    label_->setText(std::move(text));
}

bool FormField::isFirstResponder() const {
    return textField_->isFirstResponder();
}

bool FormField::becomeFirstResponder() {
    return textField_->becomeFirstResponder();
}

bool FormField::resignFirstResponder() {
    return textField_->resignFirstResponder();
}

std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> FormField::accessibilityElements() const {
    return std::vector<std::shared_ptr<Foundation::NSObject>>{textField_, button_};
}

bool FormField::textFieldDidBeginEditing(UIKit::UITextField&) {
    setConfiguration(FormFieldConfiguration::focused());
    return true;
}

bool FormField::textFieldDidEndEditing(UIKit::UITextField&) {
    setConfiguration(FormFieldConfiguration::standard());
    return true;
}

// UIKit calls this variant in place of the plain one when a delegate has both, so the two must
// restore the same look.
bool FormField::textFieldDidEndEditing(UIKit::UITextField&, DidEndEditingReason) {
    setConfiguration(FormFieldConfiguration::standard());
    return true;
}

// Known keys go through the setters, so a subclass's override still counts: "textFieldPlaceholder"
// on a CurrencyFormField changes nothing, because that class ignores the write. Other keys go to
// UIView.
void FormField::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "labelText") {
        setLabelText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "textFieldPlaceholder") {
        setTextFieldPlaceholder(attributeValue<std::string>(value, forKey));
    } else if (forKey == "textFieldText") {
        setTextFieldText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "isSecureTextEntry") {
        setSecureTextEntry(attributeValue<bool>(value, forKey));
    } else {
        UIView::setValue(value, forKey);
    }
}

}  // namespace SiltraKit
