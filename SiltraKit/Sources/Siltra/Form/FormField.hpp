#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/Form/Configuration/FormFieldConfiguration.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"
#include "SiltraKit/Sources/Siltra/Protocols/SiltraResponder.hpp"
#include "SiltraKit/Sources/Siltra/TextField/TextField.hpp"
#include "SiltraKit/Sources/Siltra/TextField/TextFieldForwarding.hpp"

namespace SiltraKit {

// The labelled entry row: a caption above a rounded container that holds a text field and a small
// button showing or hiding a password. The look follows focus (standard, focused); the button shows
// only for the password and one-time-code content types. The field is its text field's inner
// delegate; a screen that wants the text field's calls sets itself as textFieldDelegate.
class SILTRAKIT_API FormField : public UIKit::UIView,
                                public TextFieldForwarding,
                                public SiltraResponder,
                                public UIKit::UITextFieldDelegate {
public:
    using Views = std::map<std::string, std::shared_ptr<UIKit::UIView>>;

    static std::shared_ptr<FormField> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // None when the coder fails.
    static std::shared_ptr<FormField> create(const Foundation::NSCoder& coder);

    // The parts; for the library's own use, except button and textField.
    const std::shared_ptr<UIKit::UIStackView>& stackView() const { return stackView_; }
    const std::shared_ptr<Label>& label() const { return label_; }
    const std::shared_ptr<UIKit::UIView>& textFieldContainerView() const { return textFieldContainerView_; }
    const std::shared_ptr<UIKit::UIStackView>& inputStackView() const { return inputStackView_; }
    const std::shared_ptr<PillButton>& button() const { return button_; }
    const std::shared_ptr<TextField>& textField() const { return textField_; }
    // The delegate's change call stays callable beside the accessor of the same name.
    using UIKit::UITextFieldDelegate::textField;

    const FormFieldConfiguration& configuration() const { return configuration_; }
    // Applies the look at once.
    void setConfiguration(FormFieldConfiguration configuration);

    std::optional<std::string> showHideButtonAccessibilityIdentifier() const;
    void setShowHideButtonAccessibilityIdentifier(std::optional<std::string> identifier);
    std::optional<UIKit::UITextContentType> textFieldContentType() const;
    // Sets the button up again.
    void setTextFieldContentType(std::optional<UIKit::UITextContentType> type);
    UIKit::UIReturnKeyType textFieldReturnKeyType() const;
    void setTextFieldReturnKeyType(UIKit::UIReturnKeyType type);
    std::optional<std::string> labelText() const;
    void setLabelText(std::optional<std::string> text);

    // Answered by the text field; the form field itself never becomes first responder.
    bool isFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // Always the text field and the button; writes are ignored.
    std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> accessibilityElements() const override;
    void setAccessibilityElements(std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>>) override {}
    bool isAccessibilityElement() const override { return false; }
    void setIsAccessibilityElement(bool) override {}

    void prepareForInterfaceBuilder() override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;
    void setValue(const std::any& value, const std::string& forKey) override;

    bool textFieldDidBeginEditing(UIKit::UITextField& textField) override;
    bool textFieldDidEndEditing(UIKit::UITextField& textField) override;
    bool textFieldDidEndEditing(UIKit::UITextField& textField, DidEndEditingReason reason) override;

    // The show/hide button's action.
    void toggleTextFieldPaswordVisibility();

protected:
    TextField& forwardedTextField() const override { return *textField_; }
    explicit FormField(UIKit::CGRect frame) : UIView(frame) {}
    explicit FormField(const Foundation::NSCoder& coder) : UIView(coder) {}
    void didCreate() override;

    // Set-up hooks. A subclass sets its starting look (and may put another text field in place)
    // before it calls the base's sharedInit, which builds the tree around the text field it finds.
    virtual void sharedInit();
    virtual void buildInterface();
    // Replacing it replaces every constraint of the base.
    virtual void buildConstraints(const Views& views);
    virtual void configureButton();
    // Runs on every move to a superview.
    virtual void toggleButtonVisibility();
    void setTextField(std::shared_ptr<TextField> textField) { textField_ = std::move(textField); }

private:
    static constexpr UIKit::CGFloat cornerRadius = 6;

    void applyConfiguration();
    bool isProtected() const;
    void configureRadius();
    void configureTextStyles();

    std::shared_ptr<UIKit::UIStackView> stackView_ = UIKit::UIStackView::create();
    std::shared_ptr<Label> label_ = Label::create();
    std::shared_ptr<UIKit::UIView> textFieldContainerView_ = UIKit::UIView::create();
    std::shared_ptr<UIKit::UIStackView> inputStackView_ = UIKit::UIStackView::create();
    std::shared_ptr<PillButton> button_ = PillButton::create();
    std::shared_ptr<TextField> textField_ = TextField::create();
    FormFieldConfiguration configuration_ = FormFieldConfiguration::standard();
};

}  // namespace SiltraKit
