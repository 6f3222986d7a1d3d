/*
 * Stores the targets of gesture recognisers and reports state changes to them. The create
 * functions share one helper that takes ownership of the new object and registers its first
 * target. From then on moveTo drives everything: it records the state, calls the live targets in
 * the order they were added and returns to possible after a final state.
 */
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"

#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

namespace {

template <class T>
std::shared_ptr<T> made(T* recognizer, const std::shared_ptr<Foundation::NSObject>& target,
                        UIGestureRecognizer::Action action) {
    std::shared_ptr<T> shared(recognizer);
    // A null target gives a recogniser without registrations, and the action is dropped.
    if (target) shared->addTarget(target, std::move(action));
    return shared;
}

}  // namespace

std::shared_ptr<UIGestureRecognizer> UIGestureRecognizer::create(const std::shared_ptr<Foundation::NSObject>& target,
                                                                 Action action) {
    return made(new UIGestureRecognizer(), target, std::move(action));
}

UIGestureRecognizer::~UIGestureRecognizer() = default;

void UIGestureRecognizer::addTarget(const std::shared_ptr<Foundation::NSObject>& target, Action action) {
    registrations_.push_back({target, std::move(action)});
}

std::vector<std::string> UIGestureRecognizer::actionNames() const {
    std::vector<std::string> names;
    for (const auto& registration : registrations_)
        if (!registration.target.expired()) names.push_back(registration.action.name);
    return names;
}

void UIGestureRecognizer::moveTo(State state) {
    // While disabled, the state stays as it was and no action is sent.
    if (!enabled_) return;
    state_ = state;
    auto self = sharedAs<UIGestureRecognizer>();  // an action may drop the last other reference
    // Loops over a copy because an action may call addTarget, which can reallocate the vector; a
    // target added this way first hears of the next state.
    for (const auto& registration : std::vector(registrations_)) {
        if (auto target = registration.target.lock()) registration.action.perform(*target, *this);
    }
    // Reset only after the actions, so that they still read the final state from the sender; began
    // and changed persist.
    if (state == State::ended || state == State::cancelled || state == State::failed) state_ = State::possible;
}

std::shared_ptr<UITapGestureRecognizer> UITapGestureRecognizer::create(
    const std::shared_ptr<Foundation::NSObject>& target, Action action) {
    return made(new UITapGestureRecognizer(), target, std::move(action));
}

std::shared_ptr<UIPanGestureRecognizer> UIPanGestureRecognizer::create(
    const std::shared_ptr<Foundation::NSObject>& target, Action action) {
    return made(new UIPanGestureRecognizer(), target, std::move(action));
}

CoreGraphics::CGPoint UIPanGestureRecognizer::translation(const std::shared_ptr<UIView>&) const {
    return translation_;
}

void UIPanGestureRecognizer::setTranslation(CoreGraphics::CGPoint translation, const std::shared_ptr<UIView>&) {
    translation_ = translation;
}

}  // namespace UIKit
