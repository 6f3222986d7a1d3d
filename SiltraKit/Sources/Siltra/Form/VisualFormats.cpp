/*
 * Expands several visual format strings into one flat constraint list.
 */
#include "SiltraKit/Sources/Siltra/Form/VisualFormats.hpp"

namespace SiltraKit {

std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> constraintsFromVisualFormats(
    std::initializer_list<const char*> formats, const std::map<std::string, std::shared_ptr<UIKit::UIView>>& views) {
    std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> constraints;
    for (const auto* format : formats) {
        // Every view name used in a format must be a key of the map; an empty format list returns
        // an empty vector.
        auto made = UIKit::NSLayoutConstraint::constraints(format, {}, {}, views);
        constraints.insert(constraints.end(), made.begin(), made.end());
    }
    return constraints;
}

}  // namespace SiltraKit
