#include "Platform/UIKit/Lists/UICollectionView.hpp"

#include "Platform/UIKit/Layout/LayoutEngine.hpp"

namespace UIKit {

std::shared_ptr<UICollectionView> UICollectionView::create(
    CGRect frame, const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout) {
    return finishCreating(new UICollectionView(frame, collectionViewLayout));
}

UICollectionView::UICollectionView(CGRect frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UIScrollView(frame), layout_(std::move(layout)) {}

UICollectionView::~UICollectionView() = default;

void UICollectionView::setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    needsReload_ = true;
    setNeedsLayout();
}

void UICollectionView::register_(CellClass cellClass, const std::string& forCellWithReuseIdentifier) {
    reuse_.register_(std::move(cellClass), forCellWithReuseIdentifier);
}

void UICollectionView::register_(const std::shared_ptr<UINib>& nib, const std::string& forCellWithReuseIdentifier) {
    reuse_.register_(nib, forCellWithReuseIdentifier);
}

std::shared_ptr<UICollectionViewCell> UICollectionView::dequeueReusableCell(const std::string& withReuseIdentifier,
                                                                            const IndexPath&) {
    auto cell = reuse_.dequeue(withReuseIdentifier, "UICollectionElementKindCell");
    cell->reuseIdentifier_ = withReuseIdentifier;
    return cell;
}

void UICollectionView::reloadData() {
    ++reloadCount_;
    needsReload_ = true;
    selection_.clear();
    setNeedsLayout();
}

void UICollectionView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    if (!needsReload_) return;
    needsReload_ = false;
    std::vector<std::shared_ptr<UIView>> shown;
    for (const auto& [path, cell] : cells_) shown.push_back(cell);
    removeSubviews(shown);  // in one pass, however many items go
    for (auto& [path, cell] : cells_) {
        cell->setSelected(false);
        reuse_.recycle(cell);
    }
    cells_.clear();
    auto source = dataSource();
    auto delegate = this->delegate();
    auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(layout_);
    CGSize itemSize = flow ? flow->itemSize : CGSize{50, 50};
    CGSize estimated = flow ? flow->estimatedItemSize : CGSize{};
    bool selfSizing = estimated.width > 0 || estimated.height > 0;
    CGFloat spacing = flow ? flow->minimumLineSpacing : 0;
    CGFloat y = 0;
    for (std::size_t section = 0, sections = source ? source->numberOfSections(*this) : 0; section < sections;
         ++section) {
        for (std::size_t item = 0, count = source->numberOfItemsInSection(*this, section); item < count; ++item) {
            IndexPath path{item, section};
            auto cell = source->cellForItemAt(*this, path);
            cells_[path] = cell;
            if (y > 0) y += spacing;
            auto size = selfSizing ? cell->systemLayoutSizeFitting(estimated, UILayoutPriority::fittingSizeLevel(),
                                                                   UILayoutPriority::fittingSizeLevel())
                                   : itemSize;
            cell->setFrame({0, y, size.width, size.height});
            cell->contentView()->setFrame(cell->bounds());  // at once, as autoresizing does
            addSubview(cell);
            LayoutEngine::layOutApart(*cell);
            if (delegate) delegate->willDisplay(*this, *cell, path);
            y += size.height;
        }
    }
    if (CGSize content{bounds().width(), y}; content != contentSize()) setContentSize(content);
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItem(const IndexPath& at) const {
    auto found = cells_.find(at);
    return found == cells_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() const {
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (const auto& [path, cell] : cells_) cells.push_back(cell);
    return cells;
}

void UICollectionView::scrollToItem(const IndexPath& at, ScrollPosition position, bool animated) {
    if (needsReload_) layoutIfNeeded();
    if (auto cell = cellForItem(at)) setContentOffset(contentOffsetShowing(cell->frame(), position), animated);
}

void UICollectionView::setCellSelected(const IndexPath& indexPath, bool selected) {
    selection_.set(indexPath, selected);
    if (auto cell = cellForItem(indexPath)) cell->setSelected(selected);
}

void UICollectionView::selectItem(const std::optional<IndexPath>& at, bool) {
    for (const auto& [path, selected] : selection_.select(at)) setCellSelected(path, selected);
}

void UICollectionView::deselectItem(const IndexPath& at, bool) {
    setCellSelected(at, false);
}

void UICollectionView::userSelectItem(const IndexPath& at) {
    auto self = sharedAs<UICollectionView>();
    for (const auto& [path, selected] : selection_.tap(at)) {
        setCellSelected(path, selected);
        auto delegate = this->delegate();
        if (delegate && selected) delegate->didSelectItemAt(*this, path);
        if (delegate && !selected) delegate->didDeselectItemAt(*this, path);
    }
}

}  // namespace UIKit
