/*
 * Passes the begin and end of an appearance change on to two lists of controllers, leaving ones
 * first. run calls begin at once and end either directly or from an animation's completion;
 * whoever calls begin alone must call end later.
 */
#include "Platform/UIKit/Views/AppearanceTransition.hpp"

#include "Platform/UIKit/Presentation/UIViewController.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

AppearanceTransition AppearanceTransition::between(const std::shared_ptr<UIViewController>& leaving,
                                                   const std::shared_ptr<UIViewController>& arriving) {
    AppearanceTransition transition;
    // An absent side leaves its list empty; the loops call through each entry unchecked, so null
    // must stay out.
    if (leaving) transition.leaving.push_back(leaving);
    if (arriving) transition.arriving.push_back(arriving);
    return transition;
}

void AppearanceTransition::begin(bool animated) const {
    for (const auto& controller : leaving) controller->beginAppearanceTransition(false, animated);
    for (const auto& controller : arriving) controller->beginAppearanceTransition(true, animated);
}

void AppearanceTransition::end() const {
    for (const auto& controller : leaving) controller->endAppearanceTransition();
    for (const auto& controller : arriving) controller->endAppearanceTransition();
}

void AppearanceTransition::run(bool animated, std::function<void()> done) const {
    begin(animated);
    // Captures copies, since the completion may run after this object is gone; they also keep the
    // controllers alive until then.
    auto end = [transition = *this, done = std::move(done)] {
        transition.end();
        if (done) done();
    };
    if (!animated) return end();
    // Animates nothing: the animation serves only to time the end.
    UIView::animate(UIViewController::transitionDuration(), {}, [end](bool) { end(); });
}

}  // namespace UIKit
