/*
 * Measures and shapes text with FreeType and HarfBuzz, and asks fontconfig for a face when a
 * character needs another font. Opened faces are cached for the process by file and face index,
 * with measures per point, so one cached face serves every point size. The cache, the shaping
 * buffer and the fallback map share one mutex, which callers hold for as long as they use a face
 * or the buffer. Fontconfig has its own mutex, and the two are never held together here.
 */
#include "Platform/CoreText/TextFont.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>
#include <unicode/utf16.h>

#include <map>
#include <memory>

#include "Platform/Base/Mutex.hpp"
#include "Platform/CoreText/CTFontManager.hpp"

namespace CoreText {
namespace {

using FaceKey = std::pair<std::string, int>;

// An opened face: FreeType reads it, HarfBuzz shapes on it. Measures are per point (units / em).
struct Face {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    FontMetrics perPoint;
    CGFloat pointsPerUnit = 0;  // at one point
};

// The height of a letter's outline above the baseline, in font units; 0 when the face lacks it.
FT_Pos letterHeight(FT_Face face, char32_t letter) {
    // FreeType answers glyph 0 for a character the face doesn't map. Loading without scaling keeps
    // the measure in font units.
    auto glyph = FT_Get_Char_Index(face, letter);
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return 0;
    return face->glyph->metrics.horiBearingY;
}

// Collects the measures in font units. The descender is negative below the baseline, so an
// ascender of 800, a descender of -200 and a height of 1200 leave a leading of 200.
FontMetrics unitMetrics(FT_Face face) {
    FontMetrics units{static_cast<CGFloat>(face->ascender), static_cast<CGFloat>(face->descender)};
    units.leading = std::max<CGFloat>(0, face->height - (face->ascender - face->descender));
    auto os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF, and the two heights exist only from
    // version 2 on. Otherwise they are measured from the letters H and x.
    bool hasHeights = os2 && os2->version != 0xFFFF && os2->version >= 2;
    units.capHeight = static_cast<CGFloat>(hasHeights ? os2->sCapHeight : letterHeight(face, U'H'));
    units.xHeight = static_cast<CGFloat>(hasHeights ? os2->sxHeight : letterHeight(face, U'x'));
    return units;
}

// Every face the process has opened, kept until it ends. FreeType faces are not safe across threads,
// and HarfBuzz reads tables through them, so shaping holds the lock too.
class Faces {
public:
    static Faces& shared() {
        static auto* faces = new Faces;  // outlives every static that may still measure text at exit
        return *faces;
    }

    Base::Mutex mutex;

    // Null for a file FreeType cannot read.
    const Face* face(const TextFont& font) ORVANE_REQUIRES(mutex) {
        // A failed open is stored too, as an entry with a null ft, so the file isn't tried again
        // on each call. Map entries don't move, so the returned pointer stays good when more faces
        // are added.
        auto [entry, added] = faces_.try_emplace({font.file, font.faceIndex});
        if (added) entry->second = open(font);
        return entry->second.ft ? &entry->second : nullptr;
    }
    // Hands out the one shared buffer, emptied. Its glyphs last only until the next call, so they
    // must be copied out before the mutex is released.
    hb_buffer_t* buffer() ORVANE_REQUIRES(mutex) {
        hb_buffer_clear_contents(buffer_);
        return buffer_;
    }
    std::map<char32_t, std::optional<FaceKey>>& fallbacks() ORVANE_REQUIRES(mutex) { return fallbacks_; }

private:
    Faces() {
        FT_Init_FreeType(&library_);
        buffer_ = hb_buffer_create();
    }

    Face open(const TextFont& font) ORVANE_REQUIRES(mutex) {
        Face opened;
        if (!library_ || FT_New_Face(library_, font.file.c_str(), font.faceIndex, &opened.ft) != 0) return {};
        // Faces without scalable outlines may report 0 units per em; 1000 stands in to avoid
        // dividing by zero.
        auto unitsPerEm = opened.ft->units_per_EM ? opened.ft->units_per_EM : 1000;
        opened.pointsPerUnit = 1.0 / unitsPerEm;
        auto units = unitMetrics(opened.ft);
        auto scale = [&](CGFloat value) { return value * opened.pointsPerUnit; };
        opened.perPoint = {scale(units.ascender), scale(units.descender), scale(units.leading), scale(units.capHeight),
                           scale(units.xHeight)};
        opened.hb = hb_ft_font_create_referenced(opened.ft);
        hb_ot_font_set_funcs(opened.hb);  // design advances, as the platform measures, not hinted ones
        // With the scale set to the em, HarfBuzz answers in font units, which shape turns into
        // points.
        hb_font_set_scale(opened.hb, static_cast<int>(unitsPerEm), static_cast<int>(unitsPerEm));
        return opened;
    }

    FT_Library library_ ORVANE_GUARDED_BY(mutex) = nullptr;
    hb_buffer_t* buffer_ ORVANE_GUARDED_BY(mutex) = nullptr;
    std::map<FaceKey, Face> faces_ ORVANE_GUARDED_BY(mutex);
    std::map<char32_t, std::optional<FaceKey>> fallbacks_ ORVANE_GUARDED_BY(mutex);
};

// The face fontconfig prefers for the character among the sans-serif faces that have it.
std::optional<FaceKey> systemFaceWith(char32_t character) {
    // Declared first and so released last, after the patterns and the character set are destroyed.
    Base::MutexLock lock(fontconfigMutex());
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")), FcPatternDestroy);
    std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> wanted(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(wanted.get(), character);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    // Both substitutions must come before the match: they apply the configuration's rules and fill
    // in what the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                  FcPatternDestroy);
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // Fontconfig returns the closest font even if it lacks the character, so the match's own
    // character set is checked. The file name belongs to the match and is copied into the key
    // before that is destroyed.
    if (!match || FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch ||
        !FcCharSetHasChar(has, character) || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return FaceKey{reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontMetrics TextFont::metrics() const {
    auto& faces = Faces::shared();
    Base::MutexLock lock(faces.mutex);
    auto* face = faces.face(*this);
    if (!face) return {};
    const auto& unit = face->perPoint;
    return {unit.ascender * pointSize, unit.descender * pointSize, unit.leading * pointSize, unit.capHeight * pointSize,
            unit.xHeight * pointSize};
}

bool TextFont::hasGlyph(char32_t character) const {
    auto& faces = Faces::shared();
    Base::MutexLock lock(faces.mutex);
    auto* face = faces.face(*this);
    hb_codepoint_t glyph = 0;
    return face && hb_font_get_nominal_glyph(face->hb, character, &glyph);
}

// Answers per UTF-16 unit. The flag of a surrogate pair sits on its first unit and the second
// stays true: a letter followed by an emoji has three entries, of which the first two are looked
// up. If the font cannot be opened, every character start is false.
std::vector<bool> TextFont::hasGlyphs(std::u16string_view text) const {
    std::vector<bool> has(text.size(), true);
    auto& faces = Faces::shared();
    Base::MutexLock lock(faces.mutex);
    auto* face = faces.face(*this);
    for (std::size_t at = 0; at < text.size();) {
        auto start = at;
        UChar32 character;
        U16_NEXT(text.data(), at, text.size(), character);
        hb_codepoint_t glyph = 0;
        has[start] = face && hb_font_get_nominal_glyph(face->hb, character, &glyph);
    }
    return has;
}

std::optional<TextFont> TextFont::fallback(char32_t character) const {
    auto& faces = Faces::shared();
    std::optional<FaceKey> found;
    {
        // The lock covers only the map lookup and is dropped before fontconfig is asked, so the
        // two mutexes don't nest. Another thread may look up the same character meanwhile; both
        // then store under the same key.
        Base::MutexLock lock(faces.mutex);
        auto known = faces.fallbacks().find(character);
        if (known != faces.fallbacks().end()) found = known->second;
    }
    if (!found) {
        found = systemFaceWith(character);
        Base::MutexLock lock(faces.mutex);
        faces.fallbacks()[character] = found;
    }
    // The map is keyed by character alone and shared by all fonts, so its answer can be the very
    // face this font already uses, which would be no help.
    if (!found || (found->first == file && found->second == faceIndex)) return std::nullopt;
    return TextFont{found->first, found->second, pointSize};
}

// Shapes the given range but passes the whole text, so that HarfBuzz sees the characters around
// it. Clusters therefore count from the start of the text, not of the range: with start 5, the
// first character's cluster is 5.
std::vector<ShapedGlyph> TextFont::shape(std::u16string_view text, std::size_t start, std::size_t length) const {
    auto& faces = Faces::shared();
    Base::MutexLock lock(faces.mutex);
    auto* face = faces.face(*this);
    if (!face || length == 0) return {};
    auto* buffer = faces.buffer();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(start), static_cast<int>(length));
    // Set before the guess, which fills in only what is still unset, such as the script; the
    // direction thus stays left to right whatever the text.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face->hb, buffer, nullptr, 0);
    unsigned count = 0;
    auto* infos = hb_buffer_get_glyph_infos(buffer, &count);
    auto* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // With 2048 units per em and a size of 12, an advance of 1024 units becomes 6 points.
    auto scale = face->pointsPerUnit * pointSize;
    std::vector<ShapedGlyph> glyphs(count);
    // HarfBuzz's y offsets grow upward while drawing coordinates grow downward, hence the changed
    // sign.
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, positions[i].x_advance * scale,
                     positions[i].x_offset * scale, -positions[i].y_offset * scale};
    return glyphs;
}

}  // namespace CoreText
