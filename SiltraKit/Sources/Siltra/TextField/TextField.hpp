#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "SiltraKit/Sources/Siltra/Protocols/SiltraResponder.hpp"
#include "SiltraKit/Sources/Siltra/TextField/TextFieldDelegateProxy.hpp"

namespace SiltraKit {

// The library's single-line text input: no border, the highlight colour for its caret, the font of a
// text style. Its platform delegate is always its own proxy; whatever its user assigns to delegate
// becomes the proxy's outer delegate, and the view that contains the field is the inner one.
class SILTRAKIT_API TextField : public UIKit::UITextField, public SiltraResponder {
public:
    static std::shared_ptr<TextField> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // None when the coder fails.
    static std::shared_ptr<TextField> create(const Foundation::NSCoder& coder);

    // For the library's own use.
    const std::shared_ptr<TextFieldDelegateProxy>& proxy() const { return proxy_; }
    std::shared_ptr<UIKit::UITextFieldDelegate> innerDelegate() const { return innerDelegate_.lock(); }
    void setInnerDelegate(const std::shared_ptr<UIKit::UITextFieldDelegate>& delegate);

    // Matched without regard to case; a style the theme lacks gives the "h4" font.
    virtual const std::string& fontStyle() const { return fontStyle_; }
    virtual void setFontStyle(std::string fontStyle);

    void setDelegate(const std::shared_ptr<UIKit::UITextFieldDelegate>& delegate) override;
    void prepareForInterfaceBuilder() override;
    void setValue(const std::any& value, const std::string& forKey) override;

    bool isFirstResponder() const override { return UITextField::isFirstResponder(); }
    bool becomeFirstResponder() override { return UITextField::becomeFirstResponder(); }
    bool resignFirstResponder() override { return UITextField::resignFirstResponder(); }

protected:
    explicit TextField(UIKit::CGRect frame) : UITextField(frame) {}
    explicit TextField(const Foundation::NSCoder& coder) : UITextField(coder) {}
    void didCreate() override;

private:
    void applyTextFieldLook();

    std::shared_ptr<TextFieldDelegateProxy> proxy_ = TextFieldDelegateProxy::create();
    std::weak_ptr<UIKit::UITextFieldDelegate> innerDelegate_;
    std::string fontStyle_ = "h4";
};

}  // namespace SiltraKit
