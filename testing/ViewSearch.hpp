#pragma once

#include <memory>
#include <string_view>

#include "Platform/UIKit/Views/UIView.hpp"

namespace Testing {

// The first view under root (root included), depth first in subview order, whose accessibility
// identifier is the given one; none when no view carries it. A table's laid-out cells are its subviews,
// so they are searched too.
std::shared_ptr<UIKit::UIView> findView(const std::shared_ptr<UIKit::UIView>& root, std::string_view identifier);

// The same, as the expected class; none when the view found is of another class.
template <class T>
std::shared_ptr<T> findView(const std::shared_ptr<UIKit::UIView>& root, std::string_view identifier) {
    return std::dynamic_pointer_cast<T>(findView(root, identifier));
}

}  // namespace Testing
