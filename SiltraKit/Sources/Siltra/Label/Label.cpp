/*
 * Keeps a label's font in step with its style name. Creation, a new style name and preparation for
 * Interface Builder all end in applyLabelStyle, which sets the line count and the font together.
 */
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace SiltraKit {

std::shared_ptr<Label> Label::create(UIKit::CGRect frame) {
    return finishCreating(new Label(frame));
}

std::shared_ptr<Label> Label::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new Label(coder), coder);
}

void Label::didCreate() {
    UILabel::didCreate();
    applyLabelStyle();
}

void Label::setFontStyle(std::string fontStyle) {
    fontStyle_ = std::move(fontStyle);
    applyLabelStyle();
}

void Label::prepareForInterfaceBuilder() {
    UILabel::prepareForInterfaceBuilder();
    applyLabelStyle();
}

void Label::setValue(const std::any& value, const std::string& forKey) {
    // The key is matched exactly, case included; other keys go to the base class.
    if (forKey == "fontStyle")
        setFontStyle(attributeValue<std::string>(value, forKey));
    else
        UILabel::setValue(value, forKey);
}

void Label::applyLabelStyle() {
    // Zero lifts the line limit; a limit set elsewhere is overwritten whenever the style is
    // applied again.
    setNumberOfLines(0);
    auto font = themedFontForRawValue(Base::lowercased(fontStyle_));
    // An unknown style name falls back to the body style, while fontStyle() still returns the name
    // as given.
    setFont(font ? *font : themedFont(SiltraTextStyle::body()));
}

}  // namespace SiltraKit
