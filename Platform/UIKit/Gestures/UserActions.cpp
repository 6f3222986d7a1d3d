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

// The enabled tap recogniser of the view, if any.
std::shared_ptr<UITapGestureRecognizer> tapRecognizerOf(const UIView& view) {
    for (const auto& recognizer : view.gestureRecognizers()) {
        auto tap = std::dynamic_pointer_cast<UITapGestureRecognizer>(recognizer);
        if (tap && tap->isEnabled()) return tap;
    }
    return nullptr;
}

// What a touch on the view reaches: it travels up from the view to the nearest control or tap
// recogniser, as a view that handles no touches passes them to its superview.
std::shared_ptr<Foundation::NSObject> taker(const std::shared_ptr<UIView>& view) {
    for (auto above = view; above; above = above->superview()) {
        if (auto control = std::dynamic_pointer_cast<UIControl>(above)) return control;
        if (auto recognizer = tapRecognizerOf(*above)) return recognizer;
    }
    return nullptr;
}

// A tap that lands on the view: the control it reaches sends its actions, or the recogniser it reaches
// reports ended. Gives what acted; none when nothing did.
std::shared_ptr<Foundation::NSObject> land(const std::shared_ptr<UIView>& view) {
    auto taken = taker(view);
    if (auto control = std::dynamic_pointer_cast<UIControl>(taken))
        control->sendActions(UIControl::Event::touchUpInside);
    else if (auto recognizer = std::dynamic_pointer_cast<UITapGestureRecognizer>(taken))
        recognizer->moveTo(UIGestureRecognizer::State::ended);
    return taken;
}

// Whether a touch on the middle of the view lands on it or inside it.
bool touchesInside(const std::shared_ptr<UIView>& view) {
    auto touched = touchedView(view);
    return touched && touched->isDescendant(*view);
}

// A tap on the middle of a list's cell: true when it lands inside the cell and neither a control nor a
// tap recogniser takes it; what takes it instead acts. A middle the list's bounds, less its insets, do
// not show is first swiped into view, as little as shows the whole cell.
bool landsOnCell(const std::shared_ptr<UIScrollView>& list, const std::shared_ptr<UIView>& cell) {
    auto frame = cell->frame();
    if (!list->bounds().inset(list->contentInset()).contains({frame.midX(), frame.midY()}))
        scroll(list, list->contentOffsetShowing(frame, UIScrollView::ScrollPosition::none));
    auto touched = touchedView(cell);
    if (!touched) return false;
    // The cell's own touch, unless a control or a tap recogniser takes it on its way up.
    if (touched->isDescendant(*cell) && !taker(touched)) return true;
    land(touched);
    return false;
}

}  // namespace

std::shared_ptr<UIView> touchedView(const std::shared_ptr<UIView>& view, std::optional<CoreGraphics::CGPoint> at) {
    auto window = view ? view->window() : nullptr;
    if (!window) return nullptr;
    window->layoutIfNeeded();  // the user touches the screen as it shows, laid out
    auto bounds = view->bounds();
    return window->hitTest(window->convert(at.value_or(CoreGraphics::CGPoint{bounds.midX(), bounds.midY()}), view));
}

bool reachesInside(const std::shared_ptr<UIView>& view) {
    for (auto touched = touchedView(view); touched; touched = touched->superview()) {
        if (touched == view) return true;
        if (std::dynamic_pointer_cast<UIControl>(touched)) return false;
    }
    return false;
}

bool tap(const std::shared_ptr<UIControl>& control, std::optional<CoreGraphics::CGPoint> at) {
    return land(touchedView(control, at)) == control;
}

bool scroll(const std::shared_ptr<UIScrollView>& scrollView, CoreGraphics::CGPoint to) {
    if (!touchesInside(scrollView) || !scrollView->isScrollEnabled()) return false;
    scrollView->setContentOffset(scrollView->clampedContentOffset(to), true);
    return true;
}

bool tapRow(const std::shared_ptr<UITableView>& tableView, const Foundation::IndexPath& indexPath) {
    auto cell = tableView->cellForRow(indexPath);
    if (!cell || !landsOnCell(tableView, cell) || !tableView->allowsSelection()) return false;
    tableView->userSelectRow(indexPath);
    return true;
}

bool tapItem(const std::shared_ptr<UICollectionView>& collectionView, const Foundation::IndexPath& indexPath) {
    auto cell = collectionView->cellForItem(indexPath);
    if (!cell || !landsOnCell(collectionView, cell)) return false;
    collectionView->userSelectItem(indexPath);
    return true;
}

bool tap(const std::shared_ptr<UITapGestureRecognizer>& recognizer, std::optional<CoreGraphics::CGPoint> at) {
    return land(touchedView(recognizer->view(), at)) == recognizer;
}

bool pan(const std::shared_ptr<UIPanGestureRecognizer>& recognizer,
         const std::vector<CoreGraphics::CGPoint>& translations, bool cancelled) {
    auto view = recognizer->view();
    if (!touchesInside(view) || !recognizer->isEnabled()) return false;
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

}  // namespace UIKit::UserActions
