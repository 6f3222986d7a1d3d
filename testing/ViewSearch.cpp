/*
 * Searches a view tree recursively, stopping at the first match.
 */
#include "testing/ViewSearch.hpp"

namespace Testing {

std::shared_ptr<UIKit::UIView> findView(const std::shared_ptr<UIKit::UIView>& root, std::string_view identifier) {
    // root must not be null; a match here hides any duplicate deeper down.
    if (root->accessibilityIdentifier() == identifier) return root;
    for (const auto& subview : root->subviews())
        if (auto found = findView(subview, identifier)) return found;
    return nullptr;
}

}  // namespace Testing
