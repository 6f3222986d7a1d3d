/*
 * Chooses text colours and hands them to CoreText as spans of a length and a colour, in run order.
 * A link colour wins over a run's own colour, which wins over the fallback.
 */
#include "Platform/UIKit/Drawing/TextColors.hpp"

namespace UIKit {

using Key = Foundation::NSAttributedString::Key;

std::optional<UIColor> textColor(const Foundation::NSAttributedString::Attributes& attributes) {
    auto found = attributes.find(Key::foregroundColor());
    if (found == attributes.end()) return std::nullopt;
    // The pointer form of any_cast gives null for a value of another type instead of throwing.
    auto* color = std::any_cast<UIColor>(&found->second);
    return color ? std::optional(*color) : std::nullopt;
}

std::vector<CoreText::ColorSpan> textColors(const UIColor& color) {
    return {{0, color.cgColor()}};
}

std::vector<CoreText::ColorSpan> textColors(const Foundation::NSAttributedString& text, const UIColor& color,
                                            const std::optional<UIColor>& linkColor) {
    std::vector<CoreText::ColorSpan> colors;
    for (const auto& run : text.runs()) {
        bool isLink = linkColor && run.attributes.contains(Key::link());
        colors.push_back(
            {run.range.length, (isLink ? *linkColor : textColor(run.attributes).value_or(color)).cgColor()});
    }
    // Text without runs still yields one span.
    if (colors.empty()) colors = textColors(color);
    return colors;
}

}  // namespace UIKit
