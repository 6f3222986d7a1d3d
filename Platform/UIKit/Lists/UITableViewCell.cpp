/*
 * Draws a table row's selection background and separator, and holds the row's content in a content
 * view that fills the cell. The table measures the cell through systemLayoutSizeFitting, then sets
 * its frame, and layout keeps the content view equal to the bounds. Drawing depends on the
 * selected flag and on the table the cell sits in.
 */
#include "Platform/UIKit/Lists/UITableViewCell.hpp"

#include <cmath>

#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"

namespace UIKit {

std::shared_ptr<UITableViewCell> UITableViewCell::create(CellStyle style, std::optional<std::string> reuseIdentifier) {
    return finishCreating(new UITableViewCell(style, std::move(reuseIdentifier)));
}

UITableViewCell::UITableViewCell(CellStyle style, std::optional<std::string> reuseIdentifier)
    : UIView(CGRect{0, 0, 320, defaultHeight}), style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {}

UITableViewCell::~UITableViewCell() = default;

void UITableViewCell::didCreate() {
    UIView::didCreate();
    contentView_->setFrame(bounds());
    // Follows the cell, so constraints inside the content view size the cell when it is fitted.
    contentView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight);
    addSubview(contentView_);
}

// The label is made on the first call and kept, so a cell whose label is never asked for has no
// extra subview.
std::shared_ptr<UILabel> UITableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = UILabel::create();
        contentView_->addSubview(textLabel_);
    }
    return textLabel_;
}

void UITableViewCell::setSelected(bool selected, bool) {
    selected_ = selected;
}

CGSize UITableViewCell::systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority horizontal,
                                                UILayoutPriority vertical) const {
    // The target height is replaced by -1, so only the width is passed on. A negative height
    // coming back becomes the default height; otherwise placeRows would move the following rows
    // up. A height of 0 is kept.
    auto size = UIView::systemLayoutSizeFitting({targetSize.width, -1}, horizontal, vertical);
    if (size.height < 0) size.height = defaultHeight;
    return size;
}

void UITableViewCell::draw(CGRect) {
    auto* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    auto box = bounds();
    if (selected_ && selectionStyle_ != SelectionStyle::none) {
        context->setFillColor({209.0 / 255, 209.0 / 255, 214.0 / 255, 1});
        context->fill(box);
    }
    // Only a cell placed directly in a table draws a separator; it goes on after the selection
    // fill and so stays visible.
    auto table = std::dynamic_pointer_cast<UITableView>(superview());
    if (!table || table->separatorStyle() == SeparatorStyle::none) return;
    // One pixel high, whatever the scale, starting at the platform's inset.
    constexpr CGFloat inset = 16;
    auto toPixels = context->userSpaceToDeviceSpaceTransform();
    // The length of the transformed vertical unit vector is the number of pixels per point,
    // whatever its sign. At scale 2 a pixel is 0.5 points, so a 320 by 44 cell gets a line at x
    // 16, y 43.5, 304 wide.
    CGFloat pixel = 1 / std::hypot(toPixels.c, toPixels.d);
    context->setFillColor({60.0 / 255, 60.0 / 255, 67.0 / 255, 0.29});
    context->fill({box.minX() + inset, box.maxY() - pixel, box.width() - inset, pixel});
}

void UITableViewCell::layoutSubviews() {
    UIView::layoutSubviews();
    contentView_->setFrame(bounds());
}

}  // namespace UIKit
