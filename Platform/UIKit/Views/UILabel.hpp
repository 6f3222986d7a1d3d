#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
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

// A view of text, kept as state.
class PLATFORM_API UILabel : public UIView {
public:
    static std::shared_ptr<UILabel> create(CGRect frame = CGRect::zero());
    // Decodes "text" (a string) besides the view's own values; none when the coder fails.
    static std::shared_ptr<UILabel> create(const Foundation::NSCoder& coder);
    ~UILabel() override;

    const std::optional<std::string>& text() const { return text_; }
    virtual void setText(std::optional<std::string> text) { setOnMainThread(text_, std::move(text)); }
    const UIFont& font() const { return font_; }
    virtual void setFont(const UIFont& font) { setOnMainThread(font_, font); }
    const UIColor& textColor() const { return textColor_; }
    virtual void setTextColor(const UIColor& color) { setOnMainThread(textColor_, color); }
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { setOnMainThread(textAlignment_, alignment); }
    // 0: as many lines as the text needs.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines) { setOnMainThread(numberOfLines_, lines); }
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode) { setOnMainThread(lineBreakMode_, mode); }

    void setValue(const std::any& value, const std::string& forKey) override;

protected:
    explicit UILabel(CGRect frame);
    explicit UILabel(const Foundation::NSCoder& coder);

private:
    std::optional<std::string> text_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment textAlignment_ = NSTextAlignment::natural;
    int numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
};

}  // namespace UIKit
