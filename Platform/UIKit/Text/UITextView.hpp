#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreText/TextLayout.hpp"
#include "Platform/Foundation/Runtime/Notification.hpp"
#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/UIFont.hpp"
#include "Platform/UIKit/Text/UITextInput.hpp"
#include "Platform/UIKit/Text/UITextViewDelegate.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIScrollView.hpp"

namespace UIKit {

// Where a text view lays out its text: the view's width less its insets, less the padding on each
// side of every line. Only the padding is kept; the width follows the view.
class PLATFORM_API NSTextContainer : public Foundation::NSObject {
public:
    static std::shared_ptr<NSTextContainer> create(CGSize size = {});
    CGSize size() const { return size_; }
    CGFloat lineFragmentPadding() const { return lineFragmentPadding_; }
    void setLineFragmentPadding(CGFloat padding) { lineFragmentPadding_ = padding; }

private:
    explicit NSTextContainer(CGSize size) : size_(size) {}
    CGSize size_;
    CGFloat lineFragmentPadding_ = 5;
};

// A text input of several lines, kept as state. Edits made in code ask no delegate and post nothing;
// a user's edits (UserActions) ask the delegate, then post textDidChangeNotification with the view as
// object. Its text wraps in its text container; its content size is the text's height with the
// container's insets (an empty last line after a final line break, as for no text, where the caret
// goes). Without scrolling, that height is its intrinsic height.
class PLATFORM_API UITextView : public UIScrollView {
public:
    static const Foundation::Notification::Name& textDidChangeNotification();

    static std::shared_ptr<UITextView> create(CGRect frame = CGRect::zero(),
                                              std::shared_ptr<NSTextContainer> textContainer = nullptr);
    // Decodes "text" besides the view's own values; none when the coder fails.
    static std::shared_ptr<UITextView> create(const Foundation::NSCoder& coder);
    ~UITextView() override;

    // Never absent: a view without text reads as the empty text.
    virtual const std::string& text() const { return storage_.text(); }
    virtual void setText(std::string text);
    const std::optional<UIFont>& font() const { return font_; }
    // A font or colour written after the attributed text covers all of it; its other attributes stay.
    void setFont(std::optional<UIFont> font);
    const std::optional<UIColor>& textColor() const { return textColor_; }
    void setTextColor(std::optional<UIColor> color);
    // The text with its attributes: a copy of what was set while the text is unchanged, else the plain
    // text in the view's font and colour. Writing it sets the text.
    std::shared_ptr<Foundation::NSAttributedString> attributedText() const;
    void setAttributedText(const std::shared_ptr<Foundation::NSAttributedString>& text);
    // How links are drawn.
    const Foundation::NSAttributedString::Attributes& linkTextAttributes() const { return linkTextAttributes_; }
    void setLinkTextAttributes(Foundation::NSAttributedString::Attributes attributes) {
        linkTextAttributes_ = std::move(attributes);
    }
    virtual NSTextAlignment textAlignment() const { return textAlignment_; }
    virtual void setTextAlignment(NSTextAlignment alignment) { setOnMainThread(textAlignment_, alignment); }
    bool isEditable() const { return editable_; }
    void setEditable(bool editable) { setOnMainThread(editable_, editable); }
    const std::shared_ptr<NSTextContainer>& textContainer() const { return textContainer_; }
    UIEdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(UIEdgeInsets inset);
    const std::optional<UITextRange>& selectedTextRange() const { return storage_.selection(); }
    void setSelectedTextRange(std::optional<UITextRange> range);

    // Held weakly.
    std::shared_ptr<UITextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) { setOnMainThread(delegate_, delegate); }

    // The text laid out at the width: the content's size with the insets (the width given, or the
    // text's own when 0).
    CGSize sizeThatFits(CGSize size) const;
    // Without scrolling: the content's height at the bounds' width (and the text's width while the
    // view has none); with scrolling, none.
    CGSize intrinsicContentSize() override;
    // The text as drawn, at textLayoutOrigin in the bounds.
    CoreText::TextLayout textLayout() const;
    CGPoint textLayoutOrigin() const;
    // The character boundary nearest to the point (in the view's coordinates), by the glyphs' places.
    UITextPosition closestPosition(CGPoint to) const;
    CGRect caretRect(UITextPosition position) const;
    // The text as laid out, each run in its colour and links in the link colour.
    void draw(CGRect rect) override;

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    // Sets the content size for the bounds' width.
    void layoutSubviews() override;

protected:
    UITextView(CGRect frame, std::shared_ptr<NSTextContainer> textContainer);
    explicit UITextView(const Foundation::NSCoder& coder);
    // Did-end, without asking should-end.
    void resignOnLeavingWindow() override;

private:
    friend struct TextViewUserInput;

    bool userReplace(Foundation::NSRange range, const std::string& with);
    CoreText::TextLayout layout(CGFloat width) const;
    void textChanged();

    TextStorage storage_;
    std::optional<UIFont> font_;
    std::optional<UIColor> textColor_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    bool editable_ = true;
    std::shared_ptr<NSTextContainer> textContainer_;
    UIEdgeInsets textContainerInset_{8, 0, 8, 0};
    std::weak_ptr<UITextViewDelegate> delegate_;
    std::shared_ptr<Foundation::NSMutableAttributedString> attributedText_;
    Foundation::NSAttributedString::Attributes linkTextAttributes_;
};

}  // namespace UIKit
