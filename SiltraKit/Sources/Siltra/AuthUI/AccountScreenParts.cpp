/*
 * Builds and styles the labels, fields and buttons of the account screens. The functions keep no
 * state: each either returns a new view or changes the field it is given. Views for constraint
 * layout have their autoresizing mask translation turned off here, so a screen only adds them and
 * sets their positions. A field usually takes two steps, setUpField for its label and typing
 * behaviour and makeSecure on top when its text must be hidden.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/AccountScreenParts.hpp"

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/VerticalStack.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit::AccountScreenParts {

std::shared_ptr<UIKit::UILabel> titleLabel(const std::string& text) {
    auto label = UIKit::UILabel::create();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setTextAlignment(UIKit::NSTextAlignment::center);
    label->setTextColor(SiltraAsset::Color::Content::primary().color());
    label->setText(text);
    label->setFont(boldThemedFont(SiltraTextStyle::h1()));
    return label;
}

std::shared_ptr<UIKit::UILabel> instructionLabel(const std::string& text) {
    auto label = UIKit::UILabel::create();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Zero lifts the limit on lines, so a long text wraps instead of being cut off.
    label->setNumberOfLines(0);
    label->setTextAlignment(UIKit::NSTextAlignment::center);
    label->setTextColor(SiltraAsset::Color::Content::secondary().color());
    label->setText(text);
    label->setFont(themedFont(SiltraTextStyle::detail()));
    return label;
}

// No text is set here; the caller fills it in when there is an error to show.
std::shared_ptr<UIKit::UILabel> errorLabel(const std::string& accessibilityIdentifier) {
    auto label = UIKit::UILabel::create();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setFont(themedFont(SiltraTextStyle::small()));
    label->setTextColor(SiltraAsset::Color::Content::important().color());
    label->setAccessibilityIdentifier(accessibilityIdentifier);
    return label;
}

std::shared_ptr<UIKit::UIStackView> fieldStack(const std::shared_ptr<FormField>& field,
                                               const std::shared_ptr<UIKit::UILabel>& errorLabel) {
    auto stack = verticalStack({field, errorLabel});
    // The gap of 5 points lies between the field and its error line.
    stack->setSpacing(5);
    return stack;
}

std::shared_ptr<RoundedButton> mainButton(const std::string& title) {
    auto button = RoundedButton::create();
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    button->setTitle(title, UIKit::UIControl::State::normal);
    button->titleLabel()->setFont(boldThemedFont(SiltraTextStyle::title()));
    // The button carries its own height constraint, so the screen must not ask for another height.
    button->heightAnchor().constraintEqualToConstant(48)->setActive(true);
    return button;
}

void setUpField(FormField& field, const std::string& labelText, UIKit::UIKeyboardType keyboard,
                const std::string& accessibilityIdentifier) {
    field.setTranslatesAutoresizingMaskIntoConstraints(false);
    field.setLabelText(labelText);
    const auto& textField = field.textField();
    textField->setKeyboardType(keyboard);
    textField->setAutocorrectionType(UIKit::UITextAutocorrectionType::no);
    textField->setAutocapitalizationType(UIKit::UITextAutocapitalizationType::none);
    // The identifier goes on the inner text field, not on the FormField around it, so a lookup by
    // it finds the view that takes the typing.
    textField->setAccessibilityIdentifier(accessibilityIdentifier);
}

void makeSecure(FormField& field, const UIKit::UITextContentType& contentType) {
    field.setTextFieldContentType(contentType);
    field.setSecureTextEntry(true);
    // The identifier is the same for each field made secure, so on a screen with two of them it
    // does not tell their buttons apart.
    field.setShowHideButtonAccessibilityIdentifier("toggle");
}

}  // namespace SiltraKit::AccountScreenParts
