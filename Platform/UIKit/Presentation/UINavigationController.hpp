#pragma once

#include <memory>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace UIKit {

class UINavigationController;

// Asked for an animator of each push and pop; none means the platform's own.
class PLATFORM_API UINavigationControllerDelegate {
public:
    enum class Operation { none, push, pop };
    virtual ~UINavigationControllerDelegate() = default;
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> animationControllerFor(
        UINavigationController& navigationController, Operation operation,
        const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to);
};

// A stack of child controllers of which the top one shows.
class PLATFORM_API UINavigationController : public UIViewController {
public:
    static std::shared_ptr<UINavigationController> create();
    static std::shared_ptr<UINavigationController> create(const std::shared_ptr<UIViewController>& rootViewController);
    ~UINavigationController() override;

    // Bottom first.
    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return children(); }
    void setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& viewControllers,
                            bool animated = false);
    std::shared_ptr<UIViewController> topViewController() const;
    // What presents over the stack, else the top controller.
    std::shared_ptr<UIViewController> visibleViewController() const;

    void pushViewController(const std::shared_ptr<UIViewController>& viewController, bool animated);
    // The root stays: popping it gives nothing.
    std::shared_ptr<UIViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);

    // Held weakly.
    std::shared_ptr<UINavigationControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UINavigationControllerDelegate>& delegate) { delegate_ = delegate; }

    void loadView() override;

protected:
    UINavigationController() = default;
    std::vector<std::shared_ptr<UIViewController>> visibleChildren() const override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning> childTransitionAnimator(
        const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to) override;

private:
    std::weak_ptr<UINavigationControllerDelegate> delegate_;
};

}  // namespace UIKit
