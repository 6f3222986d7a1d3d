#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "SiltraKit/Sources/Siltra/TextArea/TextArea.hpp"

namespace SiltraKit {

// A multi-line entry row: a text area above a thin tertiary line, 18 points over the row's bottom.
class SILTRAKIT_API TextAreaFormField : public UIKit::UIView {
public:
    static std::shared_ptr<TextAreaFormField> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<TextAreaFormField> create(const Foundation::NSCoder& coder);

    // The text area's platform delegate, held weakly by it.
    std::shared_ptr<UIKit::UITextViewDelegate> textAreaDelegate() const { return textArea_->delegate(); }
    void setTextAreaDelegate(const std::shared_ptr<UIKit::UITextViewDelegate>& delegate);
    std::optional<std::string> placeholderText() const { return textArea_->placeholderText(); }
    void setPlaceholderText(std::optional<std::string> text);
    const std::string& textAreaText() const { return textArea_->text(); }
    void setTextAreaText(std::string text);
    const std::string& fontStyle() const { return textArea_->fontStyle(); }
    void setFontStyle(std::string fontStyle);
    // For the library's own use.
    const std::shared_ptr<TextArea>& textArea() const { return textArea_; }

    void prepareForInterfaceBuilder() override;
    void setValue(const std::any& value, const std::string& forKey) override;

protected:
    explicit TextAreaFormField(UIKit::CGRect frame) : UIView(frame) {}
    explicit TextAreaFormField(const Foundation::NSCoder& coder) : UIView(coder) {}
    void didCreate() override;

private:
    void sharedInit();
    void buildConstraints();
    void applyRowLook();

    std::shared_ptr<TextArea> textArea_ = TextArea::create();
};

}  // namespace SiltraKit
