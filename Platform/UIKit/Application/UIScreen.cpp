/*
 * Holds the one screen and its mutex-guarded traits, and passes a real change of them on to the
 * windows.
 */
#include "Platform/UIKit/Application/UIScreen.hpp"

#include <utility>

#include "Platform/UIKit/Application/UIWindow.hpp"

namespace UIKit {

std::shared_ptr<UIScreen> UIScreen::main() {
    static const auto screen = std::shared_ptr<UIScreen>(new UIScreen());
    return screen;
}

UIScreen::~UIScreen() = default;

UITraitCollection UIScreen::traitCollection() const {
    Base::MutexLock lock(traitsMutex_);
    return traits_;
}

void UIScreen::setTraitCollection(const UITraitCollection& traits) {
    {
        Base::MutexLock lock(traitsMutex_);
        if (std::exchange(traits_, traits) == traits) return;
    }
    // Outside the lock, so that a window's update can call traitCollection(), which takes the same
    // mutex.
    UIWindow::updateTraitsOfAllWindows();
}

}  // namespace UIKit
