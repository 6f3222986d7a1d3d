#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/ListSelection.hpp"
#include "Platform/UIKit/Lists/ReuseQueue.hpp"
#include "Platform/UIKit/Lists/UICollectionViewCell.hpp"
#include "Platform/UIKit/Lists/UICollectionViewFlowLayout.hpp"
#include "Platform/UIKit/Lists/UISwipeActionsConfiguration.hpp"
#include "Platform/UIKit/Views/UIScrollView.hpp"

namespace UIKit {

using Foundation::IndexPath;
class UICollectionView;

class PLATFORM_API UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;
    virtual std::size_t numberOfSections(UICollectionView&) { return 1; }
    virtual std::size_t numberOfItemsInSection(UICollectionView& collectionView, std::size_t section) = 0;
    virtual std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) = 0;
};

// Every method is optional.
class PLATFORM_API UICollectionViewDelegate {
public:
    virtual ~UICollectionViewDelegate() = default;
    virtual void willDisplay(UICollectionView&, UICollectionViewCell&, const IndexPath&) {}
    virtual void didSelectItemAt(UICollectionView&, const IndexPath&) {}
    virtual void didDeselectItemAt(UICollectionView&, const IndexPath&) {}
    virtual std::shared_ptr<UIContextMenuConfiguration> contextMenuConfigurationForItemAt(UICollectionView&,
                                                                                          const IndexPath&, CGPoint) {
        return nullptr;
    }
};

// Items in sections from a weak data source and delegate, placed by its flow layout in lines: a layout
// pass after a reload asks for every item and sets the content size through the overridable setter; one
// after the bounds change their length along a line places the same cells again.
class PLATFORM_API UICollectionView : public UIScrollView {
public:
    using CellClass = ReuseQueue<UICollectionViewCell>::CellClass;

    static std::shared_ptr<UICollectionView> create(
        CGRect frame, const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout);
    ~UICollectionView() override;

    // The registration of a cell class made by create(frame).
    template <class Cell>
    static CellClass cellClass() {
        return [](const std::string&) { return Cell::create(CGRect::zero()); };
    }

    const std::shared_ptr<UICollectionViewLayout>& collectionViewLayout() const { return layout_; }
    std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UICollectionViewDataSource>& dataSource);
    std::shared_ptr<UICollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UICollectionViewDelegate>& delegate) { delegate_ = delegate; }

    void register_(CellClass cellClass, const std::string& forCellWithReuseIdentifier);
    void register_(const std::shared_ptr<UINib>& nib, const std::string& forCellWithReuseIdentifier);
    std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& withReuseIdentifier,
                                                              const IndexPath& for_);

    void reloadData();
    int reloadCount() const { return reloadCount_; }
    void layoutSubviews() override;

    std::shared_ptr<UICollectionViewCell> cellForItem(const IndexPath& at) const;
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    // Scrolls, as code does, to show the item at the position; an item it does not have leaves it where it is.
    void scrollToItem(const IndexPath& at, ScrollPosition position, bool animated);

    void selectItem(const std::optional<IndexPath>& at, bool animated);
    void deselectItem(const IndexPath& at, bool animated);
    const std::vector<IndexPath>& indexPathsForSelectedItems() const { return selection_.indexPaths(); }
    bool allowsMultipleSelection() const { return selection_.allowsMultiple(); }
    void setAllowsMultipleSelection(bool allows) { selection_.setAllowsMultiple(allows); }
    // A user's tap on an item, with the delegate told.
    void userSelectItem(const IndexPath& at);

protected:
    UICollectionView(CGRect frame, std::shared_ptr<UICollectionViewLayout> layout);

private:
    void setCellSelected(const IndexPath& indexPath, bool selected);
    // Gives the cells back to reuse and asks the data source for every item and its size.
    void loadItems(const UICollectionViewFlowLayout& flow);

    std::shared_ptr<UICollectionViewLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionViewDelegate> delegate_;
    ReuseQueue<UICollectionViewCell> reuse_;
    std::map<IndexPath, std::shared_ptr<UICollectionViewCell>> cells_;
    std::vector<std::vector<CGSize>> itemSizes_;  // per section, in the order of cells_
    CGFloat placedLineRoom_ = -1;                 // the bounds' length along a line at the last placing
    ListSelection selection_;
    bool needsReload_ = true;
    int reloadCount_ = 0;
};

}  // namespace UIKit
