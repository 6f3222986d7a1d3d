/*
 * Tracks the live windows and the key window by weak reference, so neither record keeps a window
 * alive. A root controller's view is put in the window at once, but the appearance transition runs
 * only while the window shows; for a hidden window it waits until setHidden(false).
 */
#include "Platform/UIKit/Application/UIWindow.hpp"

#include <utility>
#include <vector>

#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Views/AppearanceTransition.hpp"

namespace UIKit {

namespace {

std::weak_ptr<UIWindow>& keyWindow() {
    static std::weak_ptr<UIWindow> window;
    return window;
}

// Every window made and still alive, main thread only.
std::vector<std::weak_ptr<UIWindow>>& allWindows() {
    static std::vector<std::weak_ptr<UIWindow>> windows;
    return windows;
}

}  // namespace

std::shared_ptr<UIWindow> UIWindow::create(CGRect frame) {
    checkMainThread();
    auto window = std::shared_ptr<UIWindow>(new UIWindow(frame));
    auto& windows = allWindows();
    std::erase_if(windows, [](const auto& window) { return window.expired(); });
    windows.push_back(window);
    return window;
}

void UIWindow::updateTraitsOfAllWindows() {
    // Walks a copy, because an update that creates a window changes the list and would invalidate
    // the iteration.
    for (const auto& weak : std::vector(allWindows()))
        if (auto window = weak.lock()) window->updateTraits();
}

UIWindow::UIWindow(CGRect frame) : UIView(frame) {
    // The base's version only: the override would also run a transition, with no root controller
    // to show yet.
    UIView::setHidden(true);
}

UIWindow::~UIWindow() = default;

void UIWindow::setRootViewController(const std::shared_ptr<UIViewController>& controller) {
    if (controller == rootViewController_) return;
    auto old = std::exchange(rootViewController_, controller);
    // A view that was never loaded, or that has since moved to another parent, is left alone.
    if (old && old->viewIfLoaded() && old->viewIfLoaded()->superview().get() == this) {
        old->viewIfLoaded()->removeFromSuperview();
    }
    if (controller) {
        auto view = controller->view();
        view->setFrame(bounds());
        addSubview(view);
    }
    if (!isHidden()) AppearanceTransition::between(old, controller).run(false);
}

void UIWindow::setHidden(bool hidden) {
    if (hidden == isHidden()) return;
    UIView::setHidden(hidden);
    if (!hidden) setNeedsLayout();  // a shown window lays out on the main queue's next turn
    AppearanceTransition::between(hidden ? rootViewController_ : nullptr, hidden ? nullptr : rootViewController_)
        .run(false);
}

void UIWindow::makeKeyAndVisible() {
    // Set before showing, so code run by the appearance transition already finds isKeyWindow()
    // true.
    keyWindow() = std::static_pointer_cast<UIWindow>(shared_from_this());
    setHidden(false);
}

bool UIWindow::isKeyWindow() const {
    return keyWindow().lock().get() == this;
}

}  // namespace UIKit
