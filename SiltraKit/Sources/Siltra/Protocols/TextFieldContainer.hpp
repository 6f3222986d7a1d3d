#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/Text/UITextField.hpp"

namespace SiltraKit {

// A view that wraps one text field and passes its traits, text and delegate through.
class TextFieldContainer {
public:
    virtual ~TextFieldContainer() = default;

    virtual bool isSecureTextEntry() const = 0;
    virtual void setSecureTextEntry(bool secure) = 0;
    virtual UIKit::UITextAutocorrectionType textFieldAutocorrectionType() const = 0;
    virtual void setTextFieldAutocorrectionType(UIKit::UITextAutocorrectionType type) = 0;
    virtual UIKit::UITextAutocapitalizationType textFieldAutocapitalizeType() const = 0;
    virtual void setTextFieldAutocapitalizeType(UIKit::UITextAutocapitalizationType type) = 0;
    virtual UIKit::UIKeyboardType textFieldKeyboardType() const = 0;
    virtual void setTextFieldKeyboardType(UIKit::UIKeyboardType type) = 0;
    // Held weakly.
    virtual std::shared_ptr<UIKit::UITextFieldDelegate> textFieldDelegate() const = 0;
    virtual void setTextFieldDelegate(const std::shared_ptr<UIKit::UITextFieldDelegate>& delegate) = 0;
    virtual std::optional<std::string> textFieldText() const = 0;
    virtual void setTextFieldText(std::optional<std::string> text) = 0;
    virtual std::optional<std::string> textFieldPlaceholder() const = 0;
    virtual void setTextFieldPlaceholder(std::optional<std::string> placeholder) = 0;
    // Whether the field is the wrapped one (the same object).
    virtual bool isTextField(const UIKit::UITextField& textField) const = 0;
};

}  // namespace SiltraKit
