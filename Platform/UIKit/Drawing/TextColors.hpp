#pragma once

#include <optional>
#include <vector>

#include "Platform/CoreText/TextDrawing.hpp"
#include "Platform/Foundation/Text/NSAttributedString.hpp"
#include "Platform/UIKit/Resources/UIColor.hpp"

namespace UIKit {

// The colour that the attributes give text, if they give one.
std::optional<UIColor> textColor(const Foundation::NSAttributedString::Attributes& attributes);
// The whole text in one colour.
std::vector<CoreText::ColorSpan> textColors(const UIColor& color);
// Each run of the text in its own colour, else in `color`; a run with a link in `linkColor` when given.
std::vector<CoreText::ColorSpan> textColors(const Foundation::NSAttributedString& text, const UIColor& color,
                                            const std::optional<UIColor>& linkColor = {});

}  // namespace UIKit
