#include "Platform/UIKit/Text/UITextField.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"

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
    checkMainThread();
    storage_.setText(text.value_or(""));
}

std::optional<UITextRange> UITextField::textRange(UITextPosition from, UITextPosition to) const {
    return storage_.range(from, to);
}

void UITextField::setSelectedTextRange(std::optional<UITextRange> range) {
    checkMainThread();
    storage_.setSelection(range);
    if (auto delegate = this->delegate()) delegate->textFieldDidChangeSelection(*this);
}

void UITextField::replace(const UITextRange& range, const std::string& withText) {
    checkMainThread();
    storage_.replace(range.nsRange(), withText);
}

void UITextField::deleteBackward() {
    checkMainThread();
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

void UITextField::resignOnLeavingWindow() {
    UIControl::resignOnLeavingWindow();
    tellDidEndEditing();
    sendActions(Event::editingDidEnd);
}

void UITextField::tellDidEndEditing() {
    auto delegate = this->delegate();
    if (delegate && !delegate->textFieldDidEndEditing(*this, DidEndEditingReason::committed))
        delegate->textFieldDidEndEditing(*this);
}

bool UITextField::userReplace(Foundation::NSRange range, const std::string& with) {
    if (!isFirstResponder()) return false;
    // The delegate is told the range that is replaced: whole characters.
    range = storage_.characterRange(range);
    if (auto delegate = this->delegate(); delegate && !delegate->textField(*this, range, with).value_or(true))
        return false;
    storage_.replace(range, with);
    if (auto delegate = this->delegate()) delegate->textFieldDidChangeSelection(*this);
    sendActions(Event::editingChanged);
    return true;
}

}  // namespace UIKit
