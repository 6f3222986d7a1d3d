/*
 * Keeps a label's text and style, measures the text and draws it. Plain and attributed text share
 * one state: text_ holds the string in both cases, and attributedText_ is set only while
 * attributed text is in force. Measuring and drawing both go through layout(), which turns that
 * state into options and spans for CoreText. The setters here check the main thread, store the
 * value and invalidate the intrinsic size, so that the next layout pass measures again.
 */
#include "Platform/UIKit/Views/UILabel.hpp"

#include "Platform/CoreText/TextDrawing.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Drawing/TextColors.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Text/TextLayoutInput.hpp"

namespace UIKit {

std::shared_ptr<UILabel> UILabel::create(CGRect frame) {
    return finishCreating(new UILabel(frame));
}

std::shared_ptr<UILabel> UILabel::create(const Foundation::NSCoder& coder) {
    // Tested before construction, since a constructor could not answer with null.
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UILabel(coder), coder);
}

UILabel::UILabel(CGRect frame) : UIView(frame) {
    setUserInteractionEnabled(false);  // a label's touches go to what lies behind it
    setContentHuggingPriority(251, NSLayoutConstraint::Axis::horizontal);
    setContentHuggingPriority(251, NSLayoutConstraint::Axis::vertical);
}

UILabel::UILabel(const Foundation::NSCoder& coder) : UIView(coder) {
    setUserInteractionEnabled(false);
    if (auto text = coder.decode<std::string>("text")) text_ = *text;
}

UILabel::~UILabel() = default;

void UILabel::setText(std::optional<std::string> text) {
    checkMainThread();
    text_ = std::move(text);
    // Left in place, the old attributed text would still win in layout(), draw() and
    // attributedText().
    attributedText_ = nullptr;
    invalidateIntrinsicContentSize();
}

void UILabel::setFont(const UIFont& font) {
    checkMainThread();
    font_ = font;
    invalidateIntrinsicContentSize();
}

std::shared_ptr<Foundation::NSAttributedString> UILabel::attributedText() const {
    // Without text_ there is no attributedText_ either, so this answers null for a label with no
    // text.
    if (attributedText_ || !text_) return attributedText_;
    return Foundation::NSAttributedString::create(
        *text_, {{Foundation::NSAttributedString::Key::font(), font_},
                 {Foundation::NSAttributedString::Key::foregroundColor(), textColor_}});
}

void UILabel::setAttributedText(std::shared_ptr<Foundation::NSAttributedString> text) {
    checkMainThread();
    // The string is read before the next line moves the pointer away. A null text clears both
    // members.
    text_ = text ? std::optional(text->string()) : std::nullopt;
    attributedText_ = std::move(text);
    invalidateIntrinsicContentSize();
}

void UILabel::setNumberOfLines(int lines) {
    checkMainThread();
    numberOfLines_ = lines;
    invalidateIntrinsicContentSize();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
    checkMainThread();
    lineBreakMode_ = mode;
    invalidateIntrinsicContentSize();
}

void UILabel::setPreferredMaxLayoutWidth(CGFloat width) {
    checkMainThread();
    preferredMaxLayoutWidth_ = width;
    invalidateIntrinsicContentSize();
}

CoreText::TextLayout UILabel::layout(CGFloat width, bool cutsAtWidth) const {
    if (!text_ || text_->empty()) return {};
    CoreText::TextLayout::Options options;
    // A width of 0 means no limit. A one-line label is measured without one, so text 240 long in
    // bounds 100 wide still asks for 240; textLayout() passes cutsAtWidth, so the same text is
    // drawn within 100.
    options.width = numberOfLines_ != 1 || cutsAtWidth ? width : 0;
    options.maxLines = numberOfLines_;
    options.lineBreak = TextLayoutInput::lineBreak(lineBreakMode_);
    options.alignment = TextLayoutInput::alignment(textAlignment_, effectiveUserInterfaceLayoutDirection());
    options.scale = TextLayoutInput::scale();
    auto spans =
        attributedText_ ? TextLayoutInput::spans(*attributedText_, font_) : TextLayoutInput::spans(*text_, font_);
    return CoreText::TextLayout::cached(*text_, spans, options);
}

CGSize UILabel::intrinsicContentSize() {
    auto width = preferredMaxLayoutWidth_ > 0 ? preferredMaxLayoutWidth_ : bounds().size.width;
    return layout(width, false).size;
}

CGSize UILabel::sizeThatFits(CGSize size) const {
    return layout(size.width, false).size;
}

CoreText::TextLayout UILabel::textLayout() const {
    return layout(bounds().size.width, true);
}

void UILabel::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    if (!context || !text_ || text_->empty()) return;
    auto box = bounds();
    auto layout = textLayout();
    auto colors = attributedText_ ? textColors(*attributedText_, textColor_) : textColors(textColor_);
    // The alignment across the width is already in the layout, so x is just the left edge.
    // Vertically, text 20 high in a box 40 high starts at 20 - 10 = 10; text 60 high starts at -10
    // and overhangs equally above and below.
    CoreText::drawText(layout, {box.minX(), box.midY() - layout.size.height / 2}, colors, *context);
}

void UILabel::setValue(const std::any& value, const std::string& forKey) {
    if (forKey == "text") {
        setText(attributeValue<std::string>(value, forKey));
    } else if (forKey == "numberOfLines") {
        setNumberOfLines(attributeValue<int>(value, forKey));
    } else {
        // Keys the label does not know fall through to the view's own.
        UIView::setValue(value, forKey);
    }
}

}  // namespace UIKit
