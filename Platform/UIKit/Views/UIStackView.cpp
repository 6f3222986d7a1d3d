#include "Platform/UIKit/Views/UIStackView.hpp"

#include <algorithm>

namespace UIKit {

std::shared_ptr<UIStackView> UIStackView::create(CGRect frame) {
    return finishCreating(new UIStackView(frame));
}

UIStackView::~UIStackView() = default;

bool UIStackView::arranges(const UIView& view) const {
    return view.superview().get() == this;
}

std::vector<std::shared_ptr<UIView>> UIStackView::arrangedSubviews() const {
    std::vector<std::shared_ptr<UIView>> views;
    for (const auto& entry : arranged_)
        if (auto view = entry.lock(); view && arranges(*view)) views.push_back(view);
    return views;
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
    insertArrangedSubview(view, arrangedSubviews().size());
}

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t at) {
    auto views = arrangedSubviews();
    std::erase(views, view);
    views.insert(views.begin() + static_cast<std::ptrdiff_t>(std::min(at, views.size())), view);
    arranged_.assign(views.begin(), views.end());
    if (!arranges(*view)) addSubview(view);
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    std::erase_if(arranged_, [&](const std::weak_ptr<UIView>& entry) { return entry.lock() == view; });
}

void UIStackView::setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& after) {
    checkMainThread();
    std::erase_if(customSpacing_,
                  [&](const auto& entry) { return entry.first.expired() || entry.first.lock() == after; });
    customSpacing_.emplace_back(after, spacing);
}

CGFloat UIStackView::customSpacing(const std::shared_ptr<UIView>& after) const {
    for (const auto& [view, spacing] : customSpacing_)
        if (view.lock() == after) return spacing;
    return spacingUseDefault;
}

}  // namespace UIKit
