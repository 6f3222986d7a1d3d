#include "Platform/UIKit/Lists/UICollectionView.hpp"

#include <algorithm>
#include <utility>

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

namespace {

// A flow layout's two axes: items follow one another along a line, lines and sections across them.
struct FlowAxes {
    bool vertical;

    CGFloat along(CGSize size) const { return vertical ? size.width : size.height; }
    CGFloat across(CGSize size) const { return vertical ? size.height : size.width; }
    CGRect frame(CGFloat along, CGFloat across, CGSize size) const {
        return vertical ? CGRect{along, across, size.width, size.height}
                        : CGRect{across, along, size.width, size.height};
    }
};

// The frames of the items of each section in order, and how far across the sections reach with the
// last one's closing inset. A full line spreads its items from inset to inset; a section's last line
// and a line of one item keep the least spacing from the leading inset. An item longer than the line
// sits alone on it at its own size.
std::pair<std::vector<CGRect>, CGFloat> flowFrames(const UICollectionViewFlowLayout& layout,
                                                   const std::vector<std::vector<CGSize>>& sections, CGSize bounds) {
    FlowAxes axes{layout.scrollDirection == UICollectionViewFlowLayout::ScrollDirection::vertical};
    const auto& inset = layout.sectionInset;
    CGFloat lineStart = axes.vertical ? inset.left : inset.top;
    CGFloat lineEnd = axes.vertical ? inset.right : inset.bottom;
    CGFloat room = axes.along(bounds) - lineStart - lineEnd;
    CGFloat spacing = layout.minimumInteritemSpacing;
    std::vector<CGRect> frames;
    CGFloat across = 0;
    for (const auto& sizes : sections) {
        across += axes.vertical ? inset.top : inset.left;
        for (std::size_t first = 0; first < sizes.size();) {
            CGFloat lengths = axes.along(sizes[first]);
            CGFloat thickness = axes.across(sizes[first]);
            std::size_t end = first + 1;
            for (; end < sizes.size(); ++end) {
                CGFloat length = axes.along(sizes[end]);
                if (lengths + spacing * CGFloat(end - first) + length > room) break;
                lengths += length;
                thickness = std::max(thickness, axes.across(sizes[end]));
            }
            CGFloat gaps = CGFloat(end - first - 1);
            CGFloat gap = gaps > 0 && end < sizes.size() ? (room - lengths) / gaps : spacing;
            for (CGFloat along = lineStart; first < end; ++first) {
                auto size = sizes[first];
                frames.push_back(axes.frame(along, across + (thickness - axes.across(size)) / 2, size));
                along += axes.along(size) + gap;
            }
            across += thickness;
            if (first < sizes.size()) across += layout.minimumLineSpacing;
        }
        across += axes.vertical ? inset.bottom : inset.right;
    }
    return {std::move(frames), across};
}

}  // namespace

void UICollectionView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(layout_);
    if (!flow) flow = UICollectionViewFlowLayout::create();  // any other layout flows as a default one does
    bool vertical = flow->scrollDirection == UICollectionViewFlowLayout::ScrollDirection::vertical;
    CGFloat lineRoom = vertical ? bounds().width() : bounds().height();
    bool reload = needsReload_;
    if (!reload && lineRoom == placedLineRoom_) return;
    needsReload_ = false;
    placedLineRoom_ = lineRoom;
    if (reload) loadItems(*flow);
    auto [frames, extent] = flowFrames(*flow, itemSizes_, bounds().size);
    auto delegate = reload ? this->delegate() : nullptr;
    auto frame = frames.begin();
    for (const auto& [path, cell] : cells_) {
        cell->setFrame(*frame++);
        cell->contentView()->setFrame(cell->bounds());  // at once, as autoresizing does
        if (reload) addSubview(cell);
        LayoutEngine::layOutApart(*cell);
        if (delegate) delegate->willDisplay(*this, *cell, path);
    }
    CGSize content = vertical ? CGSize{bounds().width(), extent} : CGSize{extent, bounds().height()};
    if (content != contentSize()) setContentSize(content);
}

void UICollectionView::loadItems(const UICollectionViewFlowLayout& flow) {
    std::vector<std::shared_ptr<UIView>> shown;
    for (const auto& [path, cell] : cells_) shown.push_back(cell);
    removeSubviews(shown);  // in one pass, however many items go
    for (auto& [path, cell] : cells_) {
        cell->setSelected(false);
        reuse_.recycle(cell);
    }
    cells_.clear();
    itemSizes_.clear();
    auto source = dataSource();
    bool selfSizing = flow.estimatedItemSize.width > 0 || flow.estimatedItemSize.height > 0;
    for (std::size_t section = 0, sections = source ? source->numberOfSections(*this) : 0; section < sections;
         ++section) {
        auto& sizes = itemSizes_.emplace_back();
        for (std::size_t item = 0, count = source->numberOfItemsInSection(*this, section); item < count; ++item) {
            IndexPath path{item, section};
            auto cell = source->cellForItemAt(*this, path);
            cells_[path] = cell;
            sizes.push_back(selfSizing ? cell->systemLayoutSizeFitting(flow.estimatedItemSize,
                                                                       UILayoutPriority::fittingSizeLevel(),
                                                                       UILayoutPriority::fittingSizeLevel())
                                       : flow.itemSize);
        }
    }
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
