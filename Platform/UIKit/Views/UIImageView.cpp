#include "Platform/UIKit/Views/UIImageView.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"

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
    setUserInteractionEnabled(false);
    if (auto image = coder.decode<UIImage>("image")) image_ = *image;
}

UIImageView::~UIImageView() = default;

}  // namespace UIKit
