#include "Platform/UIKit/Controls/UISwitch.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"

namespace UIKit {

std::shared_ptr<UISwitch> UISwitch::create(CGRect frame) {
    return finishCreating(new UISwitch(frame));
}

std::shared_ptr<UISwitch> UISwitch::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UISwitch(coder), coder);
}

UISwitch::UISwitch(const Foundation::NSCoder& coder) : UIControl(coder) {
    if (auto on = coder.decode<bool>("on")) on_ = *on;
}

UISwitch::~UISwitch() = default;

}  // namespace UIKit
