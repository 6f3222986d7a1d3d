/*
 * Builds view controller transitions from four functions: a duration, a setup, an animated step
 * and a clean-up. animateTransition runs them in that order around a UIView animation and then
 * reports the end to UIKit. The factories at the bottom only choose these functions, so a new kind
 * of transition needs no change to the running code.
 */
#include "SiltraKit/Sources/Siltra/Transitions/AnimatorDescriptor.hpp"

#include "Platform/Base/FatalError.hpp"

namespace SiltraKit {

using Key = UIKit::UIViewControllerContextTransitioning::Key;

std::optional<Percent> Percent::make(double value) {
    // Written as a negated range so that NaN, for which every comparison is false, is rejected
    // too. Both 0 and 1 are accepted; 1.2 gives no value.
    if (!(value >= 0 && value <= 1)) return std::nullopt;
    return Percent{value};
}

const Percent& Percent::hundred() {
    static const Percent percent{1.0};
    return percent;
}

const Percent& Percent::seventyFive() {
    static const Percent percent{0.75};
    return percent;
}

std::shared_ptr<AnimatorDescriptor> AnimatorDescriptor::create(std::function<double()> duration, Step setup,
                                                               Step transition, Step cleanUp) {
    std::shared_ptr<AnimatorDescriptor> descriptor(new AnimatorDescriptor());
    descriptor->duration_ = std::move(duration);
    descriptor->setup_ = std::move(setup);
    descriptor->transition_ = std::move(transition);
    descriptor->cleanUp_ = std::move(cleanUp);
    return descriptor;
}

AnimatorDescriptor::~AnimatorDescriptor() = default;

double AnimatorDescriptor::transitionDuration(const UIKit::UIViewControllerContextTransitioning* using_) {
    // Without a context there is nothing to say the transition is not animated, so the full
    // duration is returned.
    if (using_ && !using_->isAnimated()) return 0;
    return duration_();
}

void AnimatorDescriptor::animateTransition(const std::shared_ptr<UIKit::UIViewControllerContextTransitioning>& using_) {
    auto to = using_->viewController(Key::to);
    auto from = using_->viewController(Key::from);
    if (!to || !from) Base::fatalError("A transition needs the controllers it goes from and to");
    Transition triple{using_->containerView(), from, to};
    // Runs outside the animation, so the starting positions and alpha apply at once and the
    // animated step has something to start from.
    setup_(triple);
    UIKit::UIView::animate(
        transitionDuration(using_.get()),
        [weak = weakAs<AnimatorDescriptor>(), triple] {
            // This block does not own the descriptor; the completion below does, which keeps it
            // alive until the animation ends.
            if (auto self = weak.lock()) self->transition_(triple);
        },
        [self = sharedAs<AnimatorDescriptor>(), context = using_, triple](bool) {
            self->cleanUp_(triple);
            // UIKit treats the transition as running until this call. A cancelled transition
            // reports false, and clean-up comes first so it still works on the views of the
            // running transition.
            context->completeTransition(!context->transitionWasCancelled());
        });
}

std::shared_ptr<AnimatorDescriptor> AnimatorDescriptor::fade() {
    return create([] { return 0.3; },
                  [](const Transition& t) {
                      auto view = t.to->view();
                      // Made transparent before it joins the container, so it never shows at full
                      // strength ahead of the fade.
                      view->setAlpha(0);
                      t.container->addSubview(view);
                  },
                  [](const Transition& t) { t.to->view()->setAlpha(1); });
}

std::shared_ptr<AnimatorDescriptor> AnimatorDescriptor::none() {
    // The animated step is empty but still given, since animateTransition calls it without a test.
    return create([] { return 0.0; }, [](const Transition& t) { t.container->addSubview(t.to->view()); },
                  [](const Transition&) {});
}

namespace {

// How far a view moves to leave (or, before arriving, to sit just outside) the container across the edge.
UIKit::CGPoint offset(Edge edge, const UIKit::CGRect& bounds) {
    // In a container of 400 by 800, left gives (-400, 0) and bottom gives (0, 800).
    switch (edge) {
        case Edge::left:
            return {-bounds.width(), 0};
        case Edge::right:
            return {bounds.width(), 0};
        case Edge::top:
            return {0, -bounds.height()};
        case Edge::bottom:
            break;
    }
    return {0, bounds.height()};
}

// The part of the container a view slid in on the edge fills.
UIKit::CGRect filled(Edge edge, UIKit::CGRect bounds, UIKit::CGFloat fraction) {
    auto w = bounds.width(), h = bounds.height();
    // In a container 400 wide, the right edge with fraction 0.75 gives x 100 and width 300, so the
    // view ends flush with that edge. The origin is assigned, not added to, which takes the bounds
    // to start at zero.
    switch (edge) {
        case Edge::left:
            bounds.size.width = w * fraction;
            break;
        case Edge::right:
            bounds.origin.x = w * (1 - fraction);
            bounds.size.width = w * fraction;
            break;
        case Edge::top:
            bounds.size.height = h * fraction;
            break;
        case Edge::bottom:
            bounds.origin.y = h * (1 - fraction);
            bounds.size.height = h * fraction;
            break;
    }
    return bounds;
}

void move(UIKit::UIView& view, UIKit::CGPoint by) {
    view.setFrame(view.frame().offsetBy(by.x, by.y));
}

}  // namespace

std::shared_ptr<AnimatorDescriptor> AnimatorDescriptor::slide(Direction direction, Edge edge) {
    // Both steps capture direction and edge by value, because they run after slide has returned.
    auto setup = [direction, edge](const Transition& t) {
        // Sliding out only needs the leaving view in the container; addSubview also brings it to
        // the front if it is there already.
        if (!direction.isIn()) return t.container->addSubview(t.from->view());
        auto view = t.to->view();
        // Shifts the arriving view from its current frame: at x 0 in a container 400 wide, the
        // right edge starts it at x 400, just out of sight.
        move(*view, offset(edge, t.container->bounds()));
        t.container->addSubview(view);
    };
    auto transition = [direction, edge](const Transition& t) {
        if (direction.isIn())
            return t.to->view()->setFrame(filled(edge, t.container->bounds(), direction.percentage()));
        // The shift is a whole container length whatever part the view fills, so a view at x 100
        // in a width of 400 ends at x 500, fully outside.
        move(*t.from->view(), offset(edge, t.container->bounds()));
    };
    return create([] { return 0.3; }, setup, transition);
}

}  // namespace SiltraKit
