#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

namespace SiltraKit {

using UIKit::UIRectEdge;

void addBorder(UIKit::UIView& view, UIRectEdge edge, const UIKit::UIColor& color, UIKit::CGFloat thickness) {
    auto border = UIKit::UIView::create();
    border->setTag(borderViewTag);
    border->setTranslatesAutoresizingMaskIntoConstraints(false);
    border->setBackgroundColor(color);
    auto w = view.bounds().size.width, h = view.bounds().size.height, t = thickness;
    bool horizontal = edge == UIRectEdge::top || edge == UIRectEdge::bottom;
    bool vertical = edge == UIRectEdge::left || edge == UIRectEdge::right;
    if (edge == UIRectEdge::bottom) border->setFrame({0, h - t, w, t});
    if (edge == UIRectEdge::top) border->setFrame({0, 0, w, t});
    if (edge == UIRectEdge::left) border->setFrame({0, 0, t, h});
    if (edge == UIRectEdge::right) border->setFrame({w - t, 0, t, h});
    view.addSubview(border);
    if (horizontal) {
        border->leftAnchor().constraintEqualTo(view.leftAnchor())->setActive(true);
        border->rightAnchor().constraintEqualTo(view.rightAnchor())->setActive(true);
        border->heightAnchor().constraintEqualToConstant(t)->setActive(true);
        if (edge == UIRectEdge::top)
            border->topAnchor().constraintEqualTo(view.topAnchor())->setActive(true);
        else
            border->bottomAnchor().constraintEqualTo(view.bottomAnchor())->setActive(true);
    } else if (vertical) {
        border->topAnchor().constraintEqualTo(view.topAnchor())->setActive(true);
        border->bottomAnchor().constraintEqualTo(view.bottomAnchor())->setActive(true);
        border->widthAnchor().constraintEqualToConstant(t)->setActive(true);
        if (edge == UIRectEdge::left)
            border->leftAnchor().constraintEqualTo(view.leftAnchor())->setActive(true);
        else
            border->rightAnchor().constraintEqualTo(view.rightAnchor())->setActive(true);
    }
}

void removeAllBorders(UIKit::UIView& view) {
    for (const auto& subview : std::vector(view.subviews()))
        if (subview->tag() == borderViewTag) subview->removeFromSuperview();
}

void afterDelay(UIKit::UIView& view, double delay, std::function<void()> complete) {
    auto timing = UIKit::UIView::create();
    timing->setAlpha(0);
    view.addSubview(timing);
    UIKit::UIView::animate(
        delay, [&timing = *timing] { timing.setAlpha(0.01); },
        [timing, complete = std::move(complete)](bool) {
            timing->removeFromSuperview();
            complete();
        });
}

}  // namespace SiltraKit
