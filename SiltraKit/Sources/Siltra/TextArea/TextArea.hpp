#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/Notification.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"

namespace SiltraKit {

// A text view of several lines that shows a placeholder while it holds no text, takes its font from a
// text style and grows with its content instead of scrolling. The placeholder follows the user's
// edits through the text view's change notification, so the delegate stays free for the host.
class SILTRAKIT_API TextArea : public UIKit::UITextView {
public:
    static std::shared_ptr<TextArea> create(UIKit::CGRect frame = UIKit::CGRect::zero(),
                                            std::shared_ptr<UIKit::NSTextContainer> textContainer = nullptr);
    // None when the coder fails; nothing is observed then.
    static std::shared_ptr<TextArea> create(const Foundation::NSCoder& coder);
    ~TextArea() override;

    // Matched without regard to case; a style the theme lacks gives the body font.
    const std::string& fontStyle() const { return fontStyle_; }
    void setFontStyle(std::string fontStyle);
    // Changes the placeholder's text, never whether it shows.
    std::optional<std::string> placeholderText() const { return label_->text(); }
    void setPlaceholderText(std::optional<std::string> text) { label_->setText(std::move(text)); }
    // For the library's own use.
    const std::shared_ptr<Label>& placeholderLabel() const { return label_; }

    void setText(std::string text) override;
    void setTextAlignment(UIKit::NSTextAlignment alignment) override;
    void prepareForInterfaceBuilder() override;
    void setValue(const std::any& value, const std::string& forKey) override;

protected:
    TextArea(UIKit::CGRect frame, std::shared_ptr<UIKit::NSTextContainer> textContainer)
        : UITextView(frame, std::move(textContainer)) {}
    explicit TextArea(const Foundation::NSCoder& coder) : UITextView(coder) {}
    void didCreate() override;

private:
    void sharedInit();
    void buildConstraints();
    void applyTextAreaLook();
    void textDidChange(const Foundation::Notification& notification);

    std::shared_ptr<Label> label_ = Label::create();
    std::string fontStyle_ = "body";
};

}  // namespace SiltraKit
