#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreText/TextLayout.hpp"
#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Text/UIFont.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

enum class NSTextAlignment { left, center, right, justified, natural };
enum class NSLineBreakMode {
    byWordWrapping,
    byCharWrapping,
    byClipping,
    byTruncatingHead,
    byTruncatingTail,
    byTruncatingMiddle
};

// A view of text, measured by its glyphs. It wraps when it may show more than one line: at
// preferredMaxLayoutWidth when that is above 0, else at its bounds' width when that is, else not at
// all. Every change to what it measures invalidates its intrinsic content size.
class PLATFORM_API UILabel : public UIView {
public:
    static std::shared_ptr<UILabel> create(CGRect frame = CGRect::zero());
    // Decodes "text" (a string) besides the view's own values; none when the coder fails.
    static std::shared_ptr<UILabel> create(const Foundation::NSCoder& coder);
    ~UILabel() override;

    const std::optional<std::string>& text() const { return text_; }
    // Replaces any attributed text.
    virtual void setText(std::optional<std::string> text);
    const UIFont& font() const { return font_; }
    virtual void setFont(const UIFont& font);
    // What was set, else the text in the label's font; none without text.
    std::shared_ptr<Foundation::NSAttributedString> attributedText() const;
    // Sets the text to its string; runs without a font attribute take the label's font.
    void setAttributedText(std::shared_ptr<Foundation::NSAttributedString> text);
    const UIColor& textColor() const { return textColor_; }
    virtual void setTextColor(const UIColor& color) { setOnMainThread(textColor_, color); }
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { setOnMainThread(textAlignment_, alignment); }
    // 0: as many lines as the text needs.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);
    CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(CGFloat width);

    // The text's size on the lines it takes at the wrapping width, rounded up to the screen's pixels.
    CGSize intrinsicContentSize() override;
    // The same, wrapping at the size's width (when above 0) instead.
    CGSize sizeThatFits(CGSize size) const;
    // The text as drawn in the bounds: wrapped or cut at their width, aligned in it. Drawing centres it
    // vertically in the bounds.
    CoreText::TextLayout textLayout() const;

    void setValue(const std::any& value, const std::string& forKey) override;

    // The text laid out, in the text colour where a run has none of its own.
    void draw(CGRect rect) override;

protected:
    explicit UILabel(CGRect frame);
    explicit UILabel(const Foundation::NSCoder& coder);

private:
    // Wrapping at the width when above 0 and the label may show more than one line.
    CoreText::TextLayout layout(CGFloat width, bool cutsAtWidth) const;

    std::optional<std::string> text_;
    std::shared_ptr<Foundation::NSAttributedString> attributedText_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::label();
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    int numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    CGFloat preferredMaxLayoutWidth_ = 0;
};

}  // namespace UIKit
