#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIImageView.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/Protocols/SiltraResponder.hpp"
#include "SiltraKit/Sources/Siltra/TextField/TextField.hpp"
#include "SiltraKit/Sources/Siltra/TextField/TextFieldForwarding.hpp"

namespace SiltraKit {

// A rounded search field: a magnifying glass and a text field on the secondary background, with the
// search return key and a clear button while editing. It has no search logic; its host listens
// through textFieldDelegate.
class SILTRAKIT_API SearchBar : public UIKit::UIView, public TextFieldForwarding, public SiltraResponder {
public:
    static std::shared_ptr<SearchBar> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<SearchBar> create(const Foundation::NSCoder& coder);

    // The parts, for the library's own use.
    const std::shared_ptr<UIKit::UIStackView>& stackView() const { return stackView_; }
    const std::shared_ptr<UIKit::UIImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<TextField>& textField() const { return textField_; }

    bool isFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // Always the text field alone; writes are ignored.
    std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>> accessibilityElements() const override;
    void setAccessibilityElements(std::optional<std::vector<std::shared_ptr<Foundation::NSObject>>>) override {}
    bool isAccessibilityElement() const override { return false; }
    void setIsAccessibilityElement(bool) override {}

    void layoutSubviews() override;
    void prepareForInterfaceBuilder() override;

protected:
    TextField& forwardedTextField() const override { return *textField_; }
    explicit SearchBar(UIKit::CGRect frame) : UIView(frame) {}
    explicit SearchBar(const Foundation::NSCoder& coder) : UIView(coder) {}
    void didCreate() override;

private:
    static constexpr UIKit::CGFloat cornerRadius = 8;

    void sharedInit();
    void buildInterface();
    void configureInterface();
    void configureTextStyles();
    void configureRadius();

    std::shared_ptr<UIKit::UIStackView> stackView_ = UIKit::UIStackView::create();
    std::shared_ptr<UIKit::UIImageView> iconImageView_ = UIKit::UIImageView::create();
    std::shared_ptr<TextField> textField_ = TextField::create();
};

}  // namespace SiltraKit
