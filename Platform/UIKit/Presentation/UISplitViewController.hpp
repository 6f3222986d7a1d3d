/*
 * Declares a container that shows its whole list of children, as it keeps the base class's
 * visibleChildren, which returns them all.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"

namespace UIKit {

// Child controllers shown side by side, primary first.
class PLATFORM_API UISplitViewController : public UIViewController {
public:
    static std::shared_ptr<UISplitViewController> create();
    ~UISplitViewController() override;

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return children(); }
    // Replaces the whole list; a controller in both lists keeps its view in place.
    void setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& viewControllers);

    void loadView() override;

protected:
    UISplitViewController() = default;
};

}  // namespace UIKit
