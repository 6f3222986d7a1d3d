#include "Platform/UIKit/Views/UIProgressView.hpp"

#include <algorithm>

namespace UIKit {

std::shared_ptr<UIProgressView> UIProgressView::create(Style progressViewStyle) {
    return finishCreating(new UIProgressView(progressViewStyle));
}

UIProgressView::~UIProgressView() = default;

void UIProgressView::setProgress(float progress) {
    checkMainThread();
    progress_ = std::clamp(progress, 0.0F, 1.0F);
}

void UIProgressView::setProgress(float progress, bool /*animated*/) {
    setProgress(progress);
}

}  // namespace UIKit
