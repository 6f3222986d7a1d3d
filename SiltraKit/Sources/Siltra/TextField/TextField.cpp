/*
 * Keeps the field's own proxy in the platform delegate slot and sorts other delegates into the
 * proxy's inner and outer places. Creation, Interface Builder preparation and font changes share
 * one look step, which also installs the proxy.
 */
#include "SiltraKit/Sources/Siltra/TextField/TextField.hpp"

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit {

std::shared_ptr<TextField> TextField::create(UIKit::CGRect frame) {
    return finishCreating(new TextField(frame));
}

std::shared_ptr<TextField> TextField::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new TextField(coder), coder);
}

void TextField::didCreate() {
    UITextField::didCreate();
    applyTextFieldLook();
}

void TextField::prepareForInterfaceBuilder() {
    UITextField::prepareForInterfaceBuilder();
    applyTextFieldLook();
}

void TextField::setInnerDelegate(const std::shared_ptr<UIKit::UITextFieldDelegate>& delegate) {
    // Held weakly here and in the proxy, so a containing view that owns the field forms no
    // ownership cycle with it.
    innerDelegate_ = delegate;
    proxy_->inner = innerDelegate_;
}

void TextField::setFontStyle(std::string fontStyle) {
    fontStyle_ = std::move(fontStyle);
    applyTextFieldLook();
}

void TextField::setDelegate(const std::shared_ptr<UIKit::UITextFieldDelegate>& delegate) {
    UITextField::setDelegate(delegate);
    auto slot = UITextField::delegate();
    if (!slot) {
        // After a null assignment the slot is empty and the proxy goes straight back in; outer is
        // not touched.
        UITextField::setDelegate(proxy_);
        return;
    }
    // Any field's proxy stays: assigning another field's delegate routes this field's calls there.
    if (dynamic_cast<TextFieldDelegateProxy*>(slot.get())) return;
    proxy_->outer = delegate;
    // Calls this method once more with the proxy; that pass finds a proxy in the slot and returns,
    // which ends the recursion.
    setDelegate(proxy_);
}

void TextField::applyTextFieldLook() {
    // A proxy leaves setDelegate before outer is written, so applying the look again keeps the
    // user's delegate.
    setDelegate(proxy_);
    setBorderStyle(BorderStyle::none);
    setTintColor(SiltraAsset::Color::Content::highlight().color());
    auto font = themedFontForRawValue(Base::lowercased(fontStyle_));
    setFont(font ? *font : themedFont(SiltraTextStyle::h4()));
}

void TextField::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "fontStyle") {
        setFontStyle(attributeValue<std::string>(value, forKey));
    } else {
        UITextField::setValue(value, forKey);
    }
}

}  // namespace SiltraKit
