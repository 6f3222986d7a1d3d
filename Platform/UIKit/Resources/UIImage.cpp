/*
 * Serves images of two origins through one type: some name a file, others hold pixels, and the
 * pixels are used first where there are any. Drawing a file's image goes through ImageFiles.
 * cgImage() draws such an image into a bitmap of its own, and pngData() encodes what cgImage()
 * gives; neither keeps its result, so every call draws again.
 */
#include "Platform/UIKit/Resources/UIImage.hpp"

#include <cmath>

#include "Platform/Base/FatalError.hpp"
#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Resources/AssetCatalog.hpp"
#include "Platform/UIKit/Resources/ImageFiles.hpp"

namespace UIKit {

UIImage::UIImage(std::string name, CGSize size, std::string file, RenderingMode renderingMode)
    : name_(std::move(name)), size_(size), file_(std::move(file)), renderingMode_(renderingMode) {}

// The size is in points: 100 pixels at scale 2 make 50. It is declared before pixels_ and
// therefore computed before the pixels are moved away; swapping the two members would break this.
UIImage::UIImage(CoreGraphics::CGImage pixels, CGFloat scale)
    : size_{static_cast<CGFloat>(pixels.width()) / scale, static_cast<CGFloat>(pixels.height()) / scale},
      renderingMode_(RenderingMode::automatic),
      scale_(scale),
      pixels_(std::move(pixels)) {
    // The negated form refuses NaN too.
    if (!(scale > 0)) Base::fatalError("An image's scale must be more than 0");
}

std::optional<UIImage> UIImage::fromData(const Foundation::Data& data, CGFloat scale) {
    auto pixels = CoreGraphics::CGImage::fromPNG(data.vector());
    if (!pixels) return std::nullopt;
    // Reached for decoded bytes alone: bad bytes give none whatever the scale, while good ones
    // with a scale of 0 are a fatal error.
    return UIImage(std::move(*pixels), scale);
}

std::optional<UIImage> UIImage::named(const std::string& name, const std::shared_ptr<Foundation::Bundle>& in) {
    if (!in) return std::nullopt;
    return AssetCatalog::of(*in).image(name);
}

UIImage UIImage::withRenderingMode(RenderingMode mode) const {
    auto copy = *this;
    copy.renderingMode_ = mode;
    return copy;
}

std::optional<CoreGraphics::CGImage> UIImage::cgImage() const {
    if (pixels_) return pixels_;
    // Rounded up so that a partial pixel at the edge has room: 24.5 points at scale 1 take 25
    // pixels.
    auto width = static_cast<std::size_t>(std::ceil(size_.width * scale_));
    auto height = static_cast<std::size_t>(std::ceil(size_.height * scale_));
    auto context = CoreGraphics::CGContext::makeBitmap(width, height, scale_);
    if (!context || file_.empty() || !ImageFiles::draw(file_, *context, {CoreGraphics::CGPoint{}, size_}))
        return std::nullopt;
    return context->makeImage();
}

std::optional<Foundation::Data> UIImage::pngData() const {
    auto pixels = cgImage();
    if (!pixels) return std::nullopt;
    return Foundation::Data(pixels->pngData());
}

void UIImage::draw(const CGRect& in) const {
    if (auto* context = UIGraphicsGetCurrentContext()) draw(*context, in);
}

void UIImage::draw(CoreGraphics::CGContext& context, const CGRect& in, const std::optional<CGColor>& tint) const {
    auto paint = [&] {
        if (pixels_)
            context.draw(*pixels_, in);
        else if (!file_.empty())
            ImageFiles::draw(file_, context, in);
    };
    // Both conditions are needed: with the automatic or original mode a tint is ignored and the
    // image keeps its own colours.
    if (tint && renderingMode_ == RenderingMode::alwaysTemplate)
        context.drawTinted(*tint, paint);
    else
        paint();
}

}  // namespace UIKit
