#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreText/TextLayout.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Text/UIFont.hpp"
#include "Platform/UIKit/Text/UITextFieldDelegate.hpp"
#include "Platform/UIKit/Text/UITextInput.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"

namespace UIKit {

// A single-line text input, kept as state. Edits made in code ask no delegate and send no
// editing-changed action; what a user does goes through UserActions, which asks the delegate in the
// platform's order. It edits only while it is first responder, which it can become only inside a
// window that shows.
class PLATFORM_API UITextField : public UIControl {
public:
    enum class BorderStyle { none, line, bezel, roundedRect };
    enum class ViewMode { never, whileEditing, unlessEditing, always };
    using DidEndEditingReason = UITextFieldDidEndEditingReason;

    static std::shared_ptr<UITextField> create(CGRect frame = CGRect::zero());
    // Decodes "text" and "placeholder" (strings) besides the control's own values; none when the coder fails.
    static std::shared_ptr<UITextField> create(const Foundation::NSCoder& coder);
    ~UITextField() override;

    // Never absent: a field without text reads as the empty text.
    std::optional<std::string> text() const { return storage_.text(); }
    void setText(std::optional<std::string> text);
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    const std::optional<UIColor>& textColor() const { return textColor_; }
    void setTextColor(std::optional<UIColor> color) { setOnMainThread(textColor_, std::move(color)); }
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { setOnMainThread(textAlignment_, alignment); }
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style) {
        setOnMainThread(borderStyle_, style);
        invalidateIntrinsicContentSize();
    }
    ViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(ViewMode mode) { setOnMainThread(clearButtonMode_, mode); }

    // Text input traits.
    bool isSecureTextEntry() const { return secureTextEntry_; }
    void setSecureTextEntry(bool secure) {
        setOnMainThread(secureTextEntry_, secure);
        invalidateIntrinsicContentSize();
    }
    const std::optional<UITextContentType>& textContentType() const { return textContentType_; }
    void setTextContentType(std::optional<UITextContentType> type) {
        setOnMainThread(textContentType_, std::move(type));
    }
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { setOnMainThread(keyboardType_, type); }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { setOnMainThread(returnKeyType_, type); }
    UITextAutocapitalizationType autocapitalizationType() const { return autocapitalizationType_; }
    void setAutocapitalizationType(UITextAutocapitalizationType type) {
        setOnMainThread(autocapitalizationType_, type);
    }
    UITextAutocorrectionType autocorrectionType() const { return autocorrectionType_; }
    void setAutocorrectionType(UITextAutocorrectionType type) { setOnMainThread(autocorrectionType_, type); }

    // Held weakly.
    virtual std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    virtual void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) {
        setOnMainThread(delegate_, delegate);
    }

    // Positions and ranges, in UTF-16 units.
    UITextPosition beginningOfDocument() const { return {0}; }
    UITextPosition endOfDocument() const { return {storage_.length()}; }
    std::optional<UITextRange> textRange(UITextPosition from, UITextPosition to) const;
    // None until the field first edits or a range is written.
    const std::optional<UITextRange>& selectedTextRange() const { return storage_.selection(); }
    // Every write tells the delegate that the selection changed.
    void setSelectedTextRange(std::optional<UITextRange> range);
    void replace(const UITextRange& range, const std::string& withText);
    void deleteBackward();
    bool hasText() const { return storage_.length() > 0; }
    // The character boundary nearest to the point (in the field's coordinates), by the glyphs' places;
    // the end while the field has no width.
    virtual std::optional<UITextPosition> closestPosition(CGPoint to) const;
    // The caret before the position: 2 points wide, as high as the line.
    CGRect caretRect(UITextPosition position) const;

    // The text as drawn on its one line (a bullet for each character of secure text), and the
    // placeholder; textOrigin places either in the bounds: within the text inset, centred vertically.
    CoreText::TextLayout textLayout() const;
    CoreText::TextLayout placeholderLayout() const;
    CGPoint textOrigin(const CoreText::TextLayout& layout) const;
    // The text's (else the placeholder's) width by one line of the font, rounded up to the pixels.
    CGSize intrinsicContentSize() override;

    // The text (secure text as one dot a character), else the placeholder in the placeholder grey, on
    // one line clipped to the bounds less the border's margin, centred top to bottom.
    void draw(CGRect rect) override;

    bool canBecomeFirstResponder() const override;
    // Asks should-begin; the field that edited before ends first; then did-begin.
    bool becomeFirstResponder() override;
    // Asks should-end, then did-end with the reason committed.
    bool resignFirstResponder() override;

protected:
    explicit UITextField(CGRect frame) : UIControl(frame) {}
    explicit UITextField(const Foundation::NSCoder& coder);
    // Did-end with the reason committed, without asking should-end.
    void resignOnLeavingWindow() override;

private:
    friend struct TextFieldUserInput;

    // A user's edit: asks the delegate, then edits, moves the caret and sends editing-changed.
    bool userReplace(Foundation::NSRange range, const std::string& with);
    void tellDidEndEditing();
    // Where the text starts and ends across the bounds: 7 points in from a rounded border, else none.
    CGFloat textInset() const;
    CoreText::TextLayout layout(const std::string& text) const;

    TextStorage storage_;
    std::optional<std::string> placeholder_;
    UIFont font_ = UIFont::systemFont(17);
    std::optional<UIColor> textColor_;
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    BorderStyle borderStyle_ = BorderStyle::none;
    ViewMode clearButtonMode_ = ViewMode::never;
    bool secureTextEntry_ = false;
    std::optional<UITextContentType> textContentType_;
    UIKeyboardType keyboardType_ = UIKeyboardType::default_;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::default_;
    UITextAutocapitalizationType autocapitalizationType_ = UITextAutocapitalizationType::sentences;
    UITextAutocorrectionType autocorrectionType_ = UITextAutocorrectionType::default_;
    std::weak_ptr<UITextFieldDelegate> delegate_;
};

}  // namespace UIKit
