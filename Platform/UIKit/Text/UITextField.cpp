#include "Platform/UIKit/Text/UITextField.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Base/Text.hpp"
#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/CoreText/TextDrawing.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Text/TextLayoutOptions.hpp"

namespace UIKit {

std::shared_ptr<UITextField> UITextField::create(CGRect frame) {
    return finishCreating(new UITextField(frame));
}

std::shared_ptr<UITextField> UITextField::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UITextField(coder), coder);
}

UITextField::UITextField(const Foundation::NSCoder& coder) : UIControl(coder) {
    if (auto text = coder.decode<std::string>("text")) storage_.setText(*text);
    if (auto placeholder = coder.decode<std::string>("placeholder")) placeholder_ = *placeholder;
}

UITextField::~UITextField() = default;

void UITextField::setText(std::optional<std::string> text) {
    storage_.setText(text.value_or(""));
}

std::optional<UITextRange> UITextField::textRange(UITextPosition from, UITextPosition to) const {
    return storage_.range(from, to);
}

void UITextField::setSelectedTextRange(std::optional<UITextRange> range) {
    storage_.setSelection(range);
    if (auto delegate = this->delegate()) delegate->textFieldDidChangeSelection(*this);
}

void UITextField::replace(const UITextRange& range, const std::string& withText) {
    storage_.replace(range.nsRange(), withText);
}

void UITextField::deleteBackward() {
    if (auto range = storage_.backwardDeletionRange()) storage_.replace(*range, "");
}

std::optional<UITextPosition> UITextField::closestPosition(CGPoint to) const {
    auto width = bounds().size.width;
    if (width <= 0) return endOfDocument();
    auto fraction = std::clamp(to.x / width, 0.0, 1.0);
    return storage_.characterBoundary(static_cast<std::size_t>(std::lround(fraction * storage_.length())));
}

bool UITextField::canBecomeFirstResponder() const {
    auto window = this->window();
    return window && !window->isHidden() && isEnabled();
}

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (auto delegate = this->delegate(); delegate && !delegate->textFieldShouldBeginEditing(*this).value_or(true))
        return false;
    if (!UIControl::becomeFirstResponder()) return false;
    if (!storage_.selection()) storage_.setSelection(UITextRange{endOfDocument(), endOfDocument()});
    if (auto delegate = this->delegate()) delegate->textFieldDidBeginEditing(*this);
    sendActions(Event::editingDidBegin);
    return true;
}

bool UITextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (auto delegate = this->delegate(); delegate && !delegate->textFieldShouldEndEditing(*this).value_or(true))
        return false;
    if (!UIControl::resignFirstResponder()) return false;
    tellDidEndEditing();
    sendActions(Event::editingDidEnd);
    return true;
}

void UITextField::tellDidEndEditing() {
    auto delegate = this->delegate();
    if (delegate && !delegate->textFieldDidEndEditing(*this, DidEndEditingReason::committed))
        delegate->textFieldDidEndEditing(*this);
}

bool UITextField::userReplace(Foundation::NSRange range, const std::string& with) {
    if (!isFirstResponder()) return false;
    if (auto delegate = this->delegate(); delegate && !delegate->textField(*this, range, with).value_or(true))
        return false;
    storage_.replace(range, with);
    if (auto delegate = this->delegate()) delegate->textFieldDidChangeSelection(*this);
    sendActions(Event::editingChanged);
    return true;
}

void UITextField::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    auto box = bounds();
    if (borderStyle_ != BorderStyle::none) {
        // A rounded field is white inside a light grey hairline; the others have a plain line.
        bool rounded = borderStyle_ == BorderStyle::roundedRect;
        CoreGraphics::CGPath outline;
        CGFloat radius = rounded ? 5 : 0;
        outline.addRoundedRect(box.insetBy(0.25, 0.25), {radius, radius, radius, radius});
        if (rounded) {
            context->setFillColor(UIColor::white().cgColor());
            context->fill(outline);
        }
        context->setStrokeColor(rounded ? CGColor{0.8, 0.8, 0.8, 1} : CGColor{0, 0, 0, 1});
        context->setLineWidth(0.5);
        context->stroke(outline);
        box = box.insetBy(7, 0);
    }
    bool placeholderShows = !hasText();
    std::string shown = placeholderShows ? placeholder_.value_or("") : *text();
    if (!placeholderShows && secureTextEntry_) {
        std::string dots;
        for (std::size_t i = Base::graphemeCount(shown); i > 0; --i) dots += "\u2022";
        shown = dots;
    }
    if (shown.empty()) return;
    auto options = textLayoutOptions(box.width(), textAlignment_, NSLineBreakMode::byClipping);
    options.maxLines = 1;
    auto layout = CoreText::TextLayout::cached(shown, {{0, font_.textFont()}}, options);
    auto color = placeholderShows ? CGColor{60.0 / 255, 60.0 / 255, 67.0 / 255, 0.3}
                                  : textColor_.value_or(UIColor::black()).cgColor();
    context->saveGState();
    context->clip(box);
    CoreText::drawText(layout, {box.minX(), box.midY() - layout.size.height / 2}, {{0, color}}, *context);
    context->restoreGState();
}

}  // namespace UIKit
