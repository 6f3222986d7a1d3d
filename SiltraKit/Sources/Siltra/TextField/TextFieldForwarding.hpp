/*
 * Lets a container view offer its inner text field's settings as its own after supplying one hook,
 * forwardedTextField(). Every accessor asks that hook again, so the class itself has no state to
 * keep in step with the field.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "SiltraKit/Sources/Siltra/Protocols/TextFieldContainer.hpp"
#include "SiltraKit/Sources/Siltra/TextField/TextField.hpp"

namespace SiltraKit {

// A text-field container whose requirements read and write its text field straight through; the
// delegate is the text field's outer delegate, not its platform slot.
class SILTRAKIT_API TextFieldForwarding : public TextFieldContainer {
public:
    // Concerns the inner field's identifier, which leaves one set on the container itself
    // separate.
    std::optional<std::string> textFieldAccessibilityIdentifier() const;
    void setTextFieldAccessibilityIdentifier(std::optional<std::string> identifier);

    bool isSecureTextEntry() const override;
    void setSecureTextEntry(bool secure) override;
    UIKit::UITextAutocorrectionType textFieldAutocorrectionType() const override;
    void setTextFieldAutocorrectionType(UIKit::UITextAutocorrectionType type) override;
    UIKit::UITextAutocapitalizationType textFieldAutocapitalizeType() const override;
    void setTextFieldAutocapitalizeType(UIKit::UITextAutocapitalizationType type) override;
    UIKit::UIKeyboardType textFieldKeyboardType() const override;
    void setTextFieldKeyboardType(UIKit::UIKeyboardType type) override;
    std::shared_ptr<UIKit::UITextFieldDelegate> textFieldDelegate() const override;
    void setTextFieldDelegate(const std::shared_ptr<UIKit::UITextFieldDelegate>& delegate) override;
    std::optional<std::string> textFieldText() const override;
    void setTextFieldText(std::optional<std::string> text) override;
    std::optional<std::string> textFieldPlaceholder() const override;
    void setTextFieldPlaceholder(std::optional<std::string> placeholder) override;
    bool isTextField(const UIKit::UITextField& textField) const override;

protected:
    // Returns a reference, so the field must exist before any accessor is called and outlive the
    // call. It is const yet gives a mutable field, which lets getters and setters share it. Return
    // the same field each time, because isTextField compares its address.
    virtual TextField& forwardedTextField() const = 0;
};

}  // namespace SiltraKit
