#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Hashing.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"

namespace CoreText {

using CoreGraphics::CGFloat;

// A face's vertical measures in points at a size. The descender is below the baseline, so negative.
struct FontMetrics {
    CGFloat ascender = 0;
    CGFloat descender = 0;
    CGFloat leading = 0;
    CGFloat capHeight = 0;
    CGFloat xHeight = 0;

    CGFloat lineHeight() const { return ascender - descender + leading; }
    bool operator==(const FontMetrics&) const = default;
};

// One glyph of shaped text: its id in the face, the UTF-16 offset of the first character it draws,
// and where it goes in points (y grows downwards, as in views).
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::size_t cluster = 0;
    CGFloat advance = 0;
    CGFloat xOffset = 0;
    CGFloat yOffset = 0;
};

// A face of a font file at a point size: what text is shaped with and what drawing opens (with
// FreeType, from the same file and index). Faces are opened once per process and kept.
struct PLATFORM_API TextFont {
    std::string file;
    int faceIndex = 0;
    CGFloat pointSize = 0;

    // FreeType's measures of the face (its units scaled by the size over the units per em); zero for a
    // file that cannot be read.
    FontMetrics metrics() const;
    // Whether the face maps the character to a glyph.
    bool hasGlyph(char32_t character) const;
    // The same for each character of the text, at the offset of its first UTF-16 unit (a second unit
    // reads true).
    std::vector<bool> hasGlyphs(std::u16string_view text) const;
    // The system face that fontconfig picks for a character this face lacks, at the same size; none
    // when no face on the machine has it.
    std::optional<TextFont> fallback(char32_t character) const;
    // The characters [start, start + length) of the text shaped left to right with HarfBuzz, the text
    // around them as context.
    std::vector<ShapedGlyph> shape(std::u16string_view text, std::size_t start, std::size_t length) const;

    auto operator<=>(const TextFont&) const = default;
};

}  // namespace CoreText

template <>
struct std::hash<CoreText::TextFont> {
    std::size_t operator()(const CoreText::TextFont& font) const noexcept {
        return Base::hashValues(font.file, font.faceIndex, font.pointSize);
    }
};
