// The animation family of UIView: values change at once, completions wait on the dispatch time source.
#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

namespace {

// A function-local static gives the process one flag, and the returned reference lets both the
// setter and the exchange in performWithoutAnimation write to it.
bool& animationsEnabled() {
    static bool enabled = true;
    return enabled;
}

// Empty until the first run, then overwritten by each later one, so only the newest record can be
// read back.
std::optional<UIView::AnimationRecord>& latestAnimation() {
    static std::optional<UIView::AnimationRecord> record;
    return record;
}

}  // namespace

void UIView::animate(double withDuration, const std::function<void()>& animations,
                     std::function<void(bool finished)> completion) {
    animate(withDuration, 0, {}, animations, std::move(completion));
}

void UIView::animate(double withDuration, double delay, AnimationOptions options,
                     const std::function<void()>& animations, std::function<void(bool finished)> completion) {
    run({{}, withDuration, delay, options}, animations, std::move(completion));
}

void UIView::transition(const std::shared_ptr<UIView>& with, double duration, AnimationOptions options,
                        const std::function<void()>& animations, std::function<void(bool finished)> completion) {
    run({with, duration, 0, options}, animations, std::move(completion));
}

void UIView::run(AnimationRecord record, const std::function<void()>& animations,
                 std::function<void(bool finished)> completion) {
    checkMainThread();
    // This must precede the sum and the store below: a duration of 0.3 with a delay of 0.1 gives a
    // length of 0.4, but with animations off the length and both recorded times are 0.
    if (!areAnimationsEnabled()) record.duration = record.delay = 0;
    auto length = record.delay + record.duration;
    // Stored before the block runs, so the block can already read it, and an animation started
    // inside the block replaces it.
    latestAnimation() = std::move(record);
    if (animations) animations();
    if (!completion) return;
    // A length of 0 still goes through the main queue instead of calling the completion directly
    // from here.
    Dispatch::DispatchQueue::main()->asyncAfter(Dispatch::DispatchTime::now() + length,
                                                [completion = std::move(completion)] { completion(true); });
}

void UIView::setAnimationsEnabled(bool enabled) {
    checkMainThread();
    animationsEnabled() = enabled;
}

bool UIView::areAnimationsEnabled() {
    return animationsEnabled();
}

void UIView::performWithoutAnimation(const std::function<void()>& actions) {
    // Restored even when the actions throw.
    struct Restore {
        bool previous;
        // Nested calls unwind in order: the inner one puts back false, the outer one the value
        // from before both.
        ~Restore() { setAnimationsEnabled(previous); }
    } restore{std::exchange(animationsEnabled(), false)};
    actions();
}

std::optional<UIView::AnimationRecord> UIView::lastAnimation() {
    return latestAnimation();
}

}  // namespace UIKit
