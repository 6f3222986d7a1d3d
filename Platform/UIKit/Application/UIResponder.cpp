#include "Platform/UIKit/Application/UIResponder.hpp"

namespace UIKit {

namespace {

std::weak_ptr<UIResponder>& firstResponder() {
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
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (auto current = firstResponder().lock(); current && !current->resignFirstResponder()) return false;
    firstResponder() = sharedAs<UIResponder>();
    return true;
}

bool UIResponder::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (!canResignFirstResponder()) return false;
    firstResponder().reset();
    return true;
}

bool UIResponder::isFirstResponder() const {
    auto current = firstResponder().lock();
    return current.get() == this;
}

}  // namespace UIKit
