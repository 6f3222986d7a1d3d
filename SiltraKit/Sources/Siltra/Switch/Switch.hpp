#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Controls/UISwitch.hpp"
#include "SiltraKit/Sources/Siltra/Switch/Configuration/SwitchConfiguration.hpp"

namespace SiltraKit {

// The library's on/off control. Its look is applied on every assignment and again at every layout
// pass, so a rounding that follows the height stays right.
class SILTRAKIT_API Switch : public UIKit::UISwitch {
public:
    static std::shared_ptr<Switch> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // None when the coder fails.
    static std::shared_ptr<Switch> create(const Foundation::NSCoder& coder);

    const SwitchConfiguration& configuraton() const { return configuraton_; }
    void setConfiguraton(SwitchConfiguration configuraton);

    void prepareForInterfaceBuilder() override;
    void layoutSubviews() override;

protected:
    explicit Switch(UIKit::CGRect frame) : UISwitch(frame) {}
    explicit Switch(const Foundation::NSCoder& coder) : UISwitch(coder) {}
    void didCreate() override;

private:
    void applyConfiguraton();

    SwitchConfiguration configuraton_ = SwitchConfiguration::primary();
};

}  // namespace SiltraKit
