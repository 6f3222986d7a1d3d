/*
 * Tests how TextLayout measures, wraps, truncates and places the caret, using installed DejaVu
 * faces. Most tests go through layout(), which sets a whole string in one font. Expected sizes
 * come from FreeType's reading of the same file or from the font's own metrics, so few widths are
 * written as numbers. Locations, lengths and caret offsets count UTF-16 units, which is why
 * lineText cuts with utf16Substring.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>

#include "Platform/Base/Text.hpp"
#include "Platform/CoreText/TextLayout.hpp"
#include "testing/SystemFonts.hpp"

namespace {

using CoreText::TextFont;
using CoreText::TextLayout;

const TextFont sans{Testing::dejaVuSans, 0, 17};

// The single span has to cover the whole text, and its length is in UTF-16 units, not in the bytes
// that text.size() would give.
TextLayout layout(const std::string& text, TextLayout::Options options = {}, const TextFont& font = sans) {
    return TextLayout::make(text, {{Base::utf16Length(text), font}}, options);
}

// FreeType's own reading of the face, to hold the measures against.
class FreeTypeFace {
public:
    explicit FreeTypeFace(const std::string& file) {
        FT_Init_FreeType(&library_);
        FT_New_Face(library_, file.c_str(), 0, &face_);
    }
    ~FreeTypeFace() {
        // The face goes first: closing the library also destroys the faces it still holds, and
        // this call would then touch freed memory.
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FT_Face operator->() const { return face_; }
    unsigned glyph(char32_t character) const { return FT_Get_Char_Index(face_, character); }
    // The table belongs to the face, so the reference is good only while this object lives. The
    // face must have an OS/2 table, as the pointer is dereferenced unchecked.
    const TT_OS2& os2() const { return *static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2)); }
    // The top of the letter's outline, in font units.
    FT_Pos letterTop(char32_t letter) const {
        // Without scaling the metrics stay in font units and no size has to be set first. Each
        // load overwrites the face's one glyph slot, so the value is returned as a copy.
        FT_Load_Glyph(face_, glyph(letter), FT_LOAD_NO_SCALE);
        return face_->glyph->metrics.horiBearingY;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

std::string lineText(const std::string& text, const CoreText::TextLine& line) {
    return Base::utf16Substring(text, line.location, line.length);
}

TEST(TextFont, readsFreeTypesMeasuresScaledToTheSize) {
    FreeTypeFace face(Testing::dejaVuSans);
    // Turns font units into points at the size of sans: with 2048 units per em, 1024 units would
    // be 1024 * 17 / 2048 = 8.5 points.
    auto points = [&](double units) { return units * 17 / face->units_per_EM; };
    auto metrics = sans.metrics();
    EXPECT_DOUBLE_EQ(metrics.ascender, points(face->ascender));
    EXPECT_DOUBLE_EQ(metrics.descender, points(face->descender));
    EXPECT_LT(metrics.descender, 0);
    EXPECT_DOUBLE_EQ(metrics.lineHeight(), points(face->height));
    // The OS/2 table has fields for cap height and x-height only from version 2 on. A newer table
    // in the installed font would make the next two checks test something else, so the test stops.
    ASSERT_LT(face.os2().version, 2);  // a table without the heights: they come from the letters' outlines
    EXPECT_DOUBLE_EQ(metrics.capHeight, points(face.letterTop(U'H')));
    EXPECT_DOUBLE_EQ(metrics.xHeight, points(face.letterTop(U'x')));
    // A font that cannot be opened gives default metrics instead of throwing.
    EXPECT_EQ(TextFont{"/no/such/font.ttf"}.metrics(), CoreText::FontMetrics{});
}

TEST(TextLayout, measuresOneLineByItsShapedAdvancesWithKerning) {
    auto a = layout("A").lines.at(0).width;
    auto v = layout("V").lines.at(0).width;
    auto pair = layout("AV");
    ASSERT_EQ(pair.lines.size(), 1u);
    EXPECT_LT(pair.lines[0].width, a + v);  // the face kerns the pair
    // The line keeps its exact width, while the size of the layout is rounded up to whole points.
    EXPECT_EQ(pair.size, (CoreText::CGSize{std::ceil(pair.lines[0].width), std::ceil(sans.metrics().lineHeight())}));
    EXPECT_EQ(layout("").lines.size(), 0u);
    EXPECT_EQ(layout("").size, (CoreText::CGSize{0, 0}));
}

TEST(TextLayout, wrapsAtWordsWithinTheWidthAndStacksLineHeights) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    auto lines = layout(text, {.width = 100, .scale = 3});
    ASSERT_GT(lines.lines.size(), 2u);
    for (const auto& line : lines.lines) {
        EXPECT_LE(line.width, 100);
        // The space at a break stays at the end of the line before it, as in "The quick " below.
        EXPECT_NE(lineText(text, line).front(), ' ');
    }
    EXPECT_EQ(lineText(text, lines.lines[0]), "The quick ");
    // The exact line heights are added up first and the sum is rounded up once, to a third of a
    // point at scale 3. Rounding each line would let the error grow with the number of lines.
    EXPECT_DOUBLE_EQ(lines.size.height, Testing::pixelCeil(lines.lines.size() * sans.metrics().lineHeight(), 3));
    EXPECT_DOUBLE_EQ(lines.lines[1].top(), sans.metrics().lineHeight());

    auto two = layout(text, {.width = 100, .maxLines = 2});
    EXPECT_EQ(two.lines.size(), 2u);
    EXPECT_TRUE(two.truncated);
}

TEST(TextLayout, breaksAtLineBreaksAndInsideWordsWiderThanTheLine) {
    auto broken = layout("one\ntwo", {});
    ASSERT_EQ(broken.lines.size(), 2u);
    EXPECT_EQ(lineText("one\ntwo", broken.lines[1]), "two");

    auto word = layout("Incomprehensibilities", {.width = 60});
    EXPECT_GT(word.lines.size(), 1u);
    // The word offers no place to break and is wider than 60, so it is split between letters
    // rather than left to overflow.
    for (const auto& line : word.lines) EXPECT_LE(line.width, 60);
}

TEST(TextLayout, cutsTheTailWithAnEllipsisCountedInTheWidth) {
    FreeTypeFace face(Testing::dejaVuSans);
    const std::string text = "A sentence far too long for the line";
    for (int maxLines : {1, 2}) {
        auto cut =
            layout(text, {.width = 90, .maxLines = maxLines, .lineBreak = TextLayout::LineBreak::truncatingTail});
        ASSERT_EQ(cut.lines.size(), static_cast<std::size_t>(maxLines));
        EXPECT_TRUE(cut.truncated);
        const auto& last = cut.lines.back();
        EXPECT_LE(last.width, 90);
        EXPECT_EQ(last.runs.back().glyphs.back(), face.glyph(U'…'));
        // The last run ends at offset 36, the end of the text, though the tail is not drawn: the
        // ellipsis stands for all the units it replaced.
        EXPECT_EQ(last.runs.back().location + last.runs.back().length, Base::utf16Length(text));
    }
    auto fits = layout("Short", {.width = 90, .maxLines = 1, .lineBreak = TextLayout::LineBreak::truncatingTail});
    EXPECT_FALSE(fits.truncated);
    EXPECT_EQ(fits.lines.at(0).runs.back().glyphs.back(), face.glyph(U't'));
}

TEST(TextLayout, makesALineAsHighAsItsTallestFace) {
    const TextFont large{Testing::dejaVuSansBold, 0, 30};
    auto mixed = TextLayout::make("small LARGE", {{6, sans}, {5, large}}, {});
    ASSERT_EQ(mixed.lines.size(), 1u);
    ASSERT_EQ(mixed.lines[0].runs.size(), 2u);
    EXPECT_EQ(mixed.lines[0].runs[1].font, large);
    // "small " with its space takes six units, so the second run begins at offset 6.
    EXPECT_EQ(mixed.lines[0].runs[1].location, 6u);
    EXPECT_DOUBLE_EQ(mixed.lines[0].height(), large.metrics().lineHeight());
    // Both runs sit on one baseline, set by the ascender of the larger face.
    EXPECT_DOUBLE_EQ(mixed.lines[0].baselineOrigin.y, large.metrics().ascender);
}

TEST(TextLayout, placesTheCaretByGlyphPositions) {
    auto line = layout("Wil");
    const auto& stops = line.lines.at(0).caretStops;
    // Three letters have four stops: one before each letter and one after the last.
    ASSERT_EQ(stops.size(), 4u);
    auto wEnd = stops[1].x;  // "W" is far wider than "i"
    EXPECT_EQ(line.closestOffset({wEnd * 0.4, 5}), 0u);
    EXPECT_EQ(line.closestOffset({wEnd * 0.6, 5}), 1u);  // the right half of "W": after it
    EXPECT_EQ(line.closestOffset({500, 5}), 3u);
    EXPECT_EQ(line.caretRect(1), (CoreText::CGRect{wEnd, 0, 2, sans.metrics().lineHeight()}));

    auto lines = layout("ab\ncd");
    // The break is offset 2, so "c" starts at 3. Far to the right of the first line the answer is
    // 2, since 3 already lies on the second line.
    EXPECT_EQ(lines.closestOffset({0, sans.metrics().lineHeight() + 1}), 3u);
    EXPECT_EQ(lines.closestOffset({500, 1}), 2u);  // before the line break
}

TEST(TextLayout, keepsALayoutForTheSameRequest) {
    const std::vector<TextLayout::Span> spans{{9, sans}};
    // The counter runs on across tests, so only differences are checked. The text should stay
    // unique to this test, or a layout kept earlier would spoil the count.
    auto before = TextLayout::layoutsMade();
    auto first = TextLayout::cached("kept text", spans, {.width = 40});
    auto second = TextLayout::cached("kept text", spans, {.width = 40});
    EXPECT_EQ(TextLayout::layoutsMade(), before + 1);
    EXPECT_EQ(first, second);
    TextLayout::cached("kept text", spans, {.width = 41});
    EXPECT_EQ(TextLayout::layoutsMade(), before + 2);
}

TEST(TextLayout, aTextViewShowsALineAfterAFinalBreak) {
    auto height = sans.metrics().lineHeight();
    EXPECT_DOUBLE_EQ(layout("", {.lineAfterFinalBreak = true}).size.height, std::ceil(height));
    EXPECT_DOUBLE_EQ(layout("a\n", {.lineAfterFinalBreak = true}).size.height, std::ceil(2 * height));
    // By default a final break adds no line, so "a\n" is one line high; with the option it is two,
    // and even empty text gets one.
    EXPECT_DOUBLE_EQ(layout("a\n").size.height, std::ceil(height));
}

}  // namespace
