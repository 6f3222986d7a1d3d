/*
 * Wraps a text area in a form row and forwards the row's text, placeholder, font style and
 * delegate to it. The row keeps no copy of these values, so the text area is the single source for
 * both getters and setters. Creation adds the text area, pins it and then draws the row's look;
 * attributes set by key end in the same setters as direct calls.
 */
#include "SiltraKit/Sources/Siltra/Form/TextAreaFormField.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

std::shared_ptr<TextAreaFormField> TextAreaFormField::create(UIKit::CGRect frame) {
    return finishCreating(new TextAreaFormField(frame));
}

std::shared_ptr<TextAreaFormField> TextAreaFormField::create(const Foundation::NSCoder& coder) {
    // A coder that fails decoding yields null before a field is allocated.
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new TextAreaFormField(coder), coder);
}

void TextAreaFormField::didCreate() {
    UIView::didCreate();
    sharedInit();
}

void TextAreaFormField::prepareForInterfaceBuilder() {
    UIView::prepareForInterfaceBuilder();
    sharedInit();
}

void TextAreaFormField::sharedInit() {
    // The text area must be a subview before its anchors are tied to the row's.
    addSubview(textArea_);
    buildConstraints();
    applyRowLook();
}

void TextAreaFormField::buildConstraints() {
    textArea_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The negative constant lifts the lower edge: in a row 100 points high the text area spans 0
    // to 82.
    UIKit::NSLayoutConstraint::activate({textArea_->topAnchor().constraintEqualTo(topAnchor()),
                                         textArea_->leadingAnchor().constraintEqualTo(leadingAnchor()),
                                         textArea_->trailingAnchor().constraintEqualTo(trailingAnchor()),
                                         textArea_->bottomAnchor().constraintEqualTo(bottomAnchor(), -18)});
}

void TextAreaFormField::applyRowLook() {
    setBackgroundColor(UIKit::UIColor::clear());
    // The line belongs to the row itself, not to the text area, so it stays under the 18-point
    // gap.
    addBorder(*this, UIKit::UIRectEdge::bottom, SiltraAsset::Color::Content::tertiary().color(), 0.5);
}

void TextAreaFormField::setTextAreaDelegate(const std::shared_ptr<UIKit::UITextViewDelegate>& delegate) {
    textArea_->setDelegate(delegate);
}

void TextAreaFormField::setPlaceholderText(std::optional<std::string> text) {
    textArea_->setPlaceholderText(std::move(text));
}

void TextAreaFormField::setTextAreaText(std::string text) {
    textArea_->setText(std::move(text));
}

void TextAreaFormField::setFontStyle(std::string fontStyle) {
    textArea_->setFontStyle(std::move(fontStyle));
}

void TextAreaFormField::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "placeholderText") {
        setPlaceholderText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "textAreaText") {
        setTextAreaText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "fontStyle") {
        setFontStyle(attributeValue<std::string>(value, forKey));
    } else {
        // Unknown keys are left to the base view.
        UIView::setValue(value, forKey);
    }
}

}  // namespace SiltraKit
