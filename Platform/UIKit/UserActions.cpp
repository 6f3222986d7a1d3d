#include "Platform/UIKit/UserActions.hpp"

#include "Platform/UIKit/UIControl.hpp"
#include "Platform/UIKit/UIWindow.hpp"

namespace UIKit::UserActions {

bool tap(const std::shared_ptr<UIControl>& control) {
    auto window = control->window();
    if (!window || window->isHidden() || !control->isEnabled()) return false;
    for (std::shared_ptr<UIView> view = control; view; view = view->superview())
        if (view->isHidden() || view->alpha() < 0.01 || !view->isUserInteractionEnabled()) return false;
    control->sendActions(UIControl::Event::touchUpInside);
    return true;
}

}  // namespace UIKit::UserActions
