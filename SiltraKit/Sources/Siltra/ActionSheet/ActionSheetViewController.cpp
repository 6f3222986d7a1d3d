/*
 * Builds the sheet's content when its view loads, then moves the whole view by setting its frame.
 * The drag indicator and the stack of items are tied together by constraints that also give the
 * sheet its fitting height, which ModalPresentationController measures. After that, two sources
 * move the sheet vertically: the pan gesture, which ends in a dismissal, and the keyboard
 * notifications. Both keep the width and height and put x at 0.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetViewController.hpp"

#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/UIKit/Application/UIScreen.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Text/UIKeyboard.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ModalPresentationController.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {

using UIKit::CGFloat;
using UIKit::CGRect;

std::shared_ptr<ActionSheetViewController> ActionSheetViewController::create(std::vector<ActionSheetItem> items,
                                                                             CGFloat dragThreshold) {
    return std::shared_ptr<ActionSheetViewController>(new ActionSheetViewController(std::move(items), dragThreshold));
}

ActionSheetViewController::~ActionSheetViewController() = default;

void ActionSheetViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto view = this->view();
    view->setBackgroundColor(SiltraAsset::Color::Background::base().color());
    view->layer()->cornerRadius = 10;
    // Only the two top corners are rounded, since the bottom edge meets the edge of the screen.
    view->layer()->maskedCorners =
        QuartzCore::CACornerMask::layerMinXMinYCorner | QuartzCore::CACornerMask::layerMaxXMinYCorner;
    view->setAutoresizingMask(UIKit::UIViewAutoresizing::flexibleHeight);
    dragIndicator_->setBackgroundColor(SiltraAsset::Color::Background::dragIndicator().color());
    dragIndicator_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Half of the indicator's height of 4, which makes its ends round.
    dragIndicator_->layer()->cornerRadius = 2;
    addPanGestureRecognizer();
    auto stack = createStackView();
    view->addSubview(dragIndicator_);
    view->addSubview(stack);
    // Both views must be in the hierarchy before this, as constraints between views need a common
    // ancestor. From top to bottom the fixed parts are 8 + 4 + 20, and at least 60 stay free below
    // the stack, so a stack 200 points high asks for a sheet of at least 292. The bottom
    // constraint is an inequality, so a taller sheet leaves the extra room below the stack instead
    // of stretching it.
    UIKit::NSLayoutConstraint::activate({
        stack->bottomAnchor().constraintLessThanOrEqualTo(view->bottomAnchor(), -60),
        stack->rightAnchor().constraintEqualTo(view->rightAnchor(), -32),
        stack->leftAnchor().constraintEqualTo(view->leftAnchor(), 32),
        stack->topAnchor().constraintEqualTo(dragIndicator_->bottomAnchor(), 20),
        dragIndicator_->topAnchor().constraintEqualTo(view->topAnchor(), 8),
        dragIndicator_->heightAnchor().constraintEqualToConstant(4),
        dragIndicator_->widthAnchor().constraintEqualToConstant(36),
        dragIndicator_->centerXAnchor().constraintEqualTo(view->centerXAnchor()),
    });
    view->setNeedsLayout();
    view->layoutIfNeeded();
    configureKeyboard();
}

std::shared_ptr<UIKit::UIStackView> ActionSheetViewController::createStackView() {
    auto stack = UIKit::UIStackView::create();
    // Each item builds its view here, and the order of the items is the order from top to bottom.
    for (const auto& item : items_) stack->addArrangedSubview(item.build());
    stack->setAxis(UIKit::NSLayoutConstraint::Axis::vertical);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setSpacing(10);
    stack->setDistribution(UIKit::UIStackView::Distribution::equalSpacing);
    return stack;
}

void ActionSheetViewController::addPanGestureRecognizer() {
    auto pan = UIKit::UIPanGestureRecognizer::create(sharedAs<ActionSheetViewController>(),
                                                     UIKIT_GESTURE_ACTION(ActionSheetViewController, viewWasPanned));
    // Touches reach the controls in the sheet at once, without waiting for the pan to be
    // recognised or to fail.
    pan->setDelaysTouchesBegan(false);
    pan->setDelaysTouchesEnded(false);
    view()->addGestureRecognizer(pan);
}

// One handler serves both notifications and tells them apart by name. Showing the keyboard needs
// no observer of its own, since that changes its frame too.
void ActionSheetViewController::configureKeyboard() {
    auto center = Foundation::NotificationCenter::default_();
    auto self = sharedAs<ActionSheetViewController>();
    center->addObserver(self, &ActionSheetViewController::adjustForKeyboard, UIKit::keyboardWillHideNotification());
    center->addObserver(self, &ActionSheetViewController::adjustForKeyboard,
                        UIKit::keyboardWillChangeFrameNotification());
}

void ActionSheetViewController::viewWasPanned(UIKit::UIPanGestureRecognizer& sender) {
    auto view = this->view();
    // The sheet follows the finger from where it was when the drag began.
    if (sender.state() == UIKit::UIGestureRecognizer::State::began) panStartY_ = view->frame().origin.y;
    // The translation counts from the start of the drag, not from the last call, so it is added to
    // panStartY_; adding it to the current frame would count earlier movement again.
    auto translation = sender.translation(view);
    // Upward drags and those short of the threshold leave the frame alone.
    if (translation.y < dragThreshold_) return;
    auto frame = view->frame();
    // With a start at 500, a threshold of 20 and a translation of 60, the sheet's top goes to 560.
    view->setFrame({0, panStartY_ + translation.y, frame.width(), frame.height()});
    if (sender.state() == UIKit::UIGestureRecognizer::State::ended) dismiss(true);
}

// Places the sheet from the bottom of the screen up. A notification without the keyboard's end
// frame, or with a value of another type there, changes nothing.
void ActionSheetViewController::adjustForKeyboard(const Foundation::Notification& notification) {
    auto found = notification.userInfo.find(UIKit::keyboardFrameEndUserInfoKey());
    if (found == notification.userInfo.end()) return;
    // The pointer form of any_cast gives null on a wrong type, where the other form would throw.
    auto end = std::any_cast<CGRect>(&found->second);
    if (!end) return;
    auto view = this->view();
    auto keyboard = view->convert(*end, view->window());
    auto screenHeight = UIKit::UIScreen::main()->bounds().height();
    auto frame = view->frame();
    auto height = frame.height();
    // Hiding is a case of its own because the keyboard's end frame keeps its height while lying
    // off the screen. On a screen of 844 with a sheet of 300, the top returns to 544.
    if (notification.name == UIKit::keyboardWillHideNotification()) {
        view->setFrame({0, screenHeight - height, frame.width(), height});
    } else {
        // With a keyboard of 336 on the same screen, the top goes to 844 - (336 + 300) = 208.
        view->setFrame({0, screenHeight - (keyboard.height() + height), frame.width(), height});
    }
}

std::shared_ptr<UIKit::UIPresentationController> ActionSheetViewController::presentationController(
    const std::shared_ptr<UIKit::UIViewController>& forPresented,
    const std::shared_ptr<UIKit::UIViewController>& presenting, const std::shared_ptr<UIKit::UIViewController>&) {
    return ModalPresentationController::create(forPresented, presenting);
}

}  // namespace SiltraKit
