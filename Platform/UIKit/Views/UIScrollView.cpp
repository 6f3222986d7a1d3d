#include "Platform/UIKit/Views/UIScrollView.hpp"

namespace UIKit {

std::shared_ptr<UIScrollView> UIScrollView::create(CGRect frame) {
    return finishCreating(new UIScrollView(frame));
}

UIScrollView::~UIScrollView() = default;

}  // namespace UIKit
