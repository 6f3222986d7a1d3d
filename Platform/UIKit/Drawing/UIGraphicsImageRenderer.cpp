/*
 * Checks a size and scale once, at construction, and keeps the pixel dimensions that every later
 * image is drawn at. Each call to image makes a new bitmap, runs the actions with it as the
 * current context and wraps the result; pngData encodes such an image.
 */
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"

#include <cmath>

#include "Platform/Base/Printed.hpp"
#include "Platform/UIKit/Application/UIScreen.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

namespace UIKit {
namespace {

std::string describe(CGSize size, CGFloat scale) {
    return Base::printed(size.width) + " × " + Base::printed(size.height) + " points at scale " + Base::printed(scale);
}

}  // namespace

UIGraphicsImageRendererFormat UIGraphicsImageRendererFormat::preferred() {
    return {UIScreen::main()->scale()};
}

UIImage UIGraphicsImageRendererContext::currentImage() const {
    return UIImage(context_.makeImage(), format_.scale);
}

UIGraphicsImageRenderer::UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format)
    : size_(size), format_(format) {
    auto refuse = [&](const std::string& why) {
        throw UIGraphicsImageRendererError("No image of " + describe(size, format.scale) + " can be drawn: " + why);
    };
    // Written as a negation so that NaN, which fails every comparison, is refused too; infinity
    // passes the first test and needs the second.
    if (!(format.scale > 0) || !std::isfinite(format.scale)) refuse("the scale must be a number more than 0");
    if (!(size.width > 0 && size.height > 0)) refuse("the size is empty");
    if (!(size.width <= maximumSide && size.height <= maximumSide))
        refuse("a side is over " + Base::printed(maximumSide) + " points");
    // Rounding up keeps a partly covered last pixel: 10.5 points at scale 3 is 31.5, so 32 pixels.
    auto pixels = [&](CGFloat side) { return std::ceil(side * format.scale); };
    if (pixels(size.width) > static_cast<CGFloat>(maximumPixelSide) ||
        pixels(size.height) > static_cast<CGFloat>(maximumPixelSide))
        refuse("a side is over " + Base::printed(maximumPixelSide) + " pixels");
    // Two sides within their own limit can still be too many together: 10000 by 10000 points at
    // scale 2 is 400 million pixels.
    if (pixels(size.width) * pixels(size.height) > static_cast<CGFloat>(maximumPixelCount))
        refuse("it is over " + Base::printed(maximumPixelCount) + " pixels");
    // Converted only after the limits hold, since casting a floating-point value out of the
    // integer's range is undefined.
    pixelWidth_ = static_cast<std::size_t>(pixels(size.width));
    pixelHeight_ = static_cast<std::size_t>(pixels(size.height));
}

UIImage UIGraphicsImageRenderer::image(const Actions& actions) const {
    auto context = CoreGraphics::CGContext::makeBitmap(pixelWidth_, pixelHeight_, format_.scale);
    if (!context)
        throw UIGraphicsImageRendererError("No image of " + describe(size_, format_.scale) +
                                           " can be drawn: there is not enough memory for its pixels");
    {
        // The inner block pops the context before the image is taken, and also when an action
        // throws.
        UIGraphicsContextScope current(*context);
        actions(UIGraphicsImageRendererContext(*context, format_));
    }
    return UIImage(context->makeImage(), format_.scale);
}

Foundation::Data UIGraphicsImageRenderer::pngData(const Actions& actions) const {
    return Foundation::Data(image(actions).cgImage()->pngData());
}

}  // namespace UIKit
