#pragma once

#include <memory>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/Notification.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Presentation/UIViewControllerTransitioningDelegate.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetItem/ActionSheetItem.hpp"

namespace SiltraKit {

// The bottom sheet: a drag indicator over a column of the items' views. Dragged down past the threshold
// it follows the finger and is dismissed when the drag ends; it sits on top of the keyboard while one
// shows. As a transitioning delegate it presents anything with the bottom-sheet presentation; whoever
// presents it sets it as the sheet's delegate with the custom style.
class SILTRAKIT_API ActionSheetViewController : public UIKit::UIViewController,
                                                public UIKit::UIViewControllerTransitioningDelegate {
public:
    static std::shared_ptr<ActionSheetViewController> create(std::vector<ActionSheetItem> items,
                                                             UIKit::CGFloat dragThreshold);
    ~ActionSheetViewController() override;

    void viewDidLoad() override;
    std::shared_ptr<UIKit::UIPresentationController> presentationController(
        const std::shared_ptr<UIKit::UIViewController>& forPresented,
        const std::shared_ptr<UIKit::UIViewController>& presenting,
        const std::shared_ptr<UIKit::UIViewController>& source) override;
    using UIViewController::presentationController;

    const std::shared_ptr<UIKit::UIView>& dragIndicator() const { return dragIndicator_; }

private:
    ActionSheetViewController(std::vector<ActionSheetItem> items, UIKit::CGFloat dragThreshold)
        : items_(std::move(items)), dragThreshold_(dragThreshold) {}

    std::shared_ptr<UIKit::UIStackView> createStackView();
    void addPanGestureRecognizer();
    void configureKeyboard();
    void viewWasPanned(UIKit::UIPanGestureRecognizer& sender);
    void adjustForKeyboard(const Foundation::Notification& notification);

    std::shared_ptr<UIKit::UIView> dragIndicator_ = UIKit::UIView::create();
    const std::vector<ActionSheetItem> items_;
    const UIKit::CGFloat dragThreshold_;
    UIKit::CGFloat panStartY_ = 0;
};

}  // namespace SiltraKit
