/*
 * Draws an image in the rectangle that imageRect works out from the image's size, the bounds and
 * the content mode. imageRect depends on its arguments alone, so it can be asked without a view.
 * Both constructors turn touches off.
 */
#include "Platform/UIKit/Views/UIImageView.hpp"

#include <algorithm>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

namespace UIKit {

std::shared_ptr<UIImageView> UIImageView::create(CGRect frame) {
    return finishCreating(new UIImageView(frame));
}

std::shared_ptr<UIImageView> UIImageView::create(std::optional<UIImage> image) {
    auto view = create(image ? CGRect(CGPoint{}, image->size()) : CGRect::zero());
    view->image_ = std::move(image);
    return view;
}

std::shared_ptr<UIImageView> UIImageView::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new UIImageView(coder), coder);
}

UIImageView::UIImageView(CGRect frame) : UIView(frame) {
    setUserInteractionEnabled(false);
}

UIImageView::UIImageView(const Foundation::NSCoder& coder) : UIView(coder) {
    // Runs after UIView's own decoding, so touches end up off whatever that has read.
    setUserInteractionEnabled(false);
    if (auto image = coder.decode<UIImage>("image")) image_ = *image;
}

UIImageView::~UIImageView() = default;

void UIImageView::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    // Without an image or a current graphics context there is nothing to draw with.
    if (!image_ || !context) return;
    image_->draw(*context, imageRect(image_->size(), bounds(), contentMode()), tintColor().cgColor());
}

CGRect UIImageView::imageRect(CGSize image, CGRect bounds, UIViewContentMode mode) {
    using Mode = UIViewContentMode;
    // The size check also keeps the divisions below from dividing by zero.
    if (mode == Mode::scaleToFill || mode == Mode::redraw || image.width <= 0 || image.height <= 0) return bounds;
    CGSize size = image;
    if (mode == Mode::scaleAspectFit || mode == Mode::scaleAspectFill) {
        CGFloat sx = bounds.width() / image.width, sy = bounds.height() / image.height;
        // Fit takes the smaller scale, fill the larger. An image of 200 by 100 in bounds of 100 by
        // 100 has scales 0.5 and 1: fit gives 100 by 50, fill 200 by 100.
        CGFloat scale = mode == Mode::scaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        size = {image.width * scale, image.height * scale};
    }
    // Where along each axis the image sits: 0 at the start, 0.5 in the middle, 1 at the end.
    CGFloat x = 0.5, y = 0.5;
    if (mode == Mode::left || mode == Mode::topLeft || mode == Mode::bottomLeft) x = 0;
    if (mode == Mode::right || mode == Mode::topRight || mode == Mode::bottomRight) x = 1;
    if (mode == Mode::top || mode == Mode::topLeft || mode == Mode::topRight) y = 0;
    if (mode == Mode::bottom || mode == Mode::bottomLeft || mode == Mode::bottomRight) y = 1;
    // The spare room times the factor is the offset. In that example fit starts at y = (100 - 50)
    // * 0.5 = 25; fill has negative room and starts at x = -50, spilling over equally on both
    // sides.
    return {bounds.minX() + (bounds.width() - size.width) * x, bounds.minY() + (bounds.height() - size.height) * y,
            size.width, size.height};
}

}  // namespace UIKit
