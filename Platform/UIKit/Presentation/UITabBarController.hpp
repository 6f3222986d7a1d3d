#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace UIKit {

class UITabBarController;

// Asked for an animator of each switch of tabs; none means no animation.
class PLATFORM_API UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerForTransitionFrom(
        UITabBarController& tabBarController, const std::shared_ptr<UIViewController>& from,
        const std::shared_ptr<UIViewController>& to);
};

// Child controllers of which the selected one shows. Having no list differs from having an empty one.
class PLATFORM_API UITabBarController : public UIViewController {
public:
    static std::shared_ptr<UITabBarController> create();
    ~UITabBarController() override;

    std::optional<std::vector<std::shared_ptr<UIViewController>>> viewControllers() const;
    // Keeps the selection when the selected controller stays in the list, else selects the first.
    void setViewControllers(std::optional<std::vector<std::shared_ptr<UIViewController>>> viewControllers,
                            bool animated = false);
    std::shared_ptr<UIViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<UIViewController>& viewController);
    std::optional<std::size_t> selectedIndex() const { return selectedIndex_; }
    // An index outside the list changes nothing.
    void setSelectedIndex(std::size_t index);

    // Held weakly.
    std::shared_ptr<UITabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITabBarControllerDelegate>& delegate) { delegate_ = delegate; }

    void loadView() override;

protected:
    UITabBarController() = default;
    std::vector<std::shared_ptr<UIViewController>> visibleChildren() const override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> childTransitionAnimator(
        const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to) override;

private:
    bool hasViewControllers_ = false;
    std::optional<std::size_t> selectedIndex_;
    std::weak_ptr<UITabBarControllerDelegate> delegate_;
};

}  // namespace UIKit
