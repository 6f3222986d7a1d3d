#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace UIKit {

class UIViewController;

// One change of what is on screen: the leaving controllers hear will-disappear, then the arriving ones
// will-appear; when the change ends, the did- callbacks follow in the same order, then `done`.
struct AppearanceTransition {
    std::vector<std::shared_ptr<UIViewController>> leaving;
    std::vector<std::shared_ptr<UIViewController>> arriving;

    // From one controller to another; either may be absent.
    static AppearanceTransition between(const std::shared_ptr<UIViewController>& leaving,
                                        const std::shared_ptr<UIViewController>& arriving);

    // Animated, the change ends when a transition of the standard length completes; else at once.
    void run(bool animated, std::function<void()> done = {}) const;
    // The two halves of run, for a change whose end someone else decides.
    void begin(bool animated) const;
    void end() const;
};

}  // namespace UIKit
