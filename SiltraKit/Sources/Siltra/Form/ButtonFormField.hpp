#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/Form/Configuration/ButtonFormFieldConfiguration.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"

namespace SiltraKit {

// Hears the taps on a button row's button.
class ButtonFormFieldDelegate {
public:
    virtual ~ButtonFormFieldDelegate() = default;
    virtual void buttonFormFieldDidTapButton(RoundedButton& button) = 0;
};

// A form row of a caption and a rounded button, side by side or stacked, on a hair-line 14 points over
// the row's bottom. Taps go to a weakly held delegate.
class SILTRAKIT_API ButtonFormField : public UIKit::UIView {
public:
    static std::shared_ptr<ButtonFormField> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<ButtonFormField> create(const Foundation::NSCoder& coder);

    const std::shared_ptr<RoundedButton>& button() const { return button_; }
    std::shared_ptr<ButtonFormFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ButtonFormFieldDelegate>& delegate) { delegate_ = delegate; }
    const ButtonFormFieldConfiguration& configuration() const { return configuration_; }
    // Applies the look at once, over what earlier looks set.
    void setConfiguration(ButtonFormFieldConfiguration configuration);

    std::optional<std::string> labelText() const { return label_->text(); }
    void setLabelText(std::optional<std::string> text);
    // The title of the normal state.
    std::optional<std::string> buttonText() const;
    void setButtonText(std::optional<std::string> text);
    // Whether the look's name is the preset's; true selects the preset, false does nothing.
    bool isHorizontal() const;
    void setHorizontal(bool horizontal);
    bool isVertical() const;
    void setVertical(bool vertical);

    // The parts, for the library's own use.
    const std::shared_ptr<Label>& label() const { return label_; }
    const std::shared_ptr<UIKit::UIView>& border() const { return border_; }
    const std::shared_ptr<UIKit::UIStackView>& stack() const { return stack_; }

    void buttonTapped();
    void prepareForInterfaceBuilder() override;
    void setValue(const std::any& value, const std::string& forKey) override;

protected:
    explicit ButtonFormField(UIKit::CGRect frame) : UIView(frame) {}
    explicit ButtonFormField(const Foundation::NSCoder& coder) : UIView(coder) {}
    void didCreate() override;

private:
    void sharedInit();
    void buildInterface();
    void buildConstraints();
    void applyConfiguration();

    std::shared_ptr<Label> label_ = Label::create();
    std::shared_ptr<UIKit::UIView> border_ = UIKit::UIView::create();
    std::shared_ptr<UIKit::UIStackView> stack_ = UIKit::UIStackView::create();
    std::shared_ptr<RoundedButton> button_ = RoundedButton::create();
    std::weak_ptr<ButtonFormFieldDelegate> delegate_;
    ButtonFormFieldConfiguration configuration_ = ButtonFormFieldConfiguration::horizontal();
};

}  // namespace SiltraKit
