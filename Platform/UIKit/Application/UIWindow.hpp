#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

class UIViewController;

// The top of a view tree. It owns its root controller, whose view fills it. A window starts hidden;
// while it shows, its root controller is on screen. One window in the process is key at a time. Its traits
// are the device's, in the appearance the application's Info.plist fixes, if any.
class PLATFORM_API UIWindow : public UIView {
public:
    static std::shared_ptr<UIWindow> create(CGRect frame = CGRect::zero());
    ~UIWindow() override;

    const std::shared_ptr<UIViewController>& rootViewController() const { return rootViewController_; }
    void setRootViewController(const std::shared_ptr<UIViewController>& controller);

    void setHidden(bool hidden) override;
    void makeKeyAndVisible();
    bool isKeyWindow() const;

protected:
    explicit UIWindow(CGRect frame);

private:
    friend class UIScreen;
    friend class UIApplication;

    // Tells the views of every window that the device's traits or the application's fixed appearance changed.
    static void updateTraitsOfAllWindows();

    std::shared_ptr<UIViewController> rootViewController_;
};

}  // namespace UIKit
