#pragma once

#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace Core {

// The top-most controller below the window's root; none without a root.
CORE_API std::shared_ptr<UIKit::UIViewController> topMostViewController(const UIKit::UIWindow& window);

CORE_API bool shouldAnimate(const UIKit::UIWindow& window);

// Replaces the window's root, in a transition when animated and there is a root to replace. The old root
// then dismisses what it presents and its view leaves the window, before completion runs. Nothing
// happens, completion included, when to is already the root.
CORE_API void setRootViewController(const std::shared_ptr<UIKit::UIWindow>& window,
                                    const std::shared_ptr<UIKit::UIViewController>& to, bool animated, double duration,
                                    UIKit::UIView::AnimationOptions options, std::function<void()> completion = {});

}  // namespace Core
