#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/ListSelection.hpp"
#include "Platform/UIKit/Lists/ReuseQueue.hpp"
#include "Platform/UIKit/Lists/UISwipeActionsConfiguration.hpp"
#include "Platform/UIKit/Lists/UITableViewCell.hpp"
#include "Platform/UIKit/Resources/UINib.hpp"
#include "Platform/UIKit/Views/UIScrollView.hpp"

namespace UIKit {

using Foundation::IndexPath;
class UITableView;

// What a table shows. The optional questions answer "not implemented" by default.
class PLATFORM_API UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual std::size_t numberOfSections(UITableView&) { return 1; }
    virtual std::size_t numberOfRowsInSection(UITableView& tableView, std::size_t section) = 0;
    virtual std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) = 0;
    virtual std::optional<bool> canEditRowAt(UITableView&, const IndexPath&) { return std::nullopt; }
    virtual std::optional<std::string> titleForHeaderInSection(UITableView&, std::size_t) { return std::nullopt; }
};

// What a table tells and asks about its rows; every method is optional.
class PLATFORM_API UITableViewDelegate {
public:
    virtual ~UITableViewDelegate() = default;
    virtual std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) { return std::nullopt; }
    virtual void willDisplay(UITableView&, UITableViewCell&, const IndexPath&) {}
    virtual void didSelectRowAt(UITableView&, const IndexPath&) {}
    virtual void didDeselectRowAt(UITableView&, const IndexPath&) {}
    virtual std::shared_ptr<UISwipeActionsConfiguration> leadingSwipeActionsConfigurationForRowAt(UITableView&,
                                                                                                  const IndexPath&) {
        return nullptr;
    }
    virtual std::shared_ptr<UISwipeActionsConfiguration> trailingSwipeActionsConfigurationForRowAt(UITableView&,
                                                                                                   const IndexPath&) {
        return nullptr;
    }
    virtual std::shared_ptr<UIContextMenuConfiguration> contextMenuConfigurationForRowAt(UITableView&, const IndexPath&,
                                                                                         CGPoint) {
        return nullptr;
    }
};

// Rows in sections, asked from a weak data source and delegate. A layout pass (after a reload, a new
// data source or a size change) asks for every row, as though all were visible (so scrolling asks for
// none), and sets the content size through the overridable setter.
class PLATFORM_API UITableView : public UIScrollView {
public:
    enum class Style { plain, grouped, insetGrouped };
    enum class RowAnimation { fade, right, left, top, bottom, none, middle, automatic = 100 };
    using CellClass = ReuseQueue<UITableViewCell>::CellClass;

    static constexpr CGFloat automaticDimension = -1;

    static std::shared_ptr<UITableView> create(CGRect frame, Style style);
    ~UITableView() override;

    // The registration of a cell class made by create(style, reuseIdentifier).
    template <class Cell>
    static CellClass cellClass() {
        return [](const std::string& reuseIdentifier) {
            return Cell::create(UITableViewCell::CellStyle::default_, reuseIdentifier);
        };
    }

    Style style() const { return style_; }
    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource);
    std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITableViewDelegate>& delegate) { delegate_ = delegate; }

    // The last registration of an identifier wins, by class or by nib.
    void register_(CellClass cellClass, const std::string& forCellReuseIdentifier);
    void register_(const std::shared_ptr<UINib>& nib, const std::string& forCellReuseIdentifier);
    // A cell from the identifier's reuse pool (prepared for reuse) or a new one; an identifier nobody
    // registered stops the process.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& withIdentifier, const IndexPath& for_);

    void reloadData();
    // Explicit reloads since the table was made.
    int reloadCount() const { return reloadCount_; }
    void layoutSubviews() override;
    // Applies changes without a reload: rows at `deleted` (before) lose their cells, `kept` carry theirs
    // from the old index path to the new one, `inserted` (after) are asked for. Only where rows are laid out.
    void applyRowChanges(const std::vector<IndexPath>& deleted,
                         const std::vector<std::pair<IndexPath, IndexPath>>& kept,
                         const std::vector<IndexPath>& inserted);
    bool hasLaidOutRows() const { return laidOut_; }

    std::shared_ptr<UITableViewCell> cellForRow(const IndexPath& at) const;
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    CGRect rectForRow(const IndexPath& at) const;
    // Scrolls, as code does (with scrolling on or off), to show the row at the position; a row the table
    // does not have leaves it where it is.
    void scrollToRow(const IndexPath& at, ScrollPosition position, bool animated);

    // Selection made in code: the cells follow, the delegate is not told; the table scrolls to the row
    // unless the position is none.
    void selectRow(const std::optional<IndexPath>& at, bool animated, ScrollPosition scrollPosition);
    void deselectRow(const IndexPath& at, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    const std::vector<IndexPath>& indexPathsForSelectedRows() const { return selection_.indexPaths(); }
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    bool allowsMultipleSelection() const { return selection_.allowsMultiple(); }
    void setAllowsMultipleSelection(bool allows) { selection_.setAllowsMultiple(allows); }
    // A user's tap on a row: selection as the platform does it, with the delegate told.
    void userSelectRow(const IndexPath& at);

    UITableViewCell::SeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(UITableViewCell::SeparatorStyle style) { separatorStyle_ = style; }
    const std::shared_ptr<UIView>& tableFooterView() const { return footerView_; }
    void setTableFooterView(const std::shared_ptr<UIView>& view);
    CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat height) { rowHeight_ = height; }

protected:
    UITableView(CGRect frame, Style style);

private:
    struct Row {
        std::shared_ptr<UITableViewCell> cell;
        CGFloat y = 0;
        CGFloat height = 0;
    };
    // Off the table and into the reuse pools, in order.
    void recycle(const std::vector<Row*>& rows);
    Row display(const IndexPath& indexPath);
    void placeRows();
    void setCellSelected(const IndexPath& indexPath, bool selected, bool animated);

    Style style_;
    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> delegate_;
    ReuseQueue<UITableViewCell> reuse_;
    std::map<IndexPath, Row> rows_;
    ListSelection selection_;
    bool needsReload_ = true;
    bool laidOut_ = false;
    int reloadCount_ = 0;
    bool allowsSelection_ = true;
    UITableViewCell::SeparatorStyle separatorStyle_ = UITableViewCell::SeparatorStyle::singleLine;
    std::shared_ptr<UIView> footerView_;
    CGFloat rowHeight_ = automaticDimension;
};

}  // namespace UIKit
