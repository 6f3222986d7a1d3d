#include "Core/Sources/Core/Extensions/UIKit/UIWindowExtensions.hpp"

#include "Core/Sources/Core/Extensions/UIKit/UIViewControllerExtensions.hpp"

namespace Core {

using UIKit::UIView;
using UIKit::UIViewController;
using UIKit::UIWindow;

std::shared_ptr<UIViewController> topMostViewController(const UIWindow& window) {
    const auto& root = window.rootViewController();
    return root ? topMostViewController(root) : nullptr;
}

bool shouldAnimate(const UIWindow& window) {
    return window.rootViewController() != nullptr;
}

void setRootViewController(const std::shared_ptr<UIWindow>& window, const std::shared_ptr<UIViewController>& to,
                           bool animated, double duration, UIView::AnimationOptions options,
                           std::function<void()> completion) {
    if (window->rootViewController() == to) return;
    auto oldRoot = window->rootViewController();
    // The blocks refer to the window without keeping it alive.
    auto replace = [weakWindow = std::weak_ptr<UIWindow>(window), to] {
        UIView::performWithoutAnimation([&] {
            if (auto window = weakWindow.lock()) window->setRootViewController(to);
        });
    };
    auto finish = [oldRoot, completion = std::move(completion)] {
        if (oldRoot) {
            oldRoot->dismiss(false);
            oldRoot->view()->removeFromSuperview();
        }
        if (completion) completion();
    };
    if (animated && oldRoot) {
        UIView::transition(window, duration, options, replace, [finish](bool) { finish(); });
    } else {
        replace();
        finish();
    }
}

}  // namespace Core
