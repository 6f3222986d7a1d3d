#include "Platform/UIKit/Layout/UILayoutGuide.hpp"

#include "Platform/UIKit/Views/UIView.hpp"

namespace UIKit {

std::shared_ptr<UILayoutGuide> UILayoutGuide::create() {
    return std::shared_ptr<UILayoutGuide>(new UILayoutGuide());
}

UILayoutGuide::~UILayoutGuide() = default;

CoreGraphics::CGRect UILayoutGuide::layoutFrame() const {
    if (kind_ == Kind::plain) return layoutFrame_;
    auto view = owningView();
    if (!view) return CoreGraphics::CGRect::zero();
    return view->bounds().inset(kind_ == Kind::safeArea ? view->safeAreaInsets() : view->layoutMargins());
}

std::shared_ptr<UIView> layoutItemView(const std::shared_ptr<Foundation::NSObject>& item) {
    if (auto guide = std::dynamic_pointer_cast<UILayoutGuide>(item)) return guide->owningView();
    return std::dynamic_pointer_cast<UIView>(item);
}

}  // namespace UIKit
