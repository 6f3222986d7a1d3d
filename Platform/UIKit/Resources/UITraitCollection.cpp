/*
 * Answers which traits are in effect from a per-thread pointer that performAsCurrent sets, or from
 * the main screen when the pointer is null.
 */
#include "Platform/UIKit/Resources/UITraitCollection.hpp"

#include "Platform/UIKit/Application/UIScreen.hpp"

namespace UIKit {
namespace {

thread_local const UITraitCollection* performing = nullptr;

}  // namespace

UITraitCollection UITraitCollection::current() {
    return performing ? *performing : UIScreen::main()->traitCollection();
}

void UITraitCollection::setCurrent(const UITraitCollection& traits) {
    UIScreen::main()->setTraitCollection(traits);
}

void UITraitCollection::performAsCurrent(const std::function<void()>& work) const {
    // The destructor puts the outer pointer back even when the work throws, so nested calls unwind
    // in order.
    struct Restore {
        const UITraitCollection* outer;
        ~Restore() { performing = outer; }
    } restore{performing};
    performing = this;
    work();
}

UITraitCollection UITraitCollection::overriding(UIUserInterfaceStyle style) const {
    auto traits = *this;
    if (style != UIUserInterfaceStyle::unspecified) traits.userInterfaceStyle = style;
    return traits;
}

}  // namespace UIKit
