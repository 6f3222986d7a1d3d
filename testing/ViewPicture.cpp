/*
 * Draws a view through an image renderer and returns the bitmap by value.
 */
#include "testing/ViewPicture.hpp"

#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"

namespace Testing {

CoreGraphics::CGImage drawnPicture(UIKit::UIView& view, CoreGraphics::CGFloat scale) {
    auto size = view.bounds().size;
    // Bounds of 100 by 50 at scale 2 give 200 by 100 pixels.
    UIKit::UIGraphicsImageRenderer renderer(size, {scale});
    auto image = renderer.image([&](const auto&) { view.drawHierarchy({{0, 0}, size}, true); });
    return *image.cgImage();
}

}  // namespace Testing
