#include "Platform/UIKit/UserActions.hpp"

#include "Platform/UIKit/UIControl.hpp"
#include "Platform/UIKit/UIWindow.hpp"

namespace UIKit::UserActions {

bool tap(const std::shared_ptr<UIControl>& control) {
    if (!control->isEnabled() || !receivesTouches(control)) return false;
    control->sendActions(UIControl::Event::touchUpInside);
    return true;
}

bool receivesTouches(const std::shared_ptr<UIView>& view) {
    auto window = view->window();
    if (!window || window->isHidden()) return false;
    for (auto ancestor = view; ancestor; ancestor = ancestor->superview())
        if (ancestor->isHidden() || ancestor->alpha() < 0.01 || !ancestor->isUserInteractionEnabled()) return false;
    return true;
}

}  // namespace UIKit::UserActions
