/*
 * Answers a table's questions about sections, rows and cells from one stored snapshot, and turns a
 * newly applied snapshot into row changes. Applying first compares sections and then items with
 * the stored snapshot, next replaces it, and only then hands the index paths to the table, so the
 * table's questions are by then answered from the new data. The table is held weakly, and creation
 * ends by installing the source on it. The record of what changed is rebuilt on every apply, even
 * when no table takes the row changes.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Lists/NSDiffableDataSourceSnapshot.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"

namespace UIKit {

// The data source of a table that shows the snapshot applied last. Applying a snapshot diffs it with
// the one shown, by identifier equality, and changes only the rows that differ: it never reloads.
template <class SectionIdentifier, class ItemIdentifier>
class UITableViewDiffableDataSource : public Foundation::NSObject, public UITableViewDataSource {
public:
    using Snapshot = NSDiffableDataSourceSnapshot<SectionIdentifier, ItemIdentifier>;
    using CellProvider =
        std::function<std::shared_ptr<UITableViewCell>(UITableView&, const IndexPath&, const ItemIdentifier&)>;

    // What the last apply found. Items count as kept only under an equal section; kept ones whose order
    // changed are moves, those only shifted by others are not.
    struct Changes {
        std::vector<SectionIdentifier> deletedSections, insertedSections, movedSections;
        std::vector<ItemIdentifier> deletedItems, insertedItems, movedItems;
    };

    // Becomes the table's data source.
    static std::shared_ptr<UITableViewDiffableDataSource> create(const std::shared_ptr<UITableView>& tableView,
                                                                 CellProvider cellProvider) {
        std::shared_ptr<UITableViewDiffableDataSource> source(
            new UITableViewDiffableDataSource(tableView, std::move(cellProvider)));
        // Installing is a second step because sharedAs needs a shared pointer that already owns
        // the object, which is not yet so inside the constructor.
        source->install();
        return source;
    }

    UITableView::RowAnimation defaultRowAnimation() const { return defaultRowAnimation_; }
    void setDefaultRowAnimation(UITableView::RowAnimation animation) { defaultRowAnimation_ = animation; }
    const Snapshot& snapshot() const { return snapshot_; }
    const Changes& lastChanges() const { return changes_; }
    int applyCount() const { return applyCount_; }

    // Synchronous: the completion runs before this returns.
    void apply(Snapshot snapshot, bool animatingDifferences = true, std::function<void()> completion = {}) {
        (void)animatingDifferences;
        ++applyCount_;
        changes_ = Changes{};
        // Both diffs read snapshot_ as the old state, so they have to run before the new snapshot
        // is moved into it.
        diffSections(snapshot);
        auto table = tableView_.lock();
        // Index paths are collected only for a table that has rows laid out and still uses this
        // source. In other cases the snapshot and the record of changes are updated and the table
        // is told nothing.
        bool rows = table && table->hasLaidOutRows() && table->dataSource().get() == this;
        std::vector<IndexPath> deleted, inserted;
        std::vector<std::pair<IndexPath, IndexPath>> kept;
        diffItems(snapshot, rows ? &deleted : nullptr, rows ? &kept : nullptr, rows ? &inserted : nullptr);
        // Stored before the table is told, so a row count or cell it requests while applying the
        // changes comes from the new snapshot. Deleted paths are positions in the old snapshot,
        // inserted ones in the new, and kept pairs hold old then new.
        snapshot_ = std::move(snapshot);
        if (rows) table->applyRowChanges(deleted, kept, inserted);
        if (completion) completion();
    }

    std::size_t numberOfSections(UITableView&) override { return snapshot_.numberOfSections(); }
    std::size_t numberOfRowsInSection(UITableView&, std::size_t section) override {
        return snapshot_.itemsOfSection(section).size();
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override {
        return cellProvider_(tableView, indexPath, snapshot_.itemsOfSection(indexPath.section).at(indexPath.row));
    }

protected:
    UITableViewDiffableDataSource(const std::shared_ptr<UITableView>& tableView, CellProvider cellProvider)
        : tableView_(tableView), cellProvider_(std::move(cellProvider)) {}

    void install() {
        if (auto table = tableView_.lock()) table->setDataSource(sharedAs<UITableViewDiffableDataSource>());
    }

private:
    // Positions (into `order`) that are not on one longest increasing run: those are the moves. None when
    // the order already increases, without building the run.
    static std::vector<bool> outOfOrder(const std::vector<std::size_t>& order) {
        // Callers loop over the size of the result, so an empty one means no moves.
        if (std::is_sorted(order.begin(), order.end())) return {};
        // tails[k] is the smallest value that ends an increasing run of k + 1 values so far, and
        // tailIndex[k] is its position in the order.
        std::vector<std::size_t> tails, tailIndex;
        // Links each position to the one before it in its run; SIZE_MAX marks the start of a run.
        std::vector<std::size_t> previous(order.size(), SIZE_MAX);
        for (std::size_t i = 0; i < order.size(); ++i) {
            // For the order 2, 0, 1: the 2 opens tails, the 0 replaces it, and the 1 is appended,
            // giving tails 0, 1 at positions 1, 2. Walking back clears those two, so only position
            // 0, the old row 2, is reported as moved.
            auto at = std::lower_bound(tails.begin(), tails.end(), order[i]) - tails.begin();
            if (at > 0) previous[i] = tailIndex[at - 1];
            if (static_cast<std::size_t>(at) == tails.size()) {
                tails.push_back(order[i]);
                tailIndex.push_back(i);
            } else {
                // A smaller tail keeps the run's length and leaves more later values able to
                // extend it.
                tails[at] = order[i];
                tailIndex[at] = i;
            }
        }
        std::vector<bool> moved(order.size(), true);
        for (auto i = tailIndex.empty() ? SIZE_MAX : tailIndex.back(); i != SIZE_MAX; i = previous[i]) moved[i] = false;
        return moved;
    }

    void diffSections(const Snapshot& next) {
        for (const auto& section : snapshot_.sectionIdentifiers())
            if (!next.indexOfSection(section)) changes_.deletedSections.push_back(section);
        std::vector<std::size_t> order;
        std::vector<const SectionIdentifier*> keptSections;
        for (const auto& section : next.sectionIdentifiers()) {
            if (auto old = snapshot_.indexOfSection(section)) {
                order.push_back(*old);
                keptSections.push_back(&section);
            } else {
                changes_.insertedSections.push_back(section);
            }
        }
        auto moved = outOfOrder(order);
        for (std::size_t i = 0; i < moved.size(); ++i)
            if (moved[i]) changes_.movedSections.push_back(*keptSections[i]);
    }

    // One pass over the new items, each looked up once in the shown snapshot's index; the old items none
    // of them found are the deleted ones.
    void diffItems(const Snapshot& next, std::vector<IndexPath>* deleted,
                   std::vector<std::pair<IndexPath, IndexPath>>* kept, std::vector<IndexPath>* inserted) {
        const auto& oldSections = snapshot_.sectionIdentifiers();
        const auto& newSections = next.sectionIdentifiers();
        // One flag for each old item, set when a new item matches it; the flags still unset at the
        // end are the deletions.
        std::vector<std::vector<bool>> found(oldSections.size());
        for (std::size_t section = 0; section < oldSections.size(); ++section)
            found[section].resize(snapshot_.itemsOfSection(section).size());
        std::vector<std::size_t> order;
        for (std::size_t section = 0; section < newSections.size(); ++section) {
            // Empty for a section that is new, which makes all of its items insertions.
            auto oldSection = snapshot_.indexOfSection(newSections[section]);
            const auto& items = next.itemsOfSection(section);
            order.clear();
            if (oldSection) order.reserve(items.size());
            for (std::size_t row = 0; row < items.size(); ++row) {
                auto before = oldSection ? snapshot_.indexPathOf(items[row]) : std::nullopt;
                // An item that went to another section fails this test: it is inserted here, and
                // its unset flag makes it a deletion at its old path.
                if (before && before->section == *oldSection) {
                    found[before->section][before->row] = true;
                    order.push_back(before->row);
                    if (kept) kept->push_back({*before, {row, section}});
                } else {
                    changes_.insertedItems.push_back(items[row]);
                    if (inserted) inserted->push_back({row, section});
                }
            }
            auto moved = outOfOrder(order);
            // The order holds old rows, so a moved item is looked up in the old section's list.
            const auto& oldItems = oldSection ? snapshot_.itemsOfSection(*oldSection) : items;
            for (std::size_t i = 0; i < moved.size(); ++i)
                if (moved[i]) changes_.movedItems.push_back(oldItems[order[i]]);
        }
        for (std::size_t section = 0; section < oldSections.size(); ++section) {
            const auto& items = snapshot_.itemsOfSection(section);
            for (std::size_t row = 0; row < items.size(); ++row) {
                if (found[section][row]) continue;
                changes_.deletedItems.push_back(items[row]);
                if (deleted) deleted->push_back({row, section});
            }
        }
    }

    // Weak, so the source does not keep its table alive; once the table is gone, apply still
    // updates the snapshot.
    std::weak_ptr<UITableView> tableView_;
    CellProvider cellProvider_;
    UITableView::RowAnimation defaultRowAnimation_ = UITableView::RowAnimation::automatic;
    Snapshot snapshot_;
    Changes changes_;
    int applyCount_ = 0;
};

}  // namespace UIKit
