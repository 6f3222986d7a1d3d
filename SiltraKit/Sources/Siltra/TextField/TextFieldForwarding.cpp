/*
 * Implements a container's text field properties by passing each call to the field that
 * forwardedTextField() returns. No value is stored on the way, so changes made directly on the
 * field show up in the next read. The delegate pair is the exception to plain forwarding: it works
 * on the proxy's outer place.
 */
#include "SiltraKit/Sources/Siltra/TextField/TextFieldForwarding.hpp"

namespace SiltraKit {

std::optional<std::string> TextFieldForwarding::textFieldAccessibilityIdentifier() const {
    return forwardedTextField().accessibilityIdentifier();
}

void TextFieldForwarding::setTextFieldAccessibilityIdentifier(std::optional<std::string> identifier) {
    forwardedTextField().setAccessibilityIdentifier(std::move(identifier));
}

bool TextFieldForwarding::isSecureTextEntry() const {
    return forwardedTextField().isSecureTextEntry();
}

void TextFieldForwarding::setSecureTextEntry(bool secure) {
    forwardedTextField().setSecureTextEntry(secure);
}

UIKit::UITextAutocorrectionType TextFieldForwarding::textFieldAutocorrectionType() const {
    return forwardedTextField().autocorrectionType();
}

void TextFieldForwarding::setTextFieldAutocorrectionType(UIKit::UITextAutocorrectionType type) {
    forwardedTextField().setAutocorrectionType(type);
}

UIKit::UITextAutocapitalizationType TextFieldForwarding::textFieldAutocapitalizeType() const {
    return forwardedTextField().autocapitalizationType();
}

void TextFieldForwarding::setTextFieldAutocapitalizeType(UIKit::UITextAutocapitalizationType type) {
    forwardedTextField().setAutocapitalizationType(type);
}

UIKit::UIKeyboardType TextFieldForwarding::textFieldKeyboardType() const {
    return forwardedTextField().keyboardType();
}

void TextFieldForwarding::setTextFieldKeyboardType(UIKit::UIKeyboardType type) {
    forwardedTextField().setKeyboardType(type);
}

std::shared_ptr<UIKit::UITextFieldDelegate> TextFieldForwarding::textFieldDelegate() const {
    // The field's platform delegate would be the proxy itself, so the user's delegate is read from
    // outer. It is held weakly, and null comes back once it is gone.
    return forwardedTextField().proxy()->outer.lock();
}

void TextFieldForwarding::setTextFieldDelegate(const std::shared_ptr<UIKit::UITextFieldDelegate>& delegate) {
    // Written straight to the proxy, so the platform slot keeps its value; null clears the outer
    // delegate. On a CurrencyTextField this displaces the field itself, which starts out in that
    // place.
    forwardedTextField().proxy()->outer = delegate;
}

std::optional<std::string> TextFieldForwarding::textFieldText() const {
    return forwardedTextField().text();
}

void TextFieldForwarding::setTextFieldText(std::optional<std::string> text) {
    // In UIKit a text set from code sends no editingChanged, so targets of that event do not hear
    // of this change.
    forwardedTextField().setText(std::move(text));
}

std::optional<std::string> TextFieldForwarding::textFieldPlaceholder() const {
    return forwardedTextField().placeholder();
}

void TextFieldForwarding::setTextFieldPlaceholder(std::optional<std::string> placeholder) {
    forwardedTextField().setPlaceholder(std::move(placeholder));
}

bool TextFieldForwarding::isTextField(const UIKit::UITextField& textField) const {
    // Compares identity, not content: two fields with the same text are still different. The field
    // handed to a delegate callback can be tested this way.
    return &textField == &forwardedTextField();
}

}  // namespace SiltraKit
