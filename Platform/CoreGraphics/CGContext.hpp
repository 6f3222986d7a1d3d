#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGAffineTransform.hpp"
#include "Platform/CoreGraphics/CGColor.hpp"
#include "Platform/CoreGraphics/CGFont.hpp"
#include "Platform/CoreGraphics/CGImage.hpp"
#include "Platform/CoreGraphics/CGPath.hpp"

struct _cairo;

namespace CoreGraphics {

// A drawing destination over a cairo image surface. User space starts with its origin at the top
// left, y going down, `scale` pixels to the unit. Colours, alpha and line width are part of the state
// that saveGState() keeps and restoreGState() brings back, as are the transform and the clip.
class PLATFORM_API CGContext {
public:
    // A transparent bitmap of that many pixels; none when cairo cannot make one (out of memory).
    static std::unique_ptr<CGContext> makeBitmap(std::size_t pixelWidth, std::size_t pixelHeight, CGFloat scale);
    ~CGContext();
    CGContext(const CGContext&) = delete;
    CGContext& operator=(const CGContext&) = delete;

    void saveGState();
    void restoreGState();

    void translateBy(CGFloat tx, CGFloat ty);
    void scaleBy(CGFloat sx, CGFloat sy);
    void concatenate(const CGAffineTransform& transform);
    // From user space to pixels.
    CGAffineTransform userSpaceToDeviceSpaceTransform() const;

    // Multiplies everything drawn after it, up to the next restore.
    void setAlpha(CGFloat alpha);
    CGFloat alpha() const { return state_.back().alpha; }
    // What is drawn up to the matching end is composited as one picture, with the alpha set when the
    // layer began (inside the layer the alpha starts at 1 again).
    void beginTransparencyLayer();
    void endTransparencyLayer();

    void setFillColor(const CGColor& color) { state_.back().fill = color; }
    void setStrokeColor(const CGColor& color) { state_.back().stroke = color; }
    void setLineWidth(CGFloat width) { state_.back().lineWidth = width; }

    void fill(const CGRect& rect);
    void stroke(const CGRect& rect);
    // Even-odd fills leave holes where the path's subpaths overlap (a ring between two outlines).
    void fill(const CGPath& path, bool evenOdd = false);
    void stroke(const CGPath& path);
    void clip(const CGRect& to);
    void clip(const CGPath& to);

    // The image stretched over the rectangle.
    void draw(const CGImage& image, const CGRect& in);
    // What `drawing` draws, used only as a shape: painted in the colour where it has coverage.
    void drawTinted(const CGColor& color, const std::function<void()>& drawing);
    // Glyphs of the face at that size, each at its baseline origin, in the fill colour.
    void showGlyphs(const CGFont& font, CGFloat pointSize, std::span<const CGGlyph> glyphs,
                    std::span<const CGPoint> positions);

    // A copy of the pixels drawn so far.
    CGImage makeImage() const;
    std::size_t pixelWidth() const { return pixelWidth_; }
    std::size_t pixelHeight() const { return pixelHeight_; }

    // For the platform's own drawing code that hands the context to another cairo client (librsvg).
    _cairo* cairoContext() const { return cairo_; }

private:
    struct State {
        CGFloat alpha = 1;
        CGColor fill{0, 0, 0, 1};
        CGColor stroke{0, 0, 0, 1};
        CGFloat lineWidth = 1;
    };

    CGContext(_cairo* cairo, std::size_t pixelWidth, std::size_t pixelHeight);
    void addPath(const CGPath& path);
    void setSource(const CGColor& color);

    _cairo* cairo_;
    std::size_t pixelWidth_, pixelHeight_;
    std::vector<State> state_{State{}};
    struct Layer {
        CGFloat alpha;      // what the layer is composited with
        std::size_t depth;  // the size of the state stack inside it
    };
    std::vector<Layer> layers_;
};

}  // namespace CoreGraphics
