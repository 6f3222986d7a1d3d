#include "testing/ScreenWindow.hpp"

namespace Testing {

std::shared_ptr<UIKit::UIWindow> shownWindow() {
    auto window = UIKit::UIWindow::create({{0, 0}, phoneScreenSize});
    window->makeKeyAndVisible();
    return window;
}

std::shared_ptr<UIKit::UIWindow> showInWindow(const std::shared_ptr<UIKit::UIView>& view) {
    auto window = shownWindow();
    if (view->bounds().size == CoreGraphics::CGSize{}) view->setFrame(window->bounds());
    window->addSubview(view);
    window->layoutIfNeeded();
    return window;
}

std::shared_ptr<UIKit::UIWindow> showInWindow(const std::shared_ptr<UIKit::UIViewController>& controller) {
    auto window = shownWindow();
    window->setRootViewController(controller);
    window->layoutIfNeeded();
    return window;
}

}  // namespace Testing
