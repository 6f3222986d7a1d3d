/*
 * Acts out touches and keyboard changes by calling straight into controls, lists and recognizers.
 * A touch first checks that it can reach its view, and returns false with nothing sent when it
 * can't; the keyboard calls only post notifications. Views lying over the target are not looked
 * at.
 */
#include "Platform/UIKit/UserActions.hpp"

#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UIKit/UICollectionView.hpp"
#include "Platform/UIKit/UIControl.hpp"
#include "Platform/UIKit/UIGestureRecognizer.hpp"
#include "Platform/UIKit/UIKeyboard.hpp"
#include "Platform/UIKit/UIScreen.hpp"
#include "Platform/UIKit/UITableView.hpp"
#include "Platform/UIKit/UIWindow.hpp"

namespace UIKit::UserActions {

namespace {

// A null target, or one outside a window, is not reached.
bool reaches(const std::shared_ptr<UIView>& target) {
    auto window = target ? target->window() : nullptr;
    if (!window || window->isHidden()) return false;
    // Goes from the target up to the window. Each alpha is tested by itself, not multiplied: a
    // view at 0.05 inside another at 0.05 still passes.
    for (auto view = target; view; view = view->superview())
        if (view->isHidden() || view->alpha() < 0.01 || !view->isUserInteractionEnabled()) return false;
    return true;
}

void postKeyboard(const Foundation::Notification::Name& name, CoreGraphics::CGRect frame) {
    Foundation::NotificationCenter::default_()->post(name, nullptr, {{keyboardFrameEndUserInfoKey(), frame}});
}

}  // namespace

bool tap(const std::shared_ptr<UIControl>& control) {
    if (!reaches(control) || !control->isEnabled()) return false;
    control->sendActions(UIControl::Event::touchUpInside);
    return true;
}

bool tapRow(const std::shared_ptr<UITableView>& tableView, const Foundation::IndexPath& indexPath) {
    // The row needs a cell at this moment; without one the tap is refused.
    if (!reaches(tableView) || !tableView->allowsSelection() || !tableView->cellForRow(indexPath)) return false;
    tableView->userSelectRow(indexPath);
    return true;
}

bool tapItem(const std::shared_ptr<UICollectionView>& collectionView, const Foundation::IndexPath& indexPath) {
    if (!reaches(collectionView) || !collectionView->cellForItem(indexPath)) return false;
    collectionView->userSelectItem(indexPath);
    return true;
}

bool tap(const std::shared_ptr<UITapGestureRecognizer>& recognizer) {
    // A recognizer attached to no view is refused by reaches, but the recognizer itself must not
    // be null.
    if (!reaches(recognizer->view()) || !recognizer->isEnabled()) return false;
    recognizer->moveTo(UIGestureRecognizer::State::ended);
    return true;
}

bool pan(const std::shared_ptr<UIPanGestureRecognizer>& recognizer,
         const std::vector<CoreGraphics::CGPoint>& translations, bool cancelled) {
    auto view = recognizer->view();
    if (!reaches(view) || !recognizer->isEnabled()) return false;
    // Reset before began, so that its handlers don't read the translation left by an earlier pan.
    recognizer->setTranslation({}, view);
    recognizer->moveTo(UIGestureRecognizer::State::began);
    // Each entry is set as given, not added to the last one: a drag of 10 and then 15 more is
    // passed as 10, 25. An empty list goes from began straight to the final state.
    for (const auto& translation : translations) {
        recognizer->setTranslation(translation, view);
        recognizer->moveTo(UIGestureRecognizer::State::changed);
    }
    recognizer->moveTo(cancelled ? UIGestureRecognizer::State::cancelled : UIGestureRecognizer::State::ended);
    return true;
}

void showKeyboard(CoreGraphics::CGRect frame) {
    postKeyboard(keyboardWillChangeFrameNotification(), frame);
}

void hideKeyboard() {
    auto screen = UIScreen::main()->bounds();
    // An empty frame along the bottom edge: bounds of 390 by 844 at the origin give {0, 844, 390,
    // 0}.
    postKeyboard(keyboardWillHideNotification(), {0, screen.maxY(), screen.width(), 0});
}

}  // namespace UIKit::UserActions
