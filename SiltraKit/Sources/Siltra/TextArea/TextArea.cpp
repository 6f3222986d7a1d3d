/*
 * Keeps a placeholder label inside the text view and decides from the text whether it shows. Setup
 * needs a shared owner for the notification observer, so it starts in didCreate and not in the
 * constructor. Text, alignment and font changes made in code go through one look step, while typed
 * edits arrive by notification and only switch the label's visibility.
 */
#include "SiltraKit/Sources/Siltra/TextArea/TextArea.hpp"

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit {

std::shared_ptr<TextArea> TextArea::create(UIKit::CGRect frame, std::shared_ptr<UIKit::NSTextContainer> textContainer) {
    return finishCreating(new TextArea(frame, std::move(textContainer)));
}

std::shared_ptr<TextArea> TextArea::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new TextArea(coder), coder);
}

TextArea::~TextArea() {
    // By now no shared pointer to this object can be made, so the observer is passed as a weak
    // one.
    Foundation::NotificationCenter::default_()->removeObserver(std::weak_ptr<void>(weak_from_this()));
}

void TextArea::didCreate() {
    UITextView::didCreate();
    sharedInit();
}

void TextArea::prepareForInterfaceBuilder() {
    UITextView::prepareForInterfaceBuilder();
    sharedInit();
}

void TextArea::sharedInit() {
    auto self = sharedAs<TextArea>();
    Foundation::NotificationCenter::default_()->addObserver(self, &TextArea::textDidChange, textDidChangeNotification(),
                                                            self);
    addSubview(label_);
    buildConstraints();
    applyTextAreaLook();
}

void TextArea::buildConstraints() {
    // Otherwise UIKit would turn the label's autoresizing mask into constraints that compete with
    // the ones below.
    label_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // No constraint here sets the label's height; only its top edge, leading edge and width follow
    // the text view.
    UIKit::NSLayoutConstraint::activate({label_->leadingAnchor().constraintEqualTo(leadingAnchor()),
                                         label_->widthAnchor().constraintEqualTo(widthAnchor()),
                                         label_->topAnchor().constraintEqualTo(topAnchor())});
}

void TextArea::applyTextAreaLook() {
    label_->setBackgroundColor(UIKit::UIColor::clear());
    label_->setHidden(!text().empty());
    label_->setTextColor(SiltraAsset::Color::Content::tertiary().color());
    label_->setTextAlignment(textAlignment());
    setTintColor(SiltraAsset::Color::Content::highlight().color());
    // With scrolling off, UIKit gives the text view an intrinsic height that fits all its text,
    // which lets Auto Layout grow it.
    setScrollEnabled(false);
    // The padding and the insets both go to zero, so typed text starts at the same edges the label
    // is pinned to and does not jump away from the placeholder.
    textContainer()->setLineFragmentPadding(0);
    setTextContainerInset(UIKit::UIEdgeInsets::zero());
    setBackgroundColor(UIKit::UIColor::clear());
    auto font = themedFontForRawValue(Base::lowercased(fontStyle_));
    if (!font) font = themedFont(UIKit::UIFont::TextStyle::body());
    label_->setFont(*font);
    setFont(*font);
}

void TextArea::setFontStyle(std::string fontStyle) {
    fontStyle_ = std::move(fontStyle);
    applyTextAreaLook();
}

void TextArea::setText(std::string text) {
    // The base class stores the text first, because the look step reads text() back to show or
    // hide the label.
    UITextView::setText(std::move(text));
    applyTextAreaLook();
}

void TextArea::setTextAlignment(UIKit::NSTextAlignment alignment) {
    // Stored first for the same reason: the label copies its alignment from textAlignment().
    UITextView::setTextAlignment(alignment);
    applyTextAreaLook();
}

void TextArea::textDidChange(const Foundation::Notification&) {
    label_->setHidden(!text().empty());
}

void TextArea::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "fontStyle") {
        setFontStyle(attributeValue<std::string>(value, forKey));
    } else if (forKey == "placeholderText") {
        setPlaceholderText(attributeValue<std::string>(value, forKey));
    } else {
        UITextView::setValue(value, forKey);
    }
}

}  // namespace SiltraKit
