#include "Platform/UIKit/Lists/UICollectionViewCell.hpp"

namespace UIKit {

std::shared_ptr<UICollectionReusableView> UICollectionReusableView::create(CGRect frame) {
    return finishCreating(new UICollectionReusableView(frame));
}

UICollectionReusableView::~UICollectionReusableView() = default;

std::shared_ptr<UICollectionViewCell> UICollectionViewCell::create(CGRect frame) {
    return finishCreating(new UICollectionViewCell(frame));
}

UICollectionViewCell::~UICollectionViewCell() = default;

void UICollectionViewCell::didCreate() {
    UICollectionReusableView::didCreate();
    contentView_->setFrame(bounds());
    // Follows the cell, so constraints inside the content view size the cell when it is fitted.
    contentView_->setAutoresizingMask(UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight);
    addSubview(contentView_);
}

void UICollectionViewCell::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    contentView_->setFrame(bounds());
}

}  // namespace UIKit
