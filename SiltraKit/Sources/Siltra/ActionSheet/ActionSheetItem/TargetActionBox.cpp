/*
 * Turns a control's action into a call of the stored closure, ignoring which control sent it.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/TargetActionBox.hpp"

namespace SiltraKit {

std::shared_ptr<TargetActionBox> TargetActionBox::create(std::function<void()> closure) {
    return std::shared_ptr<TargetActionBox>(new TargetActionBox(std::move(closure)));
}

TargetActionBox::~TargetActionBox() = default;

void TargetActionBox::action(UIKit::UIControl&) {
    // An empty std::function throws when called, so a box made without a closure does nothing.
    if (closure_) closure_();
}

UIKit::UIControl::Action TargetActionBox::targetAction() {
    return UIKit::UIControl::action<TargetActionBox>("actionWithSender:", &TargetActionBox::action);
}

}  // namespace SiltraKit
