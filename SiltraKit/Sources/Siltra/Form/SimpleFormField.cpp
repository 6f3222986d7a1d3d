/*
 * Turns the base form row into a lighter one with an error line and an optional text button. The
 * base set-up calls the overrides here, so the parts are added at its steps. The delegate supplies
 * the button's title and is asked again at set-up, on a delegate change and on each superview
 * move. The stored error message feeds the error line and decides which look the editing callbacks
 * choose.
 */
#include "SiltraKit/Sources/Siltra/Form/SimpleFormField.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/Form/VisualFormats.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit {

using UIKit::NSLayoutConstraint;

std::shared_ptr<SimpleFormField> SimpleFormField::create(UIKit::CGRect frame) {
    return finishCreating(new SimpleFormField(frame));
}

std::shared_ptr<SimpleFormField> SimpleFormField::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new SimpleFormField(coder), coder);
}

void SimpleFormField::sharedInit() {
    // Set before the base set-up so that the configuration applied at the end of creation is this
    // look and not the standard one.
    setConfiguration(FormFieldConfiguration::simpleUnfocused());
    FormField::sharedInit();
}

void SimpleFormField::buildInterface() {
    FormField::buildInterface();
    errorLabel_->setFont(themedFont(SiltraTextStyle::caption2()));
    errorLabel_->setTextColor(SiltraAsset::Color::Content::important().color());
    errorLabel_->heightAnchor().constraintEqualToConstant(10)->setActive(true);
    errorLabel_->setNumberOfLines(2);
    // Added after the base has placed the caption and the container, so it lands below them. It
    // has no key in the views map; the stack positions it.
    stackView()->addArrangedSubview(errorLabel_);
}

// The base version is not called, so its 48-point text field and 16-point side insets do not
// apply. Here the container asks for 2 + 20 + 16 = 38 points in height.
void SimpleFormField::buildConstraints(const Views& views) {
    auto constraints = constraintsFromVisualFormats(
        {"H:|-0@750-[stackView]-0@750-|", "V:|-0@750-[stackView(86@750)]-0@750-|", "V:|-16@1000-[label(20@750)]",
         "V:[textField(20@750)]", "H:|-0@750-[inputStackView]-0@750-|", "V:|-2@750-[inputStackView]-16@750-|"},
        views);
    // These two priorities decide who gives way when width is short: the text field shrinks and
    // the button keeps room for its title.
    textField()->setContentCompressionResistancePriority(250, NSLayoutConstraint::Axis::horizontal);
    button()->setContentHuggingPriority(750, NSLayoutConstraint::Axis::horizontal);
    NSLayoutConstraint::activate(constraints);
}

void SimpleFormField::configureButton() {
    // A missing delegate and a delegate without a title end the same way, with the button hidden
    // and the rest of the set-up skipped.
    auto title = delegate_ ? delegate_->simpleFormFieldButtonTitle() : nullptr;
    if (!title) {
        button()->setHidden(true);
        return;
    }
    button()->addTarget(sharedAs<SimpleFormField>(), UIKIT_ACTION(SimpleFormField, buttonTapped),
                        UIKit::UIControl::Event::touchUpInside);
    button()->setBackgroundColor(UIKit::UIColor::clear());
    button()->setHidden(false);
    title->addAttribute(Foundation::NSAttributedString::Key::foregroundColor(),
                        SiltraAsset::Color::Content::highlight().color(), {0, title->length()});
    button()->setAttributedTitle(title, UIKit::UIControl::State::normal);
}

void SimpleFormField::buttonTapped() {
    if (delegate_) delegate_->simpleFormFieldButtonTapped();
}

void SimpleFormField::setDelegate(std::shared_ptr<SimpleFormFieldDelegate> delegate) {
    delegate_ = std::move(delegate);
    // The set-up during creation ran without a delegate and hid the button, so it has to be
    // repeated here for a title to appear.
    configureButton();
}

void SimpleFormField::setErrorMessage(std::optional<std::string> message) {
    errorMessage_ = std::move(message);
    errorLabel_->setText(errorMessage_);
}

std::optional<std::string> SimpleFormField::errorLabelAccessibilityIdentifier() const {
    return errorLabel_->accessibilityIdentifier();
}

void SimpleFormField::setErrorLabelAccessibilityIdentifier(std::optional<std::string> identifier) {
    errorLabel_->setAccessibilityIdentifier(std::move(identifier));
}

std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> SimpleFormField::accessibilityElements() const {
    return std::vector<std::shared_ptr<Foundation::NSObject>>{textField(), label(), errorLabel_};
}

FormFieldConfiguration SimpleFormField::restingLook() const {
    return errorMessage_ ? FormFieldConfiguration::simpleError() : FormFieldConfiguration::simpleUnfocused();
}

bool SimpleFormField::textFieldDidBeginEditing(UIKit::UITextField&) {
    // An error outranks focus: while a message is set, beginning and ending editing both give the
    // error look.
    setConfiguration(errorMessage_ ? FormFieldConfiguration::simpleError() : FormFieldConfiguration::simpleFocused());
    return true;
}

bool SimpleFormField::textFieldDidEndEditing(UIKit::UITextField&) {
    setConfiguration(restingLook());
    return true;
}

// Overridden along with the plain variant, since the base's version would bring back the standard
// look.
bool SimpleFormField::textFieldDidEndEditing(UIKit::UITextField&, DidEndEditingReason) {
    setConfiguration(restingLook());
    return true;
}

}  // namespace SiltraKit
