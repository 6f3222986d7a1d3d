/*
 * Turns text and its font spans into positioned lines of glyphs, and answers caret questions about
 * the result. TextLayout::make builds a Paragraph, which picks a face for each UTF-16 unit and
 * shapes the whole text once; LineBreaker then splits it into ranges by summed advances,
 * LineBuilder copies each range's glyphs into a line, and place() sets the baselines and the total
 * size. Each stage reads what the earlier ones measured, so their order is fixed. Offsets are
 * UTF-16 units throughout. TextLayout::cached shares finished layouts between threads behind one
 * mutex.
 */
#include "Platform/CoreText/TextLayout.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "Platform/Base/Mutex.hpp"
#include "Platform/Base/Text.hpp"

namespace CoreText {
namespace {

constexpr char16_t ellipsis = u'\u2026';
constexpr CGFloat tolerance = 1e-6;  // of sums of advances against a width
constexpr std::size_t keptLayouts = 512;

// Counts calls of make(), whether direct or after a miss in cached(); atomic because several
// threads may lay out text at once.
std::atomic<std::uint64_t> made{0};

// Both halves of a CR LF pair qualify on their own, so lastLine() has to join the pair itself.
bool isLineSeparator(char16_t unit) {
    return unit == u'\n' || unit == u'\r' || unit == u'\v' || unit == u'\f' || unit == u'\u0085' || unit == u'\u2028' ||
           unit == u'\u2029';
}

// Characters that draw nothing, and so never ask for a fallback face.
bool drawsNothing(UChar32 character) {
    // Tabs and line feeds are control characters, which fonts often leave unmapped; without this
    // test they could send their grapheme to another face and split a run.
    return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           u_charType(character) == U_CONTROL_CHAR;
}

// The tolerance keeps rounding noise in summed advances from costing a pixel: at scale 2,
// 10.0000000001 stays 10, while 10.2 becomes 20.4 pixels, then 21, so 10.5. A scale of 0 or less
// leaves the value as it is.
CGFloat roundUp(CGFloat value, CGFloat scale) {
    return scale > 0 ? std::ceil(value * scale - tolerance) / scale : value;
}

std::vector<std::size_t> boundaries(icu::BreakIterator* iterator, const std::u16string& text) {
    // Read-only alias of the caller's buffer, not a copy. The iterator refers to this text while
    // it steps, so both must stay alive and unchanged until the loop ends.
    icu::UnicodeString alias(false, text.data(), static_cast<int32_t>(text.size()));
    iterator->setText(alias);
    std::vector<std::size_t> found;
    // Offsets come out ascending, from 0 to the text's size, which the binary searches on them
    // rely on. Empty text gives just {0}.
    for (auto at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next())
        found.push_back(static_cast<std::size_t>(at));
    return found;
}

// Making an iterator loads its rules, which costs more than breaking a paragraph: each thread keeps one.
std::vector<std::size_t> boundaries(bool lines, const std::u16string& text) {
    // The root locale makes the breaks independent of the user's language settings. A failed
    // creation yields null, handled below.
    auto make = [](bool lines) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(
            lines ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)
                  : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_FAILURE(status) ? nullptr : std::move(iterator);
    };
    // An iterator carries its current text and position, so threads could not share one without a
    // lock. Both kinds are made on a thread's first call, whichever is asked for.
    thread_local const auto lineIterator = make(true);
    thread_local const auto characterIterator = make(false);
    auto* iterator = lines ? lineIterator.get() : characterIterator.get();
    // Without an iterator the whole text counts as one piece with no boundary inside.
    if (!iterator) return {0, text.size()};
    return boundaries(iterator, text);
}

// The font is an index for Paragraph::font(), so telling faces apart is an integer comparison.
struct PlacedGlyph {
    ShapedGlyph shaped;
    std::size_t font;
};

// A line's text before it is built: [start, end) with the white space and break, drawn to `visibleEnd`.
struct LineRange {
    std::size_t start, end, visibleEnd;
    // Set only by lastLine(); the builder then ends the line with an ellipsis.
    bool cut = false;
};

// The text shaped once in its faces, with the measures line breaking reads.
class Paragraph {
public:
    Paragraph(std::string_view text, const std::vector<TextLayout::Span>& spans)
        : text_(Base::toUTF16(text)), graphemes_(boundaries(false, text_)) {
        // Shaping needs the final face of every unit, fallbacks included, so the faces are settled
        // first.
        assignFonts(spans);
        shapeRuns();
    }

    const std::u16string& text() const { return text_; }
    std::size_t size() const { return text_.size(); }
    const std::vector<std::size_t>& graphemes() const { return graphemes_; }
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    const TextFont& font(std::size_t index) const { return fonts_[index]; }
    // The face the character at the offset is drawn in (the last one's past the end).
    std::size_t fontAt(std::size_t offset) const {
        // Empty only when there were no spans. Index 0 then names no face, so measure() asks
        // hasFonts() before using it.
        if (fontOf_.empty()) return 0;
        return fontOf_[std::min(offset, fontOf_.size() - 1)];
    }
    bool hasFonts() const { return !fonts_.empty(); }
    // The advance from the start to the offset.
    CGFloat x(std::size_t offset) const { return x_[offset]; }
    // A difference of running sums, so measuring a stretch costs the same however long it is.
    CGFloat width(std::size_t from, std::size_t to) const { return x_[to] - x_[from]; }
    // Line breaks are white space too and go with the rest. Looking at single units is enough,
    // since no white space character needs a surrogate pair.
    std::size_t trimmed(std::size_t from, std::size_t to) const {
        while (to > from && u_isUWhiteSpace(text_[to - 1])) --to;
        return to;
    }
    // Unlike trimmed(), this keeps trailing spaces, where the caret may still stand.
    std::size_t withoutBreak(std::size_t from, std::size_t to) const {
        while (to > from && isLineSeparator(text_[to - 1])) --to;
        return to;
    }
    bool endsWithBreak(std::size_t offset) const { return offset > 0 && isLineSeparator(text_[offset - 1]); }
    // The last grapheme boundary in (from, to] that lies within the width, else the first after `from`.
    std::size_t lastBoundaryWithin(std::size_t from, std::size_t to, CGFloat width) const {
        auto first = std::upper_bound(graphemes_.begin(), graphemes_.end(), from);
        // The first boundary is the answer even when it is too wide. Callers that break lines thus
        // always move forward; cutEnd() checks the width again because it may prefer nothing.
        std::size_t best = first == graphemes_.end() ? to : std::min(*first, to);
        for (auto at = first; at != graphemes_.end() && *at <= to; ++at)
            if (this->width(from, *at) <= width + tolerance) best = *at;
        return best;
    }
    // Equal faces share one index, so neighbouring spans in the same face are shaped as one run.
    // Faces are only appended, which keeps indices already handed out valid.
    std::size_t addFont(const TextFont& font) {
        auto found = std::find(fonts_.begin(), fonts_.end(), font);
        if (found != fonts_.end()) return static_cast<std::size_t>(found - fonts_.begin());
        fonts_.push_back(font);
        return fonts_.size() - 1;
    }

private:
    void assignFonts(const std::vector<TextLayout::Span>& spans) {
        if (spans.empty()) return;
        fontOf_.reserve(text_.size());
        for (const auto& span : spans) {
            auto font = addFont(span.font);
            // Span lengths beyond the end of the text are ignored.
            for (std::size_t i = 0; i < span.length && fontOf_.size() < text_.size(); ++i) fontOf_.push_back(font);
        }
        // Text past the spans takes the last face assigned. Empty text still gets one entry, so
        // that an empty line has a face to take its height from.
        fontOf_.resize(std::max<std::size_t>(text_.size(), 1), fontOf_.empty() ? 0 : fontOf_.back());
        std::vector<std::vector<bool>> covered;  // per span font, asked once for the whole text
        // Only span faces are listed here, as fallbacks are added later. The lookup below stays in
        // range because a fallback rewrites only its own grapheme, so the start of the next one
        // still holds a span face.
        for (std::size_t font = 0; font < fonts_.size(); ++font) covered.push_back(fonts_[font].hasGlyphs(text_));
        for (std::size_t i = 0; i + 1 < graphemes_.size(); ++i)
            fallBackWhereMissing(graphemes_[i], graphemes_[i + 1], covered[fontOf_[graphemes_[i]]]);
    }

    // A grapheme the face cannot draw whole goes to the face fontconfig picks for its first missing
    // character.
    void fallBackWhereMissing(std::size_t start, std::size_t end, const std::vector<bool>& covered) {
        const auto face = fontOf_[start];
        for (auto at = start; at < end;) {
            auto first = at;
            UChar32 character;
            U16_NEXT(text_.data(), at, end, character);
            // The coverage flag sits at the character's first unit, while U16_NEXT has already
            // moved past one or two units.
            if (covered[first] || drawsNothing(character)) continue;
            auto fallback = fonts_[face].fallback(static_cast<char32_t>(character));
            if (!fallback) return;
            // The whole grapheme moves, not just the missing character: a letter whose accent is
            // missing must be shaped in one face with it for the accent to be positioned.
            std::fill(fontOf_.begin() + static_cast<std::ptrdiff_t>(start),
                      fontOf_.begin() + static_cast<std::ptrdiff_t>(end), addFont(*fallback));
            return;
        }
    }

    void shapeRuns() {
        // Advances are summed per cluster, since several glyphs can share one. The extra slot
        // takes any cluster at or past the end and is left out of the sums.
        std::vector<CGFloat> advances(text_.size() + 1, 0);
        for (std::size_t start = 0; start < text_.size();) {
            auto end = start;
            while (end < text_.size() && fontOf_[end] == fontOf_[start]) ++end;
            // Each maximal stretch in one face is shaped separately, but with the whole text
            // passed along as context.
            for (const auto& glyph : fonts_[fontOf_[start]].shape(text_, start, end - start)) {
                glyphs_.push_back({glyph, fontOf_[start]});
                advances[std::min(glyph.cluster, text_.size())] += glyph.advance;
            }
            start = end;
        }
        x_.assign(text_.size() + 1, 0);
        // Units inside a cluster add nothing: a two-letter ligature 12 wide followed by a letter 6
        // wide gives x_ = 0, 12, 12, 18.
        for (std::size_t i = 0; i < text_.size(); ++i) x_[i + 1] = x_[i] + advances[i];
    }

    // Must stay declared before graphemes_, whose initializer reads it.
    std::u16string text_;
    std::vector<std::size_t> graphemes_;
    std::vector<TextFont> fonts_;
    std::vector<std::size_t> fontOf_;  // per UTF-16 unit, after fallback
    std::vector<PlacedGlyph> glyphs_;  // in text order
    std::vector<CGFloat> x_;
};

// Splits the paragraph greedily, filling each line before starting the next. It keeps references
// to the paragraph and options, so both must outlive it.
class LineBreaker {
public:
    LineBreaker(const Paragraph& paragraph, const TextLayout::Options& options)
        : paragraph_(paragraph),
          options_(options),
          wraps_(options.width > 0 &&
                 !(options.maxLines == 1 && (options.lineBreak == TextLayout::LineBreak::clipping ||
                                             options.lineBreak == TextLayout::LineBreak::truncatingTail))),
          opportunities_(options.lineBreak == TextLayout::LineBreak::charWrapping
                             ? paragraph.graphemes()
                             : boundaries(true, paragraph.text())) {}

    // The lines, and whether text was left out.
    std::pair<std::vector<LineRange>, bool> lines() const {
        std::vector<LineRange> lines;
        const auto size = paragraph_.size();
        // A negative limit is treated as 0, meaning no limit.
        const auto limit = static_cast<std::size_t>(std::max(options_.maxLines, 0));
        std::size_t start = 0;
        while (start < size) {
            // Only the last permitted line can get an ellipsis; the ones before it wrap as usual.
            if (limit > 0 && lines.size() + 1 == limit && options_.lineBreak == TextLayout::LineBreak::truncatingTail) {
                lines.push_back(lastLine(start));
                return {lines, lines.back().cut};
            }
            // lineEnd() returns an offset beyond its start, which is what makes this loop finish.
            auto end = lineEnd(start);
            lines.push_back({start, end, paragraph_.trimmed(start, end)});
            start = end;
            if (limit > 0 && lines.size() == limit) return {lines, start < size};
        }
        if (options_.lineAfterFinalBreak && (size == 0 || paragraph_.endsWithBreak(size)) &&
            (limit == 0 || lines.size() < limit))
            lines.push_back({size, size, size});
        return {lines, false};
    }

private:
    bool fits(std::size_t start, std::size_t end) const {
        // White space at the end may hang past the width. With characters 8 wide and a width of
        // 20, "ab cd" breaks after "ab ": 24 in full, but 16 trimmed, while all five characters
        // need 40.
        return !wraps_ || paragraph_.width(start, paragraph_.trimmed(start, end)) <= options_.width + tolerance;
    }

    std::size_t lineEnd(std::size_t start) const {
        std::size_t best = start;
        for (auto at = std::upper_bound(opportunities_.begin(), opportunities_.end(), start);
             at != opportunities_.end(); ++at) {
            if (!fits(start, *at)) break;
            best = *at;
            // A hard break ends the line even when more would fit, and also when wrapping is off.
            if (paragraph_.endsWithBreak(*at)) break;
        }
        if (best > start) return best;
        // A word wider than the line breaks between its characters.
        auto visible = paragraph_.trimmed(start, nextOpportunity(start));
        // The floor of start + 1 keeps the searched range from being empty, so at least one
        // grapheme is taken however narrow the width is.
        return paragraph_.lastBoundaryWithin(start, std::max(visible, start + 1), options_.width);
    }

    std::size_t nextOpportunity(std::size_t start) const {
        auto at = std::upper_bound(opportunities_.begin(), opportunities_.end(), start);
        return at == opportunities_.end() ? paragraph_.size() : *at;
    }

    // The rest of the paragraph on one line, cut with an ellipsis where it does not fit or more follows.
    LineRange lastLine(std::size_t start) const {
        auto end = start;
        while (end < paragraph_.size() && !paragraph_.endsWithBreak(end + 1)) ++end;
        // Takes in the separator itself, or stops at the end when there is none.
        end = std::min(end + 1, paragraph_.size());
        if (end < paragraph_.size() && paragraph_.text()[end - 1] == u'\r' && paragraph_.text()[end] == u'\n') ++end;
        auto visible = paragraph_.trimmed(start, end);
        bool fitsWidth = options_.width <= 0 || paragraph_.width(start, visible) <= options_.width + tolerance;
        // Text after a hard break counts as left out: "one\ntwo" limited to one line is cut
        // although "one" fits, whereas "one\n" is not.
        return {start, end, visible, !(fitsWidth && end == paragraph_.size())};
    }

    const Paragraph& paragraph_;
    const TextLayout::Options& options_;
    const bool wraps_;
    const std::vector<std::size_t> opportunities_;
};

// Builds lines from a shared paragraph without shaping its text again. The ellipsis members hold
// the state of the latest cutEnd() call, which must precede addEllipsis() and the width sum for
// the same line.
class LineBuilder {
public:
    LineBuilder(const Paragraph& paragraph, const TextLayout::Options& options)
        : paragraph_(paragraph), options_(options) {}

    TextLine build(const LineRange& range) {
        TextLine line;
        line.location = range.start;
        line.length = range.end - range.start;
        auto drawnEnd = range.cut ? cutEnd(range) : range.visibleEnd;
        addGlyphs(line, range.start, drawnEnd);
        if (range.cut) addEllipsis(line, range, drawnEnd);
        line.width = paragraph_.width(range.start, drawnEnd) + (range.cut ? ellipsisWidth_ : 0);
        // An uncut line has stops after its trailing spaces, so a stop can lie beyond the line's
        // width. A cut line has none past the text it draws.
        auto caretEnd = range.cut ? drawnEnd : paragraph_.withoutBreak(range.start, range.end);
        const auto& graphemes = paragraph_.graphemes();
        for (auto at = std::lower_bound(graphemes.begin(), graphemes.end(), range.start);
             at != graphemes.end() && *at <= caretEnd; ++at)
            line.caretStops.push_back({*at, paragraph_.width(range.start, *at)});
        // closestOffset() and caretRect() take the front or back stop unchecked, so a line needs
        // at least one.
        if (line.caretStops.empty()) line.caretStops.push_back({range.start, 0});
        measure(line, range.start);
        return line;
    }

private:
    std::size_t cutEnd(const LineRange& range) {
        // The ellipsis follows the face of the last visible character, and stays in it when no
        // fallback has the glyph.
        auto font = paragraph_.fontAt(range.visibleEnd > range.start ? range.visibleEnd - 1 : range.start);
        ellipsisFont_ = paragraph_.font(font);
        if (!ellipsisFont_.hasGlyph(ellipsis)) ellipsisFont_ = ellipsisFont_.fallback(ellipsis).value_or(ellipsisFont_);
        ellipsis_ = ellipsisFont_.shape(std::u16string_view(&ellipsis, 1), 0, 1);
        ellipsisWidth_ = 0;
        for (const auto& glyph : ellipsis_) ellipsisWidth_ += glyph.advance;
        // With a width of 50 and an ellipsis 10 wide, 40 remain: five characters of 8. A width of
        // 0 means the line is cut only because more text follows, so all of it stays.
        auto available = options_.width > 0 ? options_.width - ellipsisWidth_ : std::numeric_limits<CGFloat>::max();
        auto cut = paragraph_.lastBoundaryWithin(range.start, range.visibleEnd, available);
        // Where not even the first grapheme fits beside the ellipsis, the ellipsis stands alone.
        if (paragraph_.width(range.start, cut) > available + tolerance) cut = range.start;
        // Drops spaces that would otherwise separate the last word from the ellipsis.
        return paragraph_.trimmed(range.start, cut);
    }

    void addGlyphs(TextLine& line, std::size_t start, std::size_t end) const {
        CGFloat pen = 0;
        const auto& glyphs = paragraph_.glyphs();
        // The binary search works because the glyphs are kept in text order.
        auto placed = std::partition_point(glyphs.begin(), glyphs.end(),
                                           [&](const PlacedGlyph& glyph) { return glyph.shaped.cluster < start; });
        std::size_t runFont = 0;
        for (; placed != glyphs.end() && placed->shaped.cluster < end; ++placed) {
            const auto& shaped = placed->shaped;
            if (line.runs.empty() || placed->font != runFont) {
                // A run's length is known only once the next one starts; the last run is closed
                // after the loop.
                if (!line.runs.empty()) line.runs.back().length = shaped.cluster - line.runs.back().location;
                GlyphRun run;
                run.font = paragraph_.font(placed->font);
                run.location = shaped.cluster;
                line.runs.push_back(std::move(run));
                runFont = placed->font;
            }
            auto& run = line.runs.back();
            run.glyphs.push_back(shaped.glyph);
            // The offset shifts only this glyph; the pen moves by the advance alone.
            run.positions.push_back({pen + shaped.xOffset, shaped.yOffset});
            run.width += shaped.advance;
            pen += shaped.advance;
        }
        if (!line.runs.empty()) line.runs.back().length = end - line.runs.back().location;
    }

    void addEllipsis(TextLine& line, const LineRange& range, std::size_t cut) const {
        GlyphRun run;
        run.font = ellipsisFont_;
        run.location = cut;
        run.length = range.end - cut;
        CGFloat pen = paragraph_.width(range.start, cut);
        for (const auto& glyph : ellipsis_) {
            run.glyphs.push_back(glyph.glyph);
            run.positions.push_back({pen + glyph.xOffset, glyph.yOffset});
            run.width += glyph.advance;
            pen += glyph.advance;
        }
        line.runs.push_back(std::move(run));
    }

    void measure(TextLine& line, std::size_t start) const {
        std::vector<TextFont> faces;
        for (const auto& run : line.runs) faces.push_back(run.font);
        // A line that draws nothing, such as a blank one, takes its height from the face at its
        // start.
        if (faces.empty() && paragraph_.hasFonts()) faces.push_back(paragraph_.font(paragraph_.fontAt(start)));
        for (const auto& face : faces) {
            auto metrics = face.metrics();
            line.ascent = std::max(line.ascent, metrics.ascender);
            // Descenders are negative below the baseline, so the sign is flipped before comparing.
            line.descent = std::max(line.descent, -metrics.descender);
            line.leading = std::max(line.leading, metrics.leading);
        }
    }

    const Paragraph& paragraph_;
    const TextLayout::Options& options_;
    TextFont ellipsisFont_;
    std::vector<ShapedGlyph> ellipsis_;
    CGFloat ellipsisWidth_ = 0;
};

void place(TextLayout& layout, const TextLayout::Options& options) {
    CGFloat widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    auto box = options.width > 0 ? options.width : widest;
    CGFloat top = 0;
    for (auto& line : layout.lines) {
        auto room = std::max<CGFloat>(0, box - line.width);
        auto x = options.alignment == TextLayout::Alignment::center  ? room / 2
                 : options.alignment == TextLayout::Alignment::right ? room
                                                                     : 0;
        line.baselineOrigin = {x, top + line.ascent};
        top += line.height();
    }
    // Uses the widest line rather than the box, so short text reports less than the width it was
    // given.
    layout.size = {roundUp(widest, options.scale), roundUp(top, options.scale)};
}

// The cache key: all inputs of make(), ordered member by member for the map. An option that
// affects layout has to be part of it, or different requests would share a result.
struct Request {
    std::string text;
    std::vector<TextLayout::Span> spans;
    TextLayout::Options options;
    auto operator<=>(const Request&) const = default;
};

struct Kept {
    Base::Mutex mutex;
    std::map<Request, TextLayout> layouts ORVANE_GUARDED_BY(mutex);
};

Kept& kept() {
    static auto* shared = new Kept;  // outlives statics that may measure at exit
    return *shared;
}

}  // namespace

TextLayout TextLayout::make(std::string_view text, const std::vector<Span>& spans, const Options& options) {
    ++made;
    Paragraph paragraph(spans.empty() ? std::string_view() : text, spans);  // no face: nothing to lay out
    TextLayout layout;
    auto [ranges, truncated] = LineBreaker(paragraph, options).lines();
    LineBuilder builder(paragraph, options);
    for (const auto& range : ranges) layout.lines.push_back(builder.build(range));
    layout.truncated = truncated;
    place(layout, options);
    return layout;
}

TextLayout TextLayout::cached(std::string_view text, const std::vector<Span>& spans, const Options& options) {
    Request request{std::string(text), spans, options};
    auto& shared = kept();
    {
        Base::MutexLock lock(shared.mutex);
        auto found = shared.layouts.find(request);
        // Returns a copy made under the lock, since another thread may clear the map right after.
        if (found != shared.layouts.end()) return found->second;
    }
    // Runs unlocked, so slow shaping does not hold up other threads. Two threads missing the same
    // request both build it; emplace() keeps the first, and each caller returns its own result.
    auto layout = make(text, spans, options);
    Base::MutexLock lock(shared.mutex);
    // A full cache is emptied as a whole, with no record of which entries were used last.
    if (shared.layouts.size() >= keptLayouts) shared.layouts.clear();
    shared.layouts.emplace(std::move(request), layout);
    return layout;
}

std::uint64_t TextLayout::layoutsMade() {
    return made.load();
}

std::size_t TextLayout::closestOffset(CGPoint point) const {
    if (lines.empty()) return 0;
    // Picks the first line whose bottom is below the point, so a point above the text lands on the
    // first line and one below it on the last.
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&](const TextLine& candidate) { return point.y < candidate.top() + candidate.height(); });
    if (line == lines.end()) line = lines.end() - 1;
    auto x = point.x - line->baselineOrigin.x;
    const auto& stops = line->caretStops;
    // The midpoint between stops decides: with stops at 0, 8 and 16, an x of 3 gives the first and
    // 5 the second.
    for (std::size_t i = 0; i + 1 < stops.size(); ++i)
        if (x < (stops[i].x + stops[i + 1].x) / 2) return stops[i].offset;
    return stops.back().offset;
}

CGRect TextLayout::caretRect(std::size_t offset) const {
    if (lines.empty()) return {0, 0, 2, 0};
    // Searching from the end settles an offset that two lines share at a wrap: the line that
    // starts there wins.
    auto line = std::find_if(lines.rbegin(), lines.rend(),
                             [&](const TextLine& candidate) { return candidate.location <= offset; });
    if (line == lines.rend()) line = lines.rend() - 1;
    auto stop = line->caretStops.front();
    // An offset inside a grapheme falls back to the stop before it; one in the line break or in
    // cut text uses the line's last stop.
    for (const auto& candidate : line->caretStops)
        if (candidate.offset <= offset) stop = candidate;
    return {line->baselineOrigin.x + stop.x, line->top(), 2, line->height()};
}

}  // namespace CoreText
