#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/Notification.hpp"
#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/UIFont.hpp"
#include "Platform/UIKit/Text/UITextInput.hpp"
#include "Platform/UIKit/Text/UITextViewDelegate.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIScrollView.hpp"

namespace UIKit {

// Where a text view lays out its text; only its padding is kept.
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
// object.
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
    virtual void setText(std::string text) {
        checkMainThread();
        storage_.setText(std::move(text));
    }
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
    void setTextContainerInset(UIEdgeInsets inset) { setOnMainThread(textContainerInset_, inset); }
    const std::optional<UITextRange>& selectedTextRange() const { return storage_.selection(); }
    void setSelectedTextRange(std::optional<UITextRange> range);

    // Held weakly.
    std::shared_ptr<UITextViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) { setOnMainThread(delegate_, delegate); }

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

protected:
    UITextView(CGRect frame, std::shared_ptr<NSTextContainer> textContainer);
    explicit UITextView(const Foundation::NSCoder& coder);
    // Did-end, without asking should-end.
    void resignOnLeavingWindow() override;

private:
    friend struct TextViewUserInput;

    bool userReplace(Foundation::NSRange range, const std::string& with);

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
