#pragma once

#include <memory>
#include <optional>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"

namespace UIKit {

// An on/off control: a track with a round thumb, filling its bounds. Setting the state in code sends
// nothing; a user's toggle (UserActions::toggle) flips it and then sends value-changed.
class PLATFORM_API UISwitch : public UIControl {
public:
    static std::shared_ptr<UISwitch> create(CGRect frame = CGRect::zero());
    // Decodes "on" (a Boolean) besides the control's own values; none when the coder fails.
    static std::shared_ptr<UISwitch> create(const Foundation::NSCoder& coder);
    ~UISwitch() override;

    bool isOn() const { return on_; }
    void setOn(bool on) { setOnMainThread(on_, on); }
    void setOn(bool on, bool /*animated*/) { setOnMainThread(on_, on); }
    const std::optional<UIColor>& onTintColor() const { return onTintColor_; }
    void setOnTintColor(std::optional<UIColor> color) { setOnMainThread(onTintColor_, std::move(color)); }

    void draw(CGRect rect) override;

protected:
    explicit UISwitch(CGRect frame) : UIControl(frame) {}
    explicit UISwitch(const Foundation::NSCoder& coder);

private:
    bool on_ = false;
    std::optional<UIColor> onTintColor_;
};

}  // namespace UIKit
