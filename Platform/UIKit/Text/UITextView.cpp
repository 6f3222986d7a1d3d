/*
 * Runs a multi-line text view on top of a scroll view: the storage holds the text and selection,
 * and one private layout function serves measuring, hit testing, caret placement and drawing.
 * Changes that affect the text's size go through textChanged, which sets the scrollable content
 * size again. Attributes live beside the storage in attributedText_ and count only while its
 * string equals the stored text. User edits pass through userReplace, which needs first responder
 * status and the delegate's consent, while setters called from code ask nobody.
 */
#include "Platform/UIKit/Text/UITextView.hpp"

#include "Platform/CoreText/TextDrawing.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Drawing/TextColors.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Text/TextLayoutInput.hpp"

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

// A null container is replaced by one of the frame's size, so the layout code can use
// textContainer_ without a check.
UITextView::UITextView(CGRect frame, std::shared_ptr<NSTextContainer> textContainer)
    : UIScrollView(frame),
      textContainer_(textContainer ? std::move(textContainer) : NSTextContainer::create(frame.size)) {}

UITextView::UITextView(const Foundation::NSCoder& coder)
    : UIScrollView(coder), textContainer_(NSTextContainer::create(bounds().size)) {
    // Writes to the storage directly, so nothing is measured during construction; layoutSubviews
    // sets the content size later.
    if (auto text = coder.decode<std::string>("text")) storage_.setText(*text);
}

UITextView::~UITextView() = default;

void UITextView::setText(std::string text) {
    checkMainThread();
    storage_.setText(std::move(text));
    textChanged();
}

void UITextView::setTextContainerInset(UIEdgeInsets inset) {
    checkMainThread();
    textContainerInset_ = inset;
    textChanged();
}

// Must run after the new state is stored, because it measures from the members at the current
// width.
void UITextView::textChanged() {
    invalidateIntrinsicContentSize();
    setContentSize(sizeThatFits({bounds().size.width, 0}));
}

CoreText::TextLayout UITextView::layout(CGFloat width) const {
    static const auto defaultFont = UIFont::systemFont(12);
    const auto& font = font_ ? *font_ : defaultFont;
    CoreText::TextLayout::Options options;
    auto padding = 2 * textContainer_->lineFragmentPadding();
    // The width left for glyphs: a view 320 wide with side insets of 10 and a padding of 5 gives
    // 320 - 20 - 10 = 290. The floor of 1 keeps a very narrow view from yielding 0 or less, since
    // 0 is what a view without width passes.
    options.width =
        width > 0 ? std::max<CGFloat>(1, width - textContainerInset_.left - textContainerInset_.right - padding) : 0;
    options.alignment = TextLayoutInput::alignment(textAlignment_, effectiveUserInterfaceLayoutDirection());
    options.scale = TextLayoutInput::scale();
    options.lineAfterFinalBreak = true;
    // setText and userReplace change the storage but leave attributedText_ alone, so outdated
    // spans, whose ranges belong to another string, are passed over here.
    bool attributed = attributedText_ && attributedText_->string() == text();
    auto spans = attributed ? TextLayoutInput::spans(*attributedText_, font) : TextLayoutInput::spans(text(), font);
    return CoreText::TextLayout::cached(text(), spans, options);
}

// The given height is ignored. A positive width is returned as it came, and otherwise the text's
// own width plus insets and padding is used.
CGSize UITextView::sizeThatFits(CGSize size) const {
    auto text = layout(size.width).size;
    auto width = size.width > 0 ? size.width
                                : text.width + textContainerInset_.left + textContainerInset_.right +
                                      2 * textContainer_->lineFragmentPadding();
    return {width, text.height + textContainerInset_.top + textContainerInset_.bottom};
}

CGSize UITextView::intrinsicContentSize() {
    if (isScrollEnabled()) return UIScrollView::intrinsicContentSize();
    auto width = bounds().size.width;
    auto size = sizeThatFits({width, 0});
    // Once the view has a width, only the height is intrinsic, being the height of the text
    // wrapped to that width.
    return {width > 0 ? noIntrinsicMetric : size.width, size.height};
}

CoreText::TextLayout UITextView::textLayout() const {
    return layout(bounds().size.width);
}

CGPoint UITextView::textLayoutOrigin() const {
    return {textContainerInset_.left + textContainer_->lineFragmentPadding(), textContainerInset_.top};
}

UITextPosition UITextView::closestPosition(CGPoint to) const {
    auto origin = textLayoutOrigin();
    // Layout offsets start at the text's origin, so the origin is subtracted here and added back
    // in caretRect.
    return {textLayout().closestOffset({to.x - origin.x, to.y - origin.y})};
}

CGRect UITextView::caretRect(UITextPosition position) const {
    auto origin = textLayoutOrigin();
    auto caret = textLayout().caretRect(std::min(position.offset, storage_.length()));
    return {{origin.x + caret.origin.x, origin.y + caret.origin.y}, caret.size};
}

void UITextView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    // The bounds may have a new width by now, which wraps the lines differently and changes the
    // height.
    setContentSize(sizeThatFits({bounds().size.width, 0}));
}

void UITextView::setSelectedTextRange(std::optional<UITextRange> range) {
    checkMainThread();
    storage_.setSelection(range);
    if (auto delegate = this->delegate()) delegate->textViewDidChangeSelection(*this);
}

namespace {

// Copies run by run, so that later font and colour changes do not reach the string a caller passed
// in or was handed.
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
    // Overwrites the font of every run, so fonts set on single ranges are lost; none removes them
    // all.
    applyToAll(attributedText_.get(), Foundation::NSAttributedString::Key::font(), font_);
    textChanged();
}

// The content size is left as it is, since layout(_:) does not read textColor_.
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
    // Has to precede setText, which measures at once and would otherwise compare the new text with
    // the old attributes. Null clears both.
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
    // Places a caret at the end before the delegate hears did-begin, but keeps a selection set
    // earlier. Going to the storage directly sends no selection notice.
    if (!storage_.selection()) storage_.setSelection(UITextRange{{storage_.length()}, {storage_.length()}});
    if (auto delegate = this->delegate()) delegate->textViewDidBeginEditing(*this);
    return true;
}

bool UITextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (auto delegate = this->delegate(); delegate && !delegate->textViewShouldEndEditing(*this).value_or(true))
        return false;
    // The delegate's refusal comes before the base class is asked, and did-end follows only if the
    // base class agrees too.
    if (!UIScrollView::resignFirstResponder()) return false;
    if (auto delegate = this->delegate()) delegate->textViewDidEndEditing(*this);
    return true;
}

// Leaving the window cannot be refused, so should-end is not asked and only did-end is sent.
void UITextView::resignOnLeavingWindow() {
    UIScrollView::resignOnLeavingWindow();
    if (auto delegate = this->delegate()) delegate->textViewDidEndEditing(*this);
}

bool UITextView::userReplace(Foundation::NSRange range, const std::string& with) {
    if (!isFirstResponder()) return false;
    // The delegate is told the range that is replaced: whole characters.
    range = storage_.characterRange(range);
    // A missing delegate or an unanswered question counts as consent; a refusal leaves text and
    // selection untouched.
    if (auto delegate = this->delegate(); delegate && !delegate->textView(*this, range, with).value_or(true))
        return false;
    storage_.replace(range, with);
    // Text and content size are both current before anyone is told. The order is then selection
    // notice, posted notification, did-change, with the delegate fetched again each time in case a
    // handler replaced it.
    textChanged();
    if (auto delegate = this->delegate()) delegate->textViewDidChangeSelection(*this);
    Foundation::NotificationCenter::default_()->post(textDidChangeNotification(), sharedAs<UITextView>());
    if (auto delegate = this->delegate()) delegate->textViewDidChange(*this);
    return true;
}

void UITextView::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    auto text = attributedText();
    if (!context || text->length() == 0) return;
    // Links take the colour from linkTextAttributes_ if it has one, else the tint colour.
    auto linkColor = UIKit::textColor(linkTextAttributes_).value_or(tintColor());
    CoreText::drawText(textLayout(), textLayoutOrigin(),
                       textColors(*text, textColor_.value_or(UIColor::black()), linkColor), *context);
}

}  // namespace UIKit
