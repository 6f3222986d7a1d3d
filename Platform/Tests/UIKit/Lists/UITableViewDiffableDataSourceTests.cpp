/*
 * Feeds a diffable data source snapshots of string sections and items and checks what it does to
 * its table. The fixture's cell provider notes each item it is asked for, which shows when cells
 * are made and when they are kept. Applying one snapshot after another leaves the differences in
 * lastChanges, and appending a duplicate to a snapshot stops the process.
 */
#include "Platform/UIKit/Lists/UITableViewDiffableDataSource.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using UIKit::IndexPath;
using UIKit::UITableView;
using UIKit::UITableViewCell;
using Snapshot = UIKit::NSDiffableDataSourceSnapshot<std::string, std::string>;
using DataSource = UIKit::UITableViewDiffableDataSource<std::string, std::string>;
using Items = std::vector<std::string>;

// Builds a snapshot from section and item lists; a section goes in before its items, which name
// it.
Snapshot snapshot(const std::vector<std::pair<std::string, Items>>& sections) {
    Snapshot made;
    for (const auto& [section, items] : sections) {
        made.appendSections({section});
        made.appendItems(items, section);
    }
    return made;
}

struct Fixture {
    std::shared_ptr<UITableView> table = UITableView::create({0, 0, 320, 480}, UITableView::Style::plain);
    Items provided;
    std::shared_ptr<DataSource> source =
        DataSource::create(table, [this](UITableView&, const IndexPath&, const std::string& item) {
            provided.push_back(item);
            auto cell = UITableViewCell::create(UITableViewCell::CellStyle::default_, "cell");
            cell->textLabel()->setText(item);
            return cell;
        });
};

TEST(UITableViewDiffableDataSource, InstallsItselfAndAnswersFromTheSnapshot) {
    Fixture f;
    EXPECT_EQ(f.table->dataSource().get(), static_cast<UIKit::UITableViewDataSource*>(f.source.get()));
    f.source->apply(snapshot({{"s", {"a", "b"}}, {"t", {"c"}}}));
    f.table->layoutIfNeeded();
    EXPECT_EQ(f.provided, Items({"a", "b", "c"}));
    EXPECT_EQ(f.table->cellForRow({0, 1})->textLabel()->text(), "c");
    // The first rows arrive by applying the snapshot, which doesn't count as a reload.
    EXPECT_EQ(f.table->reloadCount(), 0);
}

TEST(UITableViewDiffableDataSource, RecordsTheDifferences) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Items>> before, after;
        Items deletedItems, insertedItems, movedItems;
        Items deletedSections, insertedSections, movedSections;
    };
    // Moves are judged by the order of what stays. From a, b, c to c, a, b the items a and b keep
    // their order, so c alone has moved. An item that changes section is a deletion and an
    // insertion, and a section that goes takes its items with it. Of two swapped sections only t
    // is listed, with no change for the items inside.
    std::vector<Case> cases{
        {"shifted rows are no moves", {{"s", {"a", "b", "c"}}}, {{"s", {"b", "c", "d"}}}, {"a"}, {"d"}, {}, {}, {}, {}},
        {"reordered", {{"s", {"a", "b", "c"}}}, {{"s", {"c", "a", "b"}}}, {}, {}, {"c"}, {}, {}, {}},
        {"item to another section", {{"s", {"a"}}, {"t", {}}}, {{"s", {}}, {"t", {"a"}}}, {"a"}, {"a"}, {}, {}, {}, {}},
        {"section gone", {{"s", {"a"}}, {"t", {"b"}}}, {{"t", {"b"}}}, {"a"}, {}, {}, {"s"}, {}, {}},
        {"sections swapped", {{"s", {"a"}}, {"t", {"b"}}}, {{"t", {"b"}}, {"s", {"a"}}}, {}, {}, {}, {}, {}, {"t"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.source->apply(snapshot(c.before));
        f.source->apply(snapshot(c.after));
        // Holds the differences of the second apply alone; the first one only sets the starting
        // state.
        const auto& changes = f.source->lastChanges();
        EXPECT_EQ(changes.deletedItems, c.deletedItems) << c.name;
        EXPECT_EQ(changes.insertedItems, c.insertedItems) << c.name;
        EXPECT_EQ(changes.movedItems, c.movedItems) << c.name;
        EXPECT_EQ(changes.deletedSections, c.deletedSections) << c.name;
        EXPECT_EQ(changes.insertedSections, c.insertedSections) << c.name;
        EXPECT_EQ(changes.movedSections, c.movedSections) << c.name;
    }
}

TEST(UITableViewDiffableDataSource, KeepsTheCellsOfKeptRowsAndAsksOnlyForNewOnes) {
    Fixture f;
    f.source->apply(snapshot({{"s", {"a", "b", "c"}}}));
    f.table->layoutIfNeeded();
    auto cellC = f.table->cellForRow({2, 0});
    f.provided.clear();
    bool completed = false;
    f.source->apply(snapshot({{"s", {"b", "c", "d"}}}), true, [&] { completed = true; });
    // Already run when apply returns, even with animation asked for.
    EXPECT_TRUE(completed);
    // No layout call comes between, so apply itself fetched the one new cell. The item c went from
    // row 2 to row 1 and kept its cell.
    EXPECT_EQ(f.provided, Items({"d"}));
    EXPECT_EQ(f.table->cellForRow({1, 0}), cellC);
    EXPECT_EQ(f.table->visibleCells().size(), 3u);
    EXPECT_EQ(f.table->contentSize().height, 3 * UITableViewCell::defaultHeight);
}

TEST(NSDiffableDataSourceSnapshotDeathTest, DuplicatesStopNamingTheIdentifierAndBothPlaces) {
    struct Case {
        const char* name;
        std::function<void(Snapshot&)> append;
        const char* message;
    };
    // Each case starts with section s at 0. Appending t and s puts t at 1 and the second s at 2,
    // the place the message names.
    std::vector<Case> cases{
        {"section",
         [](Snapshot& s) {
             s.appendSections({"t", "s"});
         },
         "Fatal error: Supplied section identifiers are not unique: 's' at section 2 is already at section 0\n"},
        {"item in one section",
         [](Snapshot& s) {
             s.appendItems({"a", "b", "a"}, "s");
         },
         "Fatal error: Supplied item identifiers are not unique: 'a' in section 0 is already in section 0\n"},
        {"item in two sections",
         [](Snapshot& s) {
             s.appendSections({"t"});
             s.appendItems({"a"}, "s");
             s.appendItems({"a"}, "t");
         },
         "Fatal error: Supplied item identifiers are not unique: 'a' in section 1 is already in section 0\n"},
    };
    for (const auto& c : cases) {
        Snapshot made;
        made.appendSections({"s"});
        // The append runs and dies in a child process, so made in this process stays without
        // items.
        EXPECT_DEATH(c.append(made), c.message) << c.name;
        EXPECT_EQ(made.numberOfItems("s"), 0u);
    }
}

}  // namespace
