#include "Platform/UIKit/Lists/UITableViewCell.hpp"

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
    auto size = UIView::systemLayoutSizeFitting({targetSize.width, -1}, horizontal, vertical);
    if (size.height < 0) size.height = defaultHeight;
    return size;
}

void UITableViewCell::layoutSubviews() {
    UIView::layoutSubviews();
    contentView_->setFrame(bounds());
}

}  // namespace UIKit
