#pragma once

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Resources/UITraitCollection.hpp"
#include "Platform/UIKit/Text/UIFont.hpp"

namespace UIKit {

// Scales fonts and values with the user's text size (UITraitCollection's content-size category), on
// one curve for every style: the body style's, 17 points at the large size.
class PLATFORM_API UIFontMetrics {
public:
    explicit UIFontMetrics(UIFont::TextStyle forTextStyle) : textStyle_(std::move(forTextStyle)) {}
    // The body style's metrics.
    static const UIFontMetrics& default_();

    // The body size at a content-size category (17 at large).
    static CGFloat bodyPointSize(UIContentSizeCategory category);

    UIFont scaledFont(const UIFont& font) const;
    CGFloat scaledValue(CGFloat value) const;
    const UIFont::TextStyle& textStyle() const { return textStyle_; }

private:
    UIFont::TextStyle textStyle_;
};

}  // namespace UIKit
