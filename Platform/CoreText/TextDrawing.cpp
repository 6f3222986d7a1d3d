/*
 * Draws a text layout run by run, splitting a run where its colour changes. A run inside one
 * colour span is shown in a single call; otherwise each glyph's x is traced through the line's
 * caret stops to a character offset, and that offset to a colour. The context's fill colour is
 * left at the last one used.
 */
#include "Platform/CoreText/TextDrawing.hpp"

#include <algorithm>

namespace CoreText {
namespace {

using CoreGraphics::CGColor;

// The colour of the character at a UTF-16 offset.
CGColor colorAt(const std::vector<ColorSpan>& colors, std::size_t offset) {
    std::size_t end = 0;
    // The last span is left out of the loop, so its length is never read and it covers whatever
    // remains. With lengths 3, 2 and a last span, offset 4 falls in the second and offset 9 in the
    // last. No spans at all means opaque black.
    for (std::size_t i = 0; i + 1 < colors.size(); ++i) {
        end += colors[i].length;
        if (offset < end) return colors[i].color;
    }
    return colors.empty() ? CGColor{0, 0, 0, 1} : colors.back().color;
}

// Whether one colour covers the whole range.
bool isUniform(const std::vector<ColorSpan>& colors, std::size_t location, std::size_t length) {
    if (colors.size() <= 1 || length == 0) return true;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < colors.size(); ++i) {
        std::size_t end = start + colors[i].length;
        if (location >= start && location + length <= end) return true;
        // The range starts in this span but runs past its end: with a first span of 5, location 3
        // and length 4 end at 7. Equal colours in adjoining spans still answer false, and
        // drawText's grouping then joins their glyphs.
        if (location < end) return false;
        start = end;
    }
    return true;
}

// The character a glyph at that distance from the line's origin begins at: the last caret stop not
// beyond it.
std::size_t offsetAt(const TextLine& line, CGFloat x) {
    std::size_t offset = line.location;
    // The tolerance lets a stop that rounding put slightly to the right still count. Taking the
    // maximum makes the order of the stops irrelevant.
    for (const auto& stop : line.caretStops)
        if (stop.x <= x + 0.01) offset = std::max(offset, stop.offset);
    return offset;
}

}  // namespace

void drawText(const TextLayout& layout, CGPoint origin, const std::vector<ColorSpan>& colors,
              CoreGraphics::CGContext& in) {
    std::vector<CGPoint> positions;
    for (const auto& line : layout.lines) {
        for (const auto& run : line.runs) {
            if (run.glyphs.empty()) continue;
            CoreGraphics::CGFont font{run.font.file, run.font.faceIndex};
            positions.clear();
            // These are drawing coordinates; the colour lookup below uses the run's own positions,
            // which like the caret stops are measured from the line's origin.
            for (const auto& p : run.positions)
                positions.push_back({origin.x + line.baselineOrigin.x + p.x, origin.y + line.baselineOrigin.y + p.y});
            if (isUniform(colors, run.location, run.length)) {
                in.setFillColor(colorAt(colors, run.location));
                in.showGlyphs(font, run.font.pointSize, run.glyphs, positions);
                continue;
            }
            // Glyphs of one colour go together.
            std::size_t first = 0;
            while (first < run.glyphs.size()) {
                auto color = colorAt(colors, offsetAt(line, run.positions[first].x));
                std::size_t last = first + 1;
                // Extends the group while the colour stays equal: red, red, blue gives the glyph
                // ranges [0, 2) and [2, 3). Starting one past first means each pass draws at least
                // one glyph.
                while (last < run.glyphs.size() && colorAt(colors, offsetAt(line, run.positions[last].x)) == color)
                    ++last;
                in.setFillColor(color);
                in.showGlyphs(font, run.font.pointSize, std::span(run.glyphs).subspan(first, last - first),
                              std::span(positions).subspan(first, last - first));
                first = last;
            }
        }
    }
}

}  // namespace CoreText
