/*
 * Scales sizes by the ratio of the body size at the current text size to the body size at large.
 */
#include "Platform/UIKit/Text/UIFontMetrics.hpp"

#include <array>

namespace UIKit {

const UIFontMetrics& UIFontMetrics::default_() {
    static const UIFontMetrics metrics(UIFont::TextStyle::body());
    return metrics;
}

CGFloat UIFontMetrics::bodyPointSize(UIContentSizeCategory category) {
    // One entry per category in the enum's order, as the enum value is the index.
    static constexpr std::array<CGFloat, 12> sizes{14, 15, 16, 17, 19, 21, 23, 28, 33, 40, 47, 53};
    return sizes.at(static_cast<std::size_t>(category));
}

CGFloat UIFontMetrics::scaledValue(CGFloat value) const {
    auto category = UITraitCollection::current().preferredContentSizeCategory;
    // At accessibilityMedium, 34 becomes 34 * 28 / 17 = 56.
    return value * bodyPointSize(category) / bodyPointSize(UIContentSizeCategory::large);
}

UIFont UIFontMetrics::scaledFont(const UIFont& font) const {
    return font.withSize(scaledValue(font.pointSize()));
}

}  // namespace UIKit
