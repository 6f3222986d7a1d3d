/*
 * Keeps the process's first responder as a single weak reference, so being first does not keep an
 * object alive and a destroyed holder simply leaves none. Taking the place goes through the
 * holder's own resignFirstResponder, which may refuse; leaving a window clears it without asking.
 */
#include "Platform/UIKit/Application/UIResponder.hpp"

namespace UIKit {

namespace {

std::weak_ptr<UIResponder>& first() {
    static std::weak_ptr<UIResponder> current;
    return current;
}

}  // namespace

UIResponder::~UIResponder() = default;

std::shared_ptr<UIResponder> UIResponder::next() const {
    return nullptr;
}

bool UIResponder::canBecomeFirstResponder() const {
    return false;
}

bool UIResponder::canResignFirstResponder() const {
    return true;
}

bool UIResponder::becomeFirstResponder() {
    checkMainThread();
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // Asked only once this object is known to accept, so a responder that cannot become first
    // never costs the holder its place.
    if (auto current = first().lock(); current && !current->resignFirstResponder()) return false;
    first() = sharedAs<UIResponder>();
    return true;
}

bool UIResponder::resignFirstResponder() {
    checkMainThread();
    if (!isFirstResponder()) return true;
    if (!canResignFirstResponder()) return false;
    first().reset();
    return true;
}

std::shared_ptr<UIResponder> UIResponder::firstResponder() {
    return first().lock();
}

void UIResponder::resignOnLeavingWindow() {
    if (isFirstResponder()) first().reset();
}

bool UIResponder::isFirstResponder() const {
    auto current = first().lock();
    return current.get() == this;
}

}  // namespace UIKit
