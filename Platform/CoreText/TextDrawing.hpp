#pragma once

#include <cstddef>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGColor.hpp"
#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/CoreText/TextLayout.hpp"

namespace CoreText {

// A stretch of text in one colour, in UTF-16 units; stretches follow each other from the start and the
// last one covers the rest.
struct ColorSpan {
    std::size_t length = 0;
    CoreGraphics::CGColor color;
};

// Draws the laid-out glyphs with the layout's top left corner at `origin`, through cairo's FreeType
// faces, each glyph in the colour of the character it begins at.
PLATFORM_API void drawText(const TextLayout& layout, CGPoint origin, const std::vector<ColorSpan>& colors,
                           CoreGraphics::CGContext& in);

}  // namespace CoreText
