#include "Platform/UIKit/Text/UITextView.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"

namespace UIKit {

std::shared_ptr<NSTextContainer> NSTextContainer::create(CGSize size) {
    return std::shared_ptr<NSTextContainer>(new NSTextContainer(size));
}

const Foundation::Notification::Name& UITextView::textDidChangeNotification() {
    static const Foundation::Notification::Name name("UITextViewTextDidChangeNotification");
    return name;
}

std::shared_ptr<UITextView> UITextView::create(CGRect frame, std::shared_ptr<NSTextContainer> textContainer) {
    return finishCreating(new UITextView(frame, std::move(textContainer)));
}

std::shared_ptr<UITextView> UITextView::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UITextView(coder), coder);
}

UITextView::UITextView(CGRect frame, std::shared_ptr<NSTextContainer> textContainer)
    : UIScrollView(frame),
      textContainer_(textContainer ? std::move(textContainer) : NSTextContainer::create(frame.size)) {}

UITextView::UITextView(const Foundation::NSCoder& coder)
    : UIScrollView(coder), textContainer_(NSTextContainer::create(bounds().size)) {
    if (auto text = coder.decode<std::string>("text")) storage_.setText(*text);
}

UITextView::~UITextView() = default;

void UITextView::setSelectedTextRange(std::optional<UITextRange> range) {
    checkMainThread();
    storage_.setSelection(range);
    if (auto delegate = this->delegate()) delegate->textViewDidChangeSelection(*this);
}

namespace {

std::shared_ptr<Foundation::NSMutableAttributedString> mutableCopy(const Foundation::NSAttributedString& text) {
    auto copy = Foundation::NSMutableAttributedString::create(text.string());
    for (const auto& run : text.runs())
        for (const auto& [key, value] : run.attributes) copy->addAttribute(key, value, run.range);
    return copy;
}

// Sets the key's value over all of the text, or removes it for none.
template <class T>
void applyToAll(Foundation::NSMutableAttributedString* text, const Foundation::NSAttributedString::Key& key,
                const std::optional<T>& value) {
    if (!text || text->length() == 0) return;
    if (value) {
        text->addAttribute(key, *value, {0, text->length()});
    } else {
        text->removeAttribute(key, {0, text->length()});
    }
}

}  // namespace

void UITextView::setFont(std::optional<UIFont> font) {
    checkMainThread();
    font_ = std::move(font);
    applyToAll(attributedText_.get(), Foundation::NSAttributedString::Key::font(), font_);
}

void UITextView::setTextColor(std::optional<UIColor> color) {
    checkMainThread();
    textColor_ = std::move(color);
    applyToAll(attributedText_.get(), Foundation::NSAttributedString::Key::foregroundColor(), textColor_);
}

std::shared_ptr<Foundation::NSAttributedString> UITextView::attributedText() const {
    if (attributedText_ && attributedText_->string() == text()) return mutableCopy(*attributedText_);
    Foundation::NSAttributedString::Attributes attributes;
    if (font_) attributes[Foundation::NSAttributedString::Key::font()] = *font_;
    if (textColor_) attributes[Foundation::NSAttributedString::Key::foregroundColor()] = *textColor_;
    return Foundation::NSAttributedString::create(text(), std::move(attributes));
}

void UITextView::setAttributedText(const std::shared_ptr<Foundation::NSAttributedString>& text) {
    checkMainThread();
    attributedText_ = text ? mutableCopy(*text) : nullptr;
    setText(text ? text->string() : std::string());
}

bool UITextView::canBecomeFirstResponder() const {
    auto window = this->window();
    return window && !window->isHidden() && editable_;
}

bool UITextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (auto delegate = this->delegate(); delegate && !delegate->textViewShouldBeginEditing(*this).value_or(true))
        return false;
    if (!UIScrollView::becomeFirstResponder()) return false;
    if (!storage_.selection()) storage_.setSelection(UITextRange{{storage_.length()}, {storage_.length()}});
    if (auto delegate = this->delegate()) delegate->textViewDidBeginEditing(*this);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (auto delegate = this->delegate(); delegate && !delegate->textViewShouldEndEditing(*this).value_or(true))
        return false;
    if (!UIScrollView::resignFirstResponder()) return false;
    if (auto delegate = this->delegate()) delegate->textViewDidEndEditing(*this);
    return true;
}

void UITextView::resignOnLeavingWindow() {
    UIScrollView::resignOnLeavingWindow();
    if (auto delegate = this->delegate()) delegate->textViewDidEndEditing(*this);
}

bool UITextView::userReplace(Foundation::NSRange range, const std::string& with) {
    if (!isFirstResponder()) return false;
    // The delegate is told the range that is replaced: whole characters.
    range = storage_.characterRange(range);
    if (auto delegate = this->delegate(); delegate && !delegate->textView(*this, range, with).value_or(true))
        return false;
    storage_.replace(range, with);
    if (auto delegate = this->delegate()) delegate->textViewDidChangeSelection(*this);
    Foundation::NotificationCenter::default_()->post(textDidChangeNotification(), sharedAs<UITextView>());
    if (auto delegate = this->delegate()) delegate->textViewDidChange(*this);
    return true;
}

}  // namespace UIKit
