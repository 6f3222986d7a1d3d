#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/CoreText/TextFont.hpp"

namespace CoreText {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// Glyphs of one face on one line, in drawing order.
struct GlyphRun {
    TextFont font;
    // The text they draw, in UTF-16 units (for the ellipsis of a cut line: the text it stands for).
    std::size_t location = 0;
    std::size_t length = 0;
    std::vector<std::uint32_t> glyphs;
    // Where each glyph's origin goes, in points from the line's baseline origin; y grows downwards.
    std::vector<CGPoint> positions;
    CGFloat width = 0;

    bool operator==(const GlyphRun&) const = default;
};

// A place the caret can stand on a line: a character boundary and its distance from the line's origin.
struct CaretStop {
    std::size_t offset = 0;
    CGFloat x = 0;
    bool operator==(const CaretStop&) const = default;
};

struct TextLine {
    // From the layout's top left corner.
    CGPoint baselineOrigin;
    // Of what it draws: white space at its end does not count.
    CGFloat width = 0;
    // The largest of its faces' measures: the line is as high as its tallest face.
    CGFloat ascent = 0;
    CGFloat descent = 0;
    CGFloat leading = 0;
    // The text it holds, in UTF-16 units, with the white space and line break at its end.
    std::size_t location = 0;
    std::size_t length = 0;
    std::vector<GlyphRun> runs;
    std::vector<CaretStop> caretStops;

    CGFloat top() const { return baselineOrigin.y - ascent; }
    CGFloat height() const { return ascent + descent + leading; }
    bool operator==(const TextLine&) const = default;
};

// Text shaped with HarfBuzz and broken into lines with ICU's line breaking, as drawing renders it and
// views measure it. Runs follow the faces: a character the face lacks takes a system face that has it.
// Text runs left to right only (right-to-left scripts are laid out in logical order).
struct PLATFORM_API TextLayout {
    enum class LineBreak { wordWrapping, charWrapping, clipping, truncatingTail };
    enum class Alignment { left, center, right };
    // A stretch of the text in one face, in UTF-16 units; spans follow each other from the start. The
    // last one covers any text beyond the spans, and gives the height of an empty line at the end.
    struct Span {
        std::size_t length = 0;
        TextFont font;
        auto operator<=>(const Span&) const = default;
    };
    struct Options {
        // Lines wrap at this width when it is above 0 (for one line with clipping or truncation, they
        // are cut there instead); lines are aligned within it, else within the widest line.
        CGFloat width = 0;
        // 0 for as many as the text needs.
        int maxLines = 0;
        LineBreak lineBreak = LineBreak::wordWrapping;
        Alignment alignment = Alignment::left;
        // The size is rounded up to this many pixels per point, as views are.
        CGFloat scale = 1;
        // A text view shows an empty line after a final line break, and for no text.
        bool lineAfterFinalBreak = false;
        auto operator<=>(const Options&) const = default;
    };

    std::vector<TextLine> lines;
    // The widest line by the height of all, each rounded up to the pixel grid.
    CGSize size;
    // Whether text was left out: cut with an ellipsis, or lines beyond the limit.
    bool truncated = false;

    static TextLayout make(std::string_view text, const std::vector<Span>& spans, const Options& options);
    // The same, kept for the next request with the same text, spans and options.
    static TextLayout cached(std::string_view text, const std::vector<Span>& spans, const Options& options);
    // How many layouts the process has worked out rather than found kept.
    static std::uint64_t layoutsMade();

    // The caret stop nearest to the point (in the layout's coordinates), on the line at its height.
    std::size_t closestOffset(CGPoint point) const;
    // The caret at the offset: 2 points wide, as high as its line; on the later line at a wrap.
    CGRect caretRect(std::size_t offset) const;

    bool operator==(const TextLayout&) const = default;
};

}  // namespace CoreText
