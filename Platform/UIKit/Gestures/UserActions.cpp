#include "Platform/UIKit/Gestures/UserActions.hpp"

#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/UIKit/Application/UIScreen.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Lists/UICollectionView.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Presentation/UIPresentationController.hpp"
#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Text/UIKeyboard.hpp"

namespace UIKit::UserActions {

namespace {

void postKeyboard(const Foundation::Notification::Name& name, CoreGraphics::CGRect frame) {
    Foundation::NotificationCenter::default_()->post(name, nullptr, {{keyboardFrameEndUserInfoKey(), frame}});
}

}  // namespace

bool tap(const std::shared_ptr<UIControl>& control) {
    if (!control->isEnabled() || !receivesTouches(control)) return false;
    control->sendActions(UIControl::Event::touchUpInside);
    return true;
}

bool tapRow(const std::shared_ptr<UITableView>& tableView, const Foundation::IndexPath& indexPath) {
    if (!receivesTouches(tableView) || !tableView->allowsSelection() || !tableView->cellForRow(indexPath)) return false;
    tableView->userSelectRow(indexPath);
    return true;
}

bool tapItem(const std::shared_ptr<UICollectionView>& collectionView, const Foundation::IndexPath& indexPath) {
    if (!receivesTouches(collectionView) || !collectionView->cellForItem(indexPath)) return false;
    collectionView->userSelectItem(indexPath);
    return true;
}

bool tap(const std::shared_ptr<UITapGestureRecognizer>& recognizer) {
    if (!receivesTouches(recognizer->view()) || !recognizer->isEnabled()) return false;
    recognizer->moveTo(UIGestureRecognizer::State::ended);
    return true;
}

bool pan(const std::shared_ptr<UIPanGestureRecognizer>& recognizer,
         const std::vector<CoreGraphics::CGPoint>& translations, bool cancelled) {
    auto view = recognizer->view();
    if (!receivesTouches(view) || !recognizer->isEnabled()) return false;
    recognizer->setTranslation({}, view);
    recognizer->moveTo(UIGestureRecognizer::State::began);
    for (const auto& translation : translations) {
        recognizer->setTranslation(translation, view);
        recognizer->moveTo(UIGestureRecognizer::State::changed);
    }
    recognizer->moveTo(cancelled ? UIGestureRecognizer::State::cancelled : UIGestureRecognizer::State::ended);
    return true;
}

void resizePresentation(const std::shared_ptr<UIViewController>& presented, CoreGraphics::CGSize to) {
    auto presentation = presented->presentationController();
    auto container = presentation ? presentation->containerView() : nullptr;
    if (!container) return;
    auto context = UIViewControllerContextTransitioning::create(container, presentation->presentingViewController(),
                                                                presented, true);
    auto coordinator = UIViewControllerTransitionCoordinator::create(context);
    presentation->viewWillTransition(to, coordinator);
    container->setFrame({container->frame().origin, to});
    coordinator->runAnimations();
    coordinator->finish();
    container->setNeedsLayout();
    container->layoutIfNeeded();
}

void showKeyboard(CoreGraphics::CGRect frame) {
    postKeyboard(keyboardWillChangeFrameNotification(), frame);
}

void hideKeyboard() {
    auto screen = UIScreen::main()->bounds();
    postKeyboard(keyboardWillHideNotification(), {0, screen.maxY(), screen.width(), 0});
}

bool receivesTouches(const std::shared_ptr<UIView>& view) {
    auto window = view ? view->window() : nullptr;
    if (!window || window->isHidden()) return false;
    for (auto ancestor = view; ancestor; ancestor = ancestor->superview())
        if (ancestor->isHidden() || ancestor->alpha() < 0.01 || !ancestor->isUserInteractionEnabled()) return false;
    return true;
}

}  // namespace UIKit::UserActions
