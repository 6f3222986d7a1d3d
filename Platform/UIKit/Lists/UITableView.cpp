/*
 * Keeps a table's rows as cells in a map ordered by index path and stacks them from top to bottom.
 * Reloads are lazy: a reload or a new data source only raises a flag, and the next layout pass
 * returns the old cells to the reuse pool, asks the data source for every row and places the
 * results. Row changes take a shorter path that keeps surviving cells and places the rows at once.
 * Both paths bring cells in through display and end in placeRows, which alone sets row positions,
 * heights and the content size. Selection is stored by index path apart from the cells, so it can
 * be applied to whichever cell shows a row.
 */
#include "Platform/UIKit/Lists/UITableView.hpp"

#include <algorithm>

#include "Platform/Base/FatalError.hpp"
#include "Platform/UIKit/Layout/LayoutEngine.hpp"

namespace UIKit {

std::shared_ptr<UITableView> UITableView::create(CGRect frame, Style style) {
    return finishCreating(new UITableView(frame, style));
}

UITableView::UITableView(CGRect frame, Style style) : UIScrollView(frame), style_(style) {}

UITableView::~UITableView() = default;

// Selection survives a change of data source and the reload count stays the same, unlike in
// reloadData.
void UITableView::setDataSource(const std::shared_ptr<UITableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    needsReload_ = true;
    setNeedsLayout();
}

void UITableView::register_(CellClass cellClass, const std::string& forCellReuseIdentifier) {
    reuse_.register_(std::move(cellClass), forCellReuseIdentifier);
}

void UITableView::register_(const std::shared_ptr<UINib>& nib, const std::string& forCellReuseIdentifier) {
    reuse_.register_(nib, forCellReuseIdentifier);
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& withIdentifier, const IndexPath&) {
    auto cell = reuse_.dequeue(withIdentifier, "UITableViewCell");
    // Stamped on every cell handed out, whatever identifier it was created with. The index path
    // plays no part in choosing the cell.
    cell->reuseIdentifier_ = withIdentifier;
    return cell;
}

// Several calls before one layout pass each raise the count but cause a single reload. Selection
// is dropped at once, while the old rows can still be looked up until that pass runs.
void UITableView::reloadData() {
    ++reloadCount_;
    needsReload_ = true;
    selection_.clear();
    setNeedsLayout();
}

void UITableView::recycle(const std::vector<Row*>& rows) {
    std::vector<std::shared_ptr<UIView>> cells;
    for (const auto* row : rows)
        if (row->cell) cells.push_back(row->cell);
    removeSubviews(cells);  // in one pass, however many rows go
    for (auto* row : rows) {
        // The pointer is cleared once a cell is pooled, so a row listed twice goes into the pool
        // only once.
        if (!row->cell) continue;
        row->cell->setSelected(false, false);
        reuse_.recycle(row->cell);
        row->cell.reset();
    }
}

// The returned row and the one in the map share the cell; their position and height stay zero
// until placeRows fills in the map's copy.
UITableView::Row UITableView::display(const IndexPath& indexPath) {
    Row row;
    auto source = dataSource();
    row.cell = source->cellForRowAt(*this, indexPath);
    if (!row.cell) Base::fatalError("UITableView dataSource returned a nil cell");
    // Stored before the delegate hears of it, so a cellForRow call made from willDisplay finds
    // this cell.
    rows_[indexPath] = row;
    addSubview(row.cell);
    LayoutEngine::layOutApart(*row.cell);
    if (selection_.contains(indexPath)) row.cell->setSelected(true, false);
    if (auto delegate = this->delegate()) delegate->willDisplay(*this, *row.cell, indexPath);
    return row;
}

void UITableView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    if (needsReload_) {
        // Lowered before the data source is asked, so a reloadData call made from its answers
        // raises the flag again and is not lost.
        needsReload_ = false;
        std::vector<Row*> all;
        for (auto& [path, row] : rows_) all.push_back(&row);
        // The old cells go to the pool before any new row is asked for, which lets cellForRowAt
        // dequeue them during this same reload.
        recycle(all);
        rows_.clear();
        if (auto source = dataSource()) {
            laidOut_ = true;
            for (std::size_t section = 0, sections = source->numberOfSections(*this); section < sections; ++section) {
                for (std::size_t row = 0, count = source->numberOfRowsInSection(*this, section); row < count; ++row)
                    display({row, section});
            }
        }
    }
    placeRows();
}

// `kept` must name every surviving row, including those that do not move, because a row in neither
// list drops out of the map. Deleting row 1 of three takes 0 to 0 and 2 to 1.
void UITableView::applyRowChanges(const std::vector<IndexPath>& deleted,
                                  const std::vector<std::pair<IndexPath, IndexPath>>& kept,
                                  const std::vector<IndexPath>& inserted) {
    // A pending reload will ask for every row anyway, so the changes need no work of their own.
    if (!laidOut_ || needsReload_) return;
    std::vector<Row*> gone;
    for (const auto& path : deleted) {
        if (auto found = rows_.find(path); found != rows_.end()) gone.push_back(&found->second);
    }
    recycle(gone);
    // Built as a separate map because old and new paths overlap: with 1 to 2 and 2 to 3, writing
    // in place would overwrite row 2 before it was moved.
    std::map<IndexPath, Row> moved;
    for (const auto& [from, to] : kept) {
        if (auto found = rows_.find(from); found != rows_.end()) moved[to] = found->second;
    }
    rows_ = std::move(moved);
    // Carried before the inserted rows are displayed, since display looks up selection by the new
    // index paths.
    selection_.carry(kept);
    for (const auto& path : inserted) display(path);
    placeRows();
    layoutIfNeeded();
}

// The cells are laid out after, all in one pass: by the pass that runs layoutSubviews, or by the one
// applyRowChanges asks for. A pass per cell would read the whole tree for each.
void UITableView::placeRows() {
    auto delegate = this->delegate();
    CGFloat y = 0;
    auto width = bounds().width();
    for (auto& [path, row] : rows_) {
        // The delegate's height wins, then the table's row height. Either one may be
        // automaticDimension, which has the cell measured from its constraints at the table's
        // width.
        std::optional<CGFloat> height = delegate ? delegate->heightForRowAt(*this, path) : std::nullopt;
        CGFloat value = height.value_or(rowHeight_);
        if (value == automaticDimension) {
            value = row.cell->systemLayoutSizeFitting({width, 0}, UILayoutPriority::required(), 50).height;
        }
        row.y = y;
        row.height = value;
        row.cell->setFrame({0, y, width, value});
        // The content view follows at once, as autoresizing does: its constraints then meet the fitted size.
        row.cell->contentView()->setFrame(row.cell->bounds());
        // Heights add up into the next row's top: three rows of 44 sit at 0, 44 and 88, and a
        // footer of 20 makes the content 152 high.
        y += value;
    }
    // Once every row has its height: a cell laid out earlier would see its neighbours' constraints
    // against frames not yet fitted.
    for (auto& [path, row] : rows_) row.cell->layoutIfNeeded();
    if (footerView_) y += footerView_->frame().height();
    // Set only when it changes: an owner that follows the content size hears of changes alone.
    if (CGSize content{width, y}; content != contentSize()) setContentSize(content);
}

std::shared_ptr<UITableViewCell> UITableView::cellForRow(const IndexPath& at) const {
    auto found = rows_.find(at);
    return found == rows_.end() ? nullptr : found->second.cell;
}

// Returns the cell of every loaded row in index path order, including rows scrolled out of sight.
std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (const auto& [path, row] : rows_) cells.push_back(row.cell);
    return cells;
}

std::vector<IndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> paths;
    for (const auto& [path, row] : rows_) paths.push_back(path);
    return paths;
}

// Gives the position stored by the last placing with the current width; an unknown row gives the
// zero rectangle.
CGRect UITableView::rectForRow(const IndexPath& at) const {
    auto found = rows_.find(at);
    if (found == rows_.end()) return CGRect::zero();
    return {0, found->second.y, bounds().width(), found->second.height};
}

void UITableView::scrollToRow(const IndexPath& at, ScrollPosition position, bool animated) {
    if (needsReload_) layoutIfNeeded();  // the rows of a reload are placed before the table scrolls to one
    // Checked first because the zero rectangle of an unknown row would otherwise be taken as a
    // place to scroll to.
    if (rows_.contains(at)) setContentOffset(contentOffsetShowing(rectForRow(at), position), animated);
}

// The selection is recorded even when the row has no cell yet; display applies it when the cell
// arrives.
void UITableView::setCellSelected(const IndexPath& indexPath, bool selected, bool animated) {
    selection_.set(indexPath, selected);
    if (auto cell = cellForRow(indexPath)) cell->setSelected(selected, animated);
}

void UITableView::selectRow(const std::optional<IndexPath>& at, bool animated, ScrollPosition scrollPosition) {
    for (const auto& [path, selected] : selection_.select(at)) setCellSelected(path, selected, animated);
    if (at && scrollPosition != ScrollPosition::none) scrollToRow(*at, scrollPosition, animated);
}

void UITableView::deselectRow(const IndexPath& at, bool animated) {
    setCellSelected(at, false, animated);
}

// With several rows selected this is the smallest index path, not the one selected first.
std::optional<IndexPath> UITableView::indexPathForSelectedRow() const {
    const auto& selected = selection_.indexPaths();
    if (selected.empty()) return std::nullopt;
    return *std::min_element(selected.begin(), selected.end());
}

void UITableView::userSelectRow(const IndexPath& at) {
    auto self = sharedAs<UITableView>();  // a delegate may drop the table
    for (const auto& [path, selected] : selection_.tap(at)) {
        setCellSelected(path, selected, false);
        // Fetched again for each change, because an earlier callback may have released or replaced
        // the delegate. The local pointer keeps it alive during the call.
        auto delegate = this->delegate();
        if (delegate && selected) delegate->didSelectRowAt(*this, path);
        if (delegate && !selected) delegate->didDeselectRowAt(*this, path);
    }
}

void UITableView::setTableFooterView(const std::shared_ptr<UIView>& view) {
    if (footerView_) footerView_->removeFromSuperview();
    footerView_ = view;
    if (view) addSubview(view);
    // The content height includes the footer's, so a new or removed footer needs another placing.
    // Passing null just removes the old one.
    setNeedsLayout();
}

}  // namespace UIKit
