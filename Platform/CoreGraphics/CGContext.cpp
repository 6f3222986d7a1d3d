/*
 * Draws shapes, images and glyphs into an in-memory cairo surface. Cairo keeps the transform, the
 * clip and its own group stack, while state_ holds colours, alpha and line width, which reach
 * cairo only when something is drawn. The two stacks move in step: a save, a layer or a tinted
 * drawing pushes an entry on both and its end pops both. Font faces come from one locked cache
 * that all contexts share.
 */
#include "Platform/CoreGraphics/CGContext.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <utility>

#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/CoreGraphics/CairoSurface.hpp"

namespace CoreGraphics {
namespace {

// Cairo font faces over FreeType faces, opened once per face and kept for the process: fonts are few,
// and a face that cairo holds must outlive every scaled font made from it.
class FontFaces {
public:
    static FontFaces& shared() {
        static auto* faces = new FontFaces();  // never destroyed: cairo may still hold faces at exit
        return *faces;
    }

    // None for a file FreeType cannot read.
    cairo_font_face_t* face(const CGFont& font) {
        // Held from lookup to insertion, so two threads asking for the same font cannot both open
        // it.
        Base::MutexLock lock(mutex_);
        auto key = std::make_pair(font.file.string(), font.faceIndex);
        if (auto found = faces_.find(key); found != faces_.end()) return found->second;
        cairo_font_face_t* face = nullptr;
        FT_Face ftFace = nullptr;
        if (library_ && FT_New_Face(library_, key.first.c_str(), font.faceIndex, &ftFace) == 0)
            face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
        // A null face is stored too, so a file that failed to open is not tried again.
        faces_.emplace(key, face);
        return face;
    }

private:
    FontFaces() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }

    Base::Mutex mutex_;
    FT_Library library_ ORVANE_GUARDED_BY(mutex_) = nullptr;
    std::map<std::pair<std::string, int>, cairo_font_face_t*> faces_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace

std::unique_ptr<CGContext> CGContext::makeBitmap(std::size_t pixelWidth, std::size_t pixelHeight, CGFloat scale) {
    CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixelWidth), static_cast<int>(pixelHeight)));
    if (!surface.isValid()) return nullptr;
    cairo_t* cairo = cairo_create(surface.get());
    // cairo_create reports failure through the status of a non-null context, which still has to be
    // destroyed.
    if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cairo);
        return nullptr;
    }
    // The base transform: at scale 2, user point (10, 5) lands on pixel (20, 10).
    cairo_scale(cairo, scale, scale);
    cairo_font_options_t* options = cairo_font_options_create();
    // Glyph positions come from shaping in unhinted units; hinting would move glyphs off them.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
    return std::unique_ptr<CGContext>(new CGContext(cairo, pixelWidth, pixelHeight));
}

CGContext::CGContext(cairo_t* cairo, std::size_t pixelWidth, std::size_t pixelHeight)
    : cairo_(cairo), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {}

CGContext::~CGContext() {
    cairo_destroy(cairo_);
}

void CGContext::saveGState() {
    cairo_save(cairo_);
    state_.push_back(state_.back());
}

void CGContext::restoreGState() {
    // The bottom entry, or inside a layer the layer's own entry, must stay. A layer begun on a
    // fresh context has depth 2, so a restore at size 2 is fatal, while one after a further save
    // (size 3) is allowed.
    std::size_t floor = layers_.empty() ? 1 : layers_.back().depth;
    if (state_.size() <= floor) Base::fatalError("restoreGState() without a matching saveGState()");
    cairo_restore(cairo_);
    state_.pop_back();
}

void CGContext::translateBy(CGFloat tx, CGFloat ty) {
    cairo_translate(cairo_, tx, ty);
}

void CGContext::scaleBy(CGFloat sx, CGFloat sy) {
    cairo_scale(cairo_, sx, sy);
}

void CGContext::concatenate(const CGAffineTransform& t) {
    // Cairo's field order xx, yx, xy, yy, x0, y0 matches a, b, c, d, tx, ty. Points drawn later
    // pass through t first, then through the transform set before.
    cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.tx, t.ty};
    cairo_transform(cairo_, &matrix);
}

CGAffineTransform CGContext::userSpaceToDeviceSpaceTransform() const {
    cairo_matrix_t m;
    cairo_get_matrix(cairo_, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void CGContext::setAlpha(CGFloat alpha) {
    // Replaces the current alpha instead of multiplying it: setting 0.5 twice leaves 0.5, and 1.5
    // becomes 1.
    state_.back().alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
}

void CGContext::beginTransparencyLayer() {
    cairo_push_group(cairo_);
    state_.push_back(state_.back());
    // Otherwise the outer alpha would fade each shape and then the whole layer again. The entry
    // below still has it, and that is what the layer records.
    state_.back().alpha = 1;
    layers_.push_back({state_[state_.size() - 2].alpha, state_.size()});
}

void CGContext::endTransparencyLayer() {
    // A differing depth means that a save made inside the layer is still open.
    if (layers_.empty() || layers_.back().depth != state_.size())
        Base::fatalError("endTransparencyLayer() without a matching beginTransparencyLayer()");
    state_.pop_back();
    // Popping the group also restores cairo's state from before the layer, so the paint uses the
    // outer clip.
    cairo_pop_group_to_source(cairo_);
    cairo_paint_with_alpha(cairo_, layers_.back().alpha);
    layers_.pop_back();
}

// A colour alpha of 0.5 under a context alpha of 0.5 paints at 0.25.
void CGContext::setSource(const CGColor& color) {
    cairo_set_source_rgba(cairo_, color.red, color.green, color.blue, color.alpha * alpha());
}

void CGContext::addPath(const CGPath& path) {
    cairo_new_path(cairo_);
    for (const auto& element : path.elements()) {
        const auto* p = element.points;
        switch (element.type) {
            case CGPath::ElementType::moveToPoint:
                cairo_move_to(cairo_, p[0].x, p[0].y);
                break;
            case CGPath::ElementType::addLineToPoint:
                cairo_line_to(cairo_, p[0].x, p[0].y);
                break;
            case CGPath::ElementType::addCurveToPoint:
                cairo_curve_to(cairo_, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                break;
            case CGPath::ElementType::closeSubpath:
                cairo_close_path(cairo_);
                break;
        }
    }
}

void CGContext::fill(const CGRect& rect) {
    auto r = rect.standardized();
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, r.origin.x, r.origin.y, r.size.width, r.size.height);
    setSource(state_.back().fill);
    cairo_fill(cairo_);
}

void CGContext::stroke(const CGRect& rect) {
    CGPath path;
    path.addRect(rect);
    stroke(path);
}

void CGContext::fill(const CGPath& path, bool evenOdd) {
    addPath(path);
    cairo_set_fill_rule(cairo_, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    setSource(state_.back().fill);
    cairo_fill(cairo_);
}

void CGContext::stroke(const CGPath& path) {
    addPath(path);
    // Cairo reads the width in user space when it strokes, so width 1 under a scale of 2 covers 2
    // pixels.
    cairo_set_line_width(cairo_, state_.back().lineWidth);
    setSource(state_.back().stroke);
    cairo_stroke(cairo_);
}

void CGContext::clip(const CGRect& to) {
    auto r = to.standardized();
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, r.origin.x, r.origin.y, r.size.width, r.size.height);
    // Cairo intersects with the clip in force, so clipping can only narrow it; restoring an
    // earlier state widens it again.
    cairo_clip(cairo_);
}

void CGContext::clip(const CGPath& to) {
    addPath(to);
    // Cairo remembers the rule, and an even-odd fill may have changed it.
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cairo_);
}

void CGContext::draw(const CGImage& image, const CGRect& in) {
    auto r = in.standardized();
    // Besides dividing by zero, an empty size would give cairo a matrix it cannot invert, an error
    // that stays with the context.
    if (image.width() == 0 || image.height() == 0 || r.width() == 0 || r.height() == 0) return;
    auto surface = surfaceOf(image);
    cairo_save(cairo_);
    cairo_translate(cairo_, r.origin.x, r.origin.y);
    cairo_scale(cairo_, r.width() / static_cast<CGFloat>(image.width()),
                r.height() / static_cast<CGFloat>(image.height()));
    cairo_set_source_surface(cairo_, surface.get(), 0, 0);
    // Padding keeps the edges of a stretched picture from fading into transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo_), CAIRO_EXTEND_PAD);
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, 0, 0, static_cast<double>(image.width()), static_cast<double>(image.height()));
    // The padded source has no edge, so without this clip the paint would spread beyond the image.
    cairo_clip(cairo_);
    cairo_paint_with_alpha(cairo_, alpha());
    cairo_restore(cairo_);
}

// Only the coverage of the group counts, so black and red shapes give the same result. The drawing
// must balance its own saves and layers, since the pops after it expect this call's entries on
// top.
void CGContext::drawTinted(const CGColor& color, const std::function<void()>& drawing) {
    cairo_push_group(cairo_);
    state_.push_back(state_.back());
    state_.back().alpha = 1;
    drawing();
    // Popped before setSource(), which then applies the caller's alpha, once for the whole shape.
    state_.pop_back();
    cairo_pattern_t* mask = cairo_pop_group(cairo_);
    setSource(color);
    cairo_mask(cairo_, mask);
    cairo_pattern_destroy(mask);
}

void CGContext::showGlyphs(const CGFont& font, CGFloat pointSize, std::span<const CGGlyph> glyphs,
                           std::span<const CGPoint> positions) {
    auto* face = FontFaces::shared().face(font);
    if (!face || glyphs.empty()) return;
    std::vector<cairo_glyph_t> placed;
    placed.reserve(glyphs.size());
    // Stops at the shorter span: 5 glyphs with 3 positions draw 3.
    for (std::size_t i = 0; i < glyphs.size() && i < positions.size(); ++i)
        placed.push_back({glyphs[i], positions[i].x, positions[i].y});
    cairo_set_font_face(cairo_, face);
    cairo_set_font_size(cairo_, pointSize);
    setSource(state_.back().fill);
    cairo_show_glyphs(cairo_, placed.data(), static_cast<int>(placed.size()));
}

CGImage CGContext::makeImage() const {
    // This is the surface the context was created on, even inside a layer, so an open layer's
    // drawing is not in the image yet. The reference is borrowed, hence the extra one taken for
    // the wrapper.
    cairo_surface_t* target = cairo_get_target(cairo_);
    CairoSurface surface(cairo_surface_reference(target));
    if (auto image = imageOf(surface)) return std::move(*image);
    return CGImage(0, 0, {});
}

}  // namespace CoreGraphics
