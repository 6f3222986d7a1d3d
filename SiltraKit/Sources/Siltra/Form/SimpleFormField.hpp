#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "SiltraKit/Sources/Siltra/Form/FormField.hpp"

namespace SiltraKit {

// Gives a simple form field's trailing button its title and hears its taps.
class SimpleFormFieldDelegate {
public:
    virtual ~SimpleFormFieldDelegate() = default;
    // Asked each time the button is set up; none hides it. The field colours this very string.
    virtual std::shared_ptr<Foundation::NSMutableAttributedString> simpleFormFieldButtonTitle() = 0;
    virtual void simpleFormFieldButtonTapped() = 0;
};

// The light form row: a caption, an underlined transparent input row and a small error line below.
// Its button is an optional trailing text button owned by its delegate, which it keeps alive. The look
// is unfocused, focused, or the error look whenever an error message is set (also an empty one),
// changing at the next begin or end of editing.
class SILTRAKIT_API SimpleFormField : public FormField {
public:
    static std::shared_ptr<SimpleFormField> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<SimpleFormField> create(const Foundation::NSCoder& coder);

    // Held strongly; a write sets the button up again.
    const std::shared_ptr<SimpleFormFieldDelegate>& delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<SimpleFormFieldDelegate> delegate);
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    // Changes the error line's text only.
    void setErrorMessage(std::optional<std::string> message);
    std::optional<std::string> errorLabelAccessibilityIdentifier() const;
    void setErrorLabelAccessibilityIdentifier(std::optional<std::string> identifier);
    // For the library's own use.
    const std::shared_ptr<Label>& errorLabel() const { return errorLabel_; }

    // Asks the delegate for the title again.
    void configureButton() override;

    // The text field, the caption and the error line.
    std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> accessibilityElements() const override;

    bool textFieldDidBeginEditing(UIKit::UITextField& textField) override;
    bool textFieldDidEndEditing(UIKit::UITextField& textField) override;
    bool textFieldDidEndEditing(UIKit::UITextField& textField, DidEndEditingReason reason) override;

    void buttonTapped();

protected:
    explicit SimpleFormField(UIKit::CGRect frame) : FormField(frame) {}
    explicit SimpleFormField(const Foundation::NSCoder& coder) : FormField(coder) {}

    void sharedInit() override;
    void buildInterface() override;
    void buildConstraints(const Views& views) override;
    // The button follows the delegate's title on every move, not the content type.
    void toggleButtonVisibility() override { configureButton(); }

private:
    FormFieldConfiguration restingLook() const;

    std::shared_ptr<Label> errorLabel_ = Label::create();
    std::shared_ptr<SimpleFormFieldDelegate> delegate_;
    std::optional<std::string> errorMessage_;
};

}  // namespace SiltraKit
