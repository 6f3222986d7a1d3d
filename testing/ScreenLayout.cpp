#include "testing/ScreenLayout.hpp"

#include <sstream>

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

namespace Testing {

std::string screenName(UIKit::CGSize screen) {
    std::ostringstream text;
    text << screen.width << "x" << screen.height;
    return text.str();
}

ScreenLayout::ScreenLayout(std::shared_ptr<UIKit::UIView> row, UIKit::CGSize screen)
    : window_(UIKit::UIWindow::create({{0, 0}, screen})), row_(std::move(row)) {
    window_->makeKeyAndVisible();
    window_->addSubview(row_);
    row_->setTranslatesAutoresizingMaskIntoConstraints(false);
    UIKit::NSLayoutConstraint::activate({row_->leadingAnchor().constraintEqualTo(window_->leadingAnchor()),
                                         row_->topAnchor().constraintEqualTo(window_->topAnchor()),
                                         row_->trailingAnchor().constraintEqualTo(window_->trailingAnchor())});
    layOut();
}

void ScreenLayout::layOut() {
    window_->layoutIfNeeded();
}

UIKit::CGRect ScreenLayout::frameOf(const std::shared_ptr<UIKit::UIView>& view) const {
    return row_->convert(view->bounds(), view);
}

}  // namespace Testing
