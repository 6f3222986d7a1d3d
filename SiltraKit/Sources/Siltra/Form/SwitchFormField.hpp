#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/Form/Configuration/SwitchFormFieldConfiguration.hpp"
#include "SiltraKit/Sources/Siltra/Label/Label.hpp"
#include "SiltraKit/Sources/Siltra/Switch/Switch.hpp"

namespace SiltraKit {

// Hears every change a user makes to a switch row's switch; reads the new state from it.
class SwitchFormFieldDelegate {
public:
    virtual ~SwitchFormFieldDelegate() = default;
    virtual void switchFormFieldDidChangeValue(Switch& control) = 0;
};

// A form row for an on/off setting: a caption at the leading edge, at most half the row wide, a switch
// at the trailing edge, on a hair-line 14 points over the row's bottom. Changes go to a weakly held
// delegate. Every look assignment gives the switch its primary look again.
class SILTRAKIT_API SwitchFormField : public UIKit::UIView {
public:
    static std::shared_ptr<SwitchFormField> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<SwitchFormField> create(const Foundation::NSCoder& coder);

    const std::shared_ptr<Switch>& formSwitch() const { return formSwitch_; }
    std::shared_ptr<SwitchFormFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SwitchFormFieldDelegate>& delegate) { delegate_ = delegate; }
    const SwitchFormFieldConfiguration& configuration() const { return configuration_; }
    void setConfiguration(SwitchFormFieldConfiguration configuration);

    std::optional<std::string> labelText() const { return label_->text(); }
    void setLabelText(std::optional<std::string> text);
    // Whether the look's name is "small"; true selects the preset, false does nothing.
    bool isSmall() const;
    void setSmall(bool small);

    // The parts, for the library's own use.
    const std::shared_ptr<Label>& label() const { return label_; }
    const std::shared_ptr<UIKit::UIView>& border() const { return border_; }
    const std::shared_ptr<UIKit::UIStackView>& stack() const { return stack_; }

    void switchChanged();
    void prepareForInterfaceBuilder() override;
    void setValue(const std::any& value, const std::string& forKey) override;

protected:
    explicit SwitchFormField(UIKit::CGRect frame) : UIView(frame) {}
    explicit SwitchFormField(const Foundation::NSCoder& coder) : UIView(coder) {}
    void didCreate() override;

private:
    void sharedInit();
    void buildInterface();
    void buildConstraints();
    void applyConfiguration();

    std::shared_ptr<Label> label_ = Label::create();
    std::shared_ptr<UIKit::UIView> border_ = UIKit::UIView::create();
    std::shared_ptr<UIKit::UIStackView> stack_ = UIKit::UIStackView::create();
    std::shared_ptr<Switch> formSwitch_ = Switch::create();
    std::weak_ptr<SwitchFormFieldDelegate> delegate_;
    SwitchFormFieldConfiguration configuration_ = SwitchFormFieldConfiguration::default_();
};

}  // namespace SiltraKit
