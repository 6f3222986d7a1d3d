/*
 * Builds a stack from a list of views; an empty list gives an empty stack.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/VerticalStack.hpp"

namespace SiltraKit {

std::shared_ptr<UIKit::UIStackView> verticalStack(
    std::initializer_list<std::shared_ptr<UIKit::UIView>> arrangedSubviews) {
    auto stack = UIKit::UIStackView::create();
    for (const auto& view : arrangedSubviews) stack->addArrangedSubview(view);
    // Left on, the stack's frame would become constraints that can clash with the caller's.
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setAxis(UIKit::NSLayoutConstraint::Axis::vertical);
    return stack;
}

}  // namespace SiltraKit
