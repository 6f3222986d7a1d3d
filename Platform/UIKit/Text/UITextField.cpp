/*
 * Implements a one-line text field on top of a storage that holds the text and the selection.
 * Layouts are made on demand from the text, from bullets when entry is secure, or from the
 * placeholder, and drawing, caret placement and hit-testing share one text origin so that they
 * agree. Edits made by code change the storage without asking the delegate. Edits made by the user
 * come through userReplace, which asks first and reports afterwards. Becoming and resigning first
 * responder follow the same pattern of asking, acting and then telling.
 */
#include "Platform/UIKit/Text/UITextField.hpp"

#include <algorithm>
#include <cmath>

#include "Platform/Base/Text.hpp"
#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/CoreText/TextDrawing.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Text/TextLayoutInput.hpp"

namespace UIKit {

std::shared_ptr<UITextField> UITextField::create(CGRect frame) {
    return finishCreating(new UITextField(frame));
}

std::shared_ptr<UITextField> UITextField::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UITextField(coder), coder);
}

UITextField::UITextField(const Foundation::NSCoder& coder) : UIControl(coder) {
    // A key that is absent leaves the member as it was initialised.
    if (auto text = coder.decode<std::string>("text")) storage_.setText(*text);
    if (auto placeholder = coder.decode<std::string>("placeholder")) placeholder_ = *placeholder;
}

UITextField::~UITextField() = default;

namespace {

constexpr std::string_view secureBullet = "\u2022";
constexpr CGFloat roundedBorderInset = 7;

// The UTF-16 offset of each character boundary of the text.
std::vector<std::size_t> characterOffsets(const std::string& text) {
    // There is one more offset than there are characters. For "a", an emoji of two units and "b",
    // the result is 0, 1, 3, 4.
    std::vector<std::size_t> offsets{0};
    for (const auto& character : Base::graphemes(text))
        offsets.push_back(offsets.back() + Base::utf16Length(character));
    return offsets;
}

}  // namespace

void UITextField::setText(std::optional<std::string> text) {
    checkMainThread();
    // Null and empty text are stored alike, as an empty string.
    storage_.setText(text.value_or(""));
    invalidateIntrinsicContentSize();
}

void UITextField::setPlaceholder(std::optional<std::string> placeholder) {
    checkMainThread();
    placeholder_ = std::move(placeholder);
    invalidateIntrinsicContentSize();
}

void UITextField::setFont(const UIFont& font) {
    checkMainThread();
    font_ = font;
    invalidateIntrinsicContentSize();
}

CGFloat UITextField::textInset() const {
    return borderStyle_ == BorderStyle::roundedRect ? roundedBorderInset : 0;
}

CoreText::TextLayout UITextField::layout(const std::string& text) const {
    CoreText::TextLayout::Options options;
    // The inset is taken off both sides: a rounded field 100 wide leaves 86 for text. The lower
    // bound keeps a field narrower than its insets from asking for a negative width.
    options.width = std::max<CGFloat>(0, bounds().size.width - 2 * textInset());
    options.maxLines = 1;
    options.lineBreak = CoreText::TextLayout::LineBreak::clipping;
    options.alignment = TextLayoutInput::alignment(textAlignment_, effectiveUserInterfaceLayoutDirection());
    options.scale = TextLayoutInput::scale();
    return CoreText::TextLayout::cached(text, TextLayoutInput::spans(text, font_), options);
}

CoreText::TextLayout UITextField::textLayout() const {
    if (!secureTextEntry_) return layout(storage_.text());
    std::string bullets;
    // There is one bullet per character, not per code unit. A bullet is a single UTF-16 unit, so
    // an offset in this layout is also a character index, which closestPosition and caretRect rely
    // on.
    for (std::size_t i = 0; i < Base::graphemeCount(storage_.text()); ++i) bullets += secureBullet;
    return layout(bullets);
}

CoreText::TextLayout UITextField::placeholderLayout() const {
    return layout(placeholder_.value_or(""));
}

CGPoint UITextField::textOrigin(const CoreText::TextLayout& layout) const {
    // The text is centred vertically. When it is taller than the field, y is negative and the
    // overflow is shared between top and bottom.
    return {textInset(), (bounds().size.height - layout.size.height) / 2};
}

CGSize UITextField::intrinsicContentSize() {
    // The placeholder sets the width only while the text is empty.
    auto shown = storage_.length() == 0 && placeholder_ ? placeholderLayout() : textLayout();
    auto scale = TextLayoutInput::scale();
    // The height comes from the font and rounds up to a whole pixel: 20.3 points at scale 2 is
    // 40.6 pixels, which becomes 41, or 20.5 points.
    return {shown.size.width + 2 * textInset(), std::ceil(font_.lineHeight() * scale) / scale};
}

std::optional<UITextRange> UITextField::textRange(UITextPosition from, UITextPosition to) const {
    return storage_.range(from, to);
}

void UITextField::setSelectedTextRange(std::optional<UITextRange> range) {
    checkMainThread();
    storage_.setSelection(range);
    // The delegate is told on every call, even when the range is the one already selected.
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
    if (bounds().size.width <= 0) return endOfDocument();  // not laid out: no place to tap at
    auto shown = textLayout();
    auto origin = textOrigin(shown);
    // The point is moved from the field's coordinates into the layout's, the reverse of what
    // caretRect does.
    auto offset = shown.closestOffset({to.x - origin.x, to.y - origin.y});
    if (!secureTextEntry_) return UITextPosition{offset};
    auto offsets = characterOffsets(storage_.text());  // a bullet stands for each character
    // Turns a character index back into a text offset: with boundaries 0, 1, 3, 4, a tap after the
    // second bullet gives 3. The bound keeps the index inside the list.
    return UITextPosition{offsets[std::min(offset, offsets.size() - 1)]};
}

CGRect UITextField::caretRect(UITextPosition position) const {
    auto shown = textLayout();
    // A position past the end of the text is treated as the end.
    auto offset = std::min(position.offset, storage_.length());
    if (secureTextEntry_) {
        auto offsets = characterOffsets(storage_.text());
        // Finds the last character boundary at or before the offset. With boundaries 0, 1, 3, 4,
        // offset 2 lies inside the second character and gives index 1, the place before its
        // bullet. The list starts with 0, so subtracting 1 cannot go below zero.
        offset =
            static_cast<std::size_t>(std::upper_bound(offsets.begin(), offsets.end(), offset) - offsets.begin()) - 1;
    }
    auto origin = textOrigin(shown);
    // A layout without lines has no caret to offer, so one of the font's height, 2 points wide, is
    // centred in the field.
    if (shown.lines.empty()) return {origin.x, (bounds().size.height - font_.lineHeight()) / 2, 2, font_.lineHeight()};
    auto caret = shown.caretRect(offset);
    return {{origin.x + caret.origin.x, origin.y + caret.origin.y}, caret.size};
}

bool UITextField::canBecomeFirstResponder() const {
    auto window = this->window();
    return window && !window->isHidden() && isEnabled();
}

bool UITextField::becomeFirstResponder() {
    // A field that is already first responder returns early, so the delegate and the event
    // handlers do not hear of a second begin.
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // Only an explicit false refuses; a delegate that gives no answer lets editing begin.
    if (auto delegate = this->delegate(); delegate && !delegate->textFieldShouldBeginEditing(*this).value_or(true))
        return false;
    if (!UIControl::becomeFirstResponder()) return false;
    // The caret goes to the end only when there is no selection yet, so a field that is focused
    // again keeps its earlier one. This comes before the delegate is told, which can then read a
    // selection.
    if (!storage_.selection()) storage_.setSelection(UITextRange{endOfDocument(), endOfDocument()});
    if (auto delegate = this->delegate()) delegate->textFieldDidBeginEditing(*this);
    sendActions(Event::editingDidBegin);
    return true;
}

bool UITextField::resignFirstResponder() {
    // With nothing to give up, this counts as success and nobody is told.
    if (!isFirstResponder()) return true;
    if (auto delegate = this->delegate(); delegate && !delegate->textFieldShouldEndEditing(*this).value_or(true))
        return false;
    if (!UIControl::resignFirstResponder()) return false;
    tellDidEndEditing();
    sendActions(Event::editingDidEnd);
    return true;
}

void UITextField::resignOnLeavingWindow() {
    // Leaving the window cannot be refused, so textFieldShouldEndEditing is not asked here; the
    // delegate and the event handlers still hear that editing ended.
    UIControl::resignOnLeavingWindow();
    tellDidEndEditing();
    sendActions(Event::editingDidEnd);
}

void UITextField::tellDidEndEditing() {
    auto delegate = this->delegate();
    // The form with a reason is tried first, and the plain one is called only when that reports
    // false, so a delegate that handles the first is not told twice.
    if (delegate && !delegate->textFieldDidEndEditing(*this, DidEndEditingReason::committed))
        delegate->textFieldDidEndEditing(*this);
}

bool UITextField::userReplace(Foundation::NSRange range, const std::string& with) {
    if (!isFirstResponder()) return false;
    // The delegate is told the range that is replaced: whole characters.
    range = storage_.characterRange(range);
    // The delegate is asked while the storage still holds the old text, and a refusal leaves text
    // and selection as they were.
    if (auto delegate = this->delegate(); delegate && !delegate->textField(*this, range, with).value_or(true))
        return false;
    storage_.replace(range, with);
    invalidateIntrinsicContentSize();
    // The storage is already changed at this point, so both the delegate and the editing-changed
    // handlers read the new text.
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
        // The inset is half of the 0.5 line width, which keeps the whole stroke inside the bounds.
        outline.addRoundedRect(box.insetBy(0.25, 0.25), {radius, radius, radius, radius});
        if (rounded) {
            context->setFillColor(UIColor::white().cgColor());
            context->fill(outline);
        }
        context->setStrokeColor(rounded ? CGColor{0.8, 0.8, 0.8, 1} : CGColor{0, 0, 0, 1});
        context->setLineWidth(0.5);
        context->stroke(outline);
        // This narrows the clip to where the text is laid out; for the other border styles the
        // inset is 0 and the box stays the same.
        box = box.insetBy(textInset(), 0);
    }
    bool placeholderShows = !hasText();
    auto layout = placeholderShows ? placeholderLayout() : textLayout();
    auto color = placeholderShows ? CGColor{60.0 / 255, 60.0 / 255, 67.0 / 255, 0.3}
                                  : textColor_.value_or(UIColor::black()).cgColor();
    // The saved state lets the clip be undone at the end, since clipping can only shrink the
    // drawing area.
    context->saveGState();
    context->clip(box);
    CoreText::drawText(layout, textOrigin(layout), {{0, color}}, *context);
    context->restoreGState();
}

}  // namespace UIKit
