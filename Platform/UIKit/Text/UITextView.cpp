#include "Platform/UIKit/Text/UITextView.hpp"

#include "Platform/CoreText/TextDrawing.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Text/TextLayoutOptions.hpp"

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
    font_ = std::move(font);
    applyToAll(attributedText_.get(), Foundation::NSAttributedString::Key::font(), font_);
}

void UITextView::setTextColor(std::optional<UIColor> color) {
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

bool UITextView::userReplace(Foundation::NSRange range, const std::string& with) {
    if (!isFirstResponder()) return false;
    if (auto delegate = this->delegate(); delegate && !delegate->textView(*this, range, with).value_or(true))
        return false;
    storage_.replace(range, with);
    if (auto delegate = this->delegate()) delegate->textViewDidChangeSelection(*this);
    Foundation::NotificationCenter::default_()->post(textDidChangeNotification(), sharedAs<UITextView>());
    if (auto delegate = this->delegate()) delegate->textViewDidChange(*this);
    return true;
}

namespace {

// The font of each run of the text, the view's font where a run has none.
std::vector<CoreText::TextLayout::Span> fontSpans(const Foundation::NSAttributedString& text, const UIFont& font) {
    std::vector<CoreText::TextLayout::Span> spans;
    for (const auto& run : text.runs()) {
        auto found = run.attributes.find(Foundation::NSAttributedString::Key::font());
        auto* own = found == run.attributes.end() ? nullptr : std::any_cast<UIFont>(&found->second);
        spans.push_back({run.range.length, (own ? *own : font).textFont()});
    }
    if (spans.empty()) spans.push_back({0, font.textFont()});
    return spans;
}

}  // namespace

CoreText::TextLayout UITextView::textLayout(CGFloat width) const {
    auto options = textLayoutOptions(width, textAlignment_, NSLineBreakMode::byWordWrapping);
    options.lineAfterFinalBreak = true;
    auto text = attributedText();
    return CoreText::TextLayout::cached(text->string(), fontSpans(*text, font_.value_or(UIFont::systemFont(12))),
                                        options);
}

void UITextView::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    auto text = attributedText();
    if (text->length() == 0) return;
    using Key = Foundation::NSAttributedString::Key;
    auto colorOf = [](const Foundation::NSAttributedString::Attributes& attributes) -> std::optional<UIColor> {
        auto found = attributes.find(Key::foregroundColor());
        if (found == attributes.end()) return std::nullopt;
        auto* color = std::any_cast<UIColor>(&found->second);
        return color ? std::optional(*color) : std::nullopt;
    };
    auto linkColor = colorOf(linkTextAttributes_).value_or(tintColor());
    std::vector<CoreText::ColorSpan> colors;
    for (const auto& run : text->runs()) {
        bool isLink = run.attributes.contains(Key::link());
        auto color = isLink ? linkColor : colorOf(run.attributes).value_or(textColor_.value_or(UIColor::black()));
        colors.push_back({run.range.length, color.cgColor()});
    }
    auto box = bounds().inset(textContainerInset_);
    CGFloat padding = textContainer_->lineFragmentPadding();
    auto layout = textLayout(box.width() - 2 * padding);
    CoreText::drawText(layout, {box.minX() + padding, box.minY()}, colors, *context);
}

}  // namespace UIKit
