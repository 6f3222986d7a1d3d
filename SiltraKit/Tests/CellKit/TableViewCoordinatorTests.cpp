/*
 * Tests how the table coordinator turns updates into either a diff or a full reload, and how it
 * answers the table afterwards. With a table attached and sections and rows all identified,
 * updates go through one diffable data source that takes the coordinator's place as the table's
 * data source; otherwise the coordinator serves the table itself and reloads. Reload counts,
 * applied snapshots and per-cell configuration counts show which path was taken. Cells appear only
 * after a layout pass, so tests that read or tap rows force one first. Broken data, such as a key
 * used twice, must stop the process.
 */
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableViewCoordinator.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "SiltraKit/Tests/CellKit/TestCellModels.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using CellKitTests::PlainModel;
using CellKitTests::TextCell;
using CellKitTests::TextModel;
using Foundation::IndexPath;
using SiltraKit::TableSectionViewModel;
using SiltraKit::TableViewCoordinator;
using UIKit::UITableView;

using Sections = std::vector<std::shared_ptr<TableSectionViewModel>>;

// Builds a section with or without a key from text models; the rows may be a mix of identified and
// unidentified ones.
std::shared_ptr<TableSectionViewModel> section(std::optional<std::string> key,
                                               std::vector<std::shared_ptr<TextModel>> models) {
    // A vector of TextModel pointers does not convert to a vector of base pointers, so the
    // elements are copied over one by one.
    SiltraKit::TableCellViewModels cells(models.begin(), models.end());
    auto made =
        key ? TableSectionViewModel::create(*key, std::nullopt, {}) : TableSectionViewModel::create(std::nullopt, {});
    made->setCells(cells);  // past the debug check, as a release build lets an unidentified row through
    return made;
}

// Members are initialised in the order they are declared, so the table exists by the time the
// window shows it.
struct Fixture {
    std::shared_ptr<UITableView> table = UITableView::create({0, 0, 320, 600}, UITableView::Style::plain);
    std::shared_ptr<TableViewCoordinator> coordinator = TableViewCoordinator::create();
    std::shared_ptr<UIKit::UIWindow> window = Testing::showInWindow(table);

    // The row must have a cell already, as the result of cellForRow is used unchecked; a label
    // without text reads as empty.
    std::string text(const IndexPath& at) { return table->cellForRow(at)->textLabel()->text().value_or(""); }
};

TEST(TableViewCoordinator, AttachMakesItDataSourceAndDelegateWithoutReloading) {
    Fixture f;
    f.coordinator->attach(f.table);
    // The casts give the address of the matching base inside the coordinator, which can differ
    // between the two interfaces, so each is compared as the type the table stores.
    EXPECT_EQ(f.table->dataSource().get(), static_cast<UIKit::UITableViewDataSource*>(f.coordinator.get()));
    EXPECT_EQ(f.table->delegate().get(), static_cast<UIKit::UITableViewDelegate*>(f.coordinator.get()));
    EXPECT_EQ(f.table->reloadCount(), 0);
}

TEST(TableViewCoordinator, ChoosesDiffingOnlyWhenEverythingIsIdentifiedAndATableIsAttached) {
    struct Case {
        const char* name;
        bool attached;
        Sections sections;
        bool diffable;
    };
    auto a = TextModel::create("a", "a"), b = TextModel::create("b", "b"), plain = TextModel::create("p");
    // Each row of the table breaks at most one condition; a single unidentified row or section
    // anywhere is enough to rule out diffing for the whole update.
    std::vector<Case> cases{
        {"all identified", true, {section("s", {a, b})}, true},
        {"identified, not attached", false, {section("s", {a, b})}, false},
        {"one row unidentified", true, {section("s", {a, plain})}, false},
        {"section unidentified", true, {section(std::nullopt, {a, b})}, false},
        {"second section unidentified", true, {section("s", {a}), section(std::nullopt, {b})}, false},
        {"empty identified section", true, {section("s", {})}, true},
    };
    for (const auto& c : cases) {
        Fixture f;
        if (c.attached) f.coordinator->attach(f.table);
        f.coordinator->update(c.sections);
        EXPECT_EQ(f.coordinator->diffableDataSource() != nullptr, c.diffable) << c.name;
        // One reload is expected only for an attached table that does not diff: without a table
        // there is nothing to reload, and a diff is applied without reloading.
        EXPECT_EQ(f.table->reloadCount(), c.attached && !c.diffable ? 1 : 0) << c.name;
    }
}

TEST(TableViewCoordinator, CellListFormsNeverDiff) {
    Fixture f;
    f.coordinator->attach(f.table);
    // The row has a key, but a bare list of cells has no section key, so it is reloaded, as is the
    // list of lists below: two reloads in all.
    f.coordinator->update(SiltraKit::TableCellViewModels{TextModel::create("a", "a")});
    f.coordinator->update(std::vector<SiltraKit::TableCellViewModels>{{TextModel::create("b", "b")}});
    EXPECT_EQ(f.coordinator->diffableDataSource(), nullptr);
    EXPECT_EQ(f.table->reloadCount(), 2);
}

TEST(TableViewCoordinator, DiffableUpdatesShareOneDataSourceAndFallBackToReloading) {
    Fixture f;
    f.coordinator->attach(f.table);
    f.coordinator->update(Sections{section("s", {TextModel::create("a", "a")})});
    auto first = f.coordinator->diffableDataSource();
    f.coordinator->update(Sections{section("s", {TextModel::create("b", "b")})});
    EXPECT_EQ(f.coordinator->diffableDataSource(), first);
    // While diffing, the table asks the diffable data source and no longer the coordinator.
    EXPECT_EQ(f.table->dataSource().get(), static_cast<UIKit::UITableViewDataSource*>(first.get()));
    EXPECT_EQ(first->defaultRowAnimation(), UITableView::RowAnimation::none);

    std::weak_ptr released = first;
    // The test's own reference has to go first, or the weak pointer could not expire even after
    // the coordinator lets go.
    first.reset();
    // One row without a key ends diffing: the data source is released, the coordinator becomes the
    // table's data source again and the single reload counted below takes place.
    f.coordinator->update(Sections{section("s", {TextModel::create("c")})});
    EXPECT_TRUE(released.expired());
    EXPECT_EQ(f.table->dataSource().get(), static_cast<UIKit::UITableViewDataSource*>(f.coordinator.get()));
    EXPECT_EQ(f.table->reloadCount(), 1);
}

TEST(TableViewCoordinator, EmptyUpdateKeepsTheModeKind) {
    Fixture f;
    f.coordinator->attach(f.table);
    f.coordinator->update(Sections{section("s", {TextModel::create("a", "a")})});
    auto source = f.coordinator->diffableDataSource();
    // No sections means nothing unidentified, but also nothing that asks for diffing, so the
    // current way of updating decides: here an empty snapshot is applied as the second one.
    f.coordinator->update(Sections{});
    EXPECT_EQ(f.coordinator->diffableDataSource(), source);
    EXPECT_EQ(source->snapshot().numberOfSections(), 0u);
    EXPECT_EQ(source->applyCount(), 2);

    // A coordinator that has never diffed treats the same empty update as a plain reload.
    Fixture standard;
    standard.coordinator->attach(standard.table);
    standard.coordinator->update(Sections{});
    EXPECT_EQ(standard.table->reloadCount(), 1);
}

TEST(TableViewCoordinator, ShowsRowsConfiguredAndAnswersForThem) {
    Fixture f;
    // The data is set before there is a table, and must still be shown once one is attached.
    f.coordinator->update(
        Sections{TableSectionViewModel::create("Title", {TextModel::create("a"), TextModel::create("b")})});
    f.coordinator->attach(f.table);
    f.table->layoutIfNeeded();
    EXPECT_EQ(f.text({1, 0}), "b");
    EXPECT_EQ(f.coordinator->titleForHeaderInSection(*f.table, 0), "Title");
    EXPECT_EQ(f.coordinator->canEditRowAt(*f.table, {0, 0}), true);
    EXPECT_EQ(f.coordinator->heightForRowAt(*f.table, {0, 0}), UITableView::automaticDimension);
    // Both rows report the automatic height and come out at the default cell height, hence twice
    // that value.
    EXPECT_EQ(f.table->contentSize().height, 2 * UIKit::UITableViewCell::defaultHeight);
}

TEST(TableViewCoordinator, ChangedRowIsAskedForAgainAndStillFoundByKey) {
    Fixture f;
    auto a = TextModel::create("a", "a"), b = TextModel::create("b", "b");
    f.coordinator->attach(f.table);
    f.coordinator->update(Sections{section("s", {a, b})});
    f.table->layoutIfNeeded();
    auto cellA = std::dynamic_pointer_cast<TextCell>(f.table->cellForRow({0, 0}));
    auto cellB = std::dynamic_pointer_cast<TextCell>(f.table->cellForRow({1, 0}));

    b->text = "b2";
    // The model is changed in place, so the new version is the only thing that tells the diff this
    // row differs; without it the identifier would equal the old one.
    b->markChanged();
    f.coordinator->update(Sections{section("s", {a, b})});
    const auto& changes = f.coordinator->diffableDataSource()->lastChanges();
    // A changed version is an unequal identifier, so the row shows up as one deletion and one
    // insertion of the same key.
    ASSERT_EQ(changes.deletedItems.size(), 1u);
    EXPECT_TRUE(changes.deletedItems[0].matches("b"));
    EXPECT_EQ(changes.insertedItems.size(), 1u);
    EXPECT_EQ(f.table->cellForRow({0, 0}), cellA);
    // Row a was left alone: it keeps its cell, which has been configured just once, in the first
    // layout.
    EXPECT_EQ(cellA->configurations, 1);
    EXPECT_EQ(f.text({1, 0}), "b2");
    EXPECT_EQ(f.table->reloadCount(), 0);
}

TEST(TableViewCoordinator, ChangedSectionAsksForAllItsRowsAgain) {
    Fixture f;
    auto a = TextModel::create("a", "a");
    auto s = section("s", {a});
    f.coordinator->attach(f.table);
    f.coordinator->update(Sections{s});
    f.table->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<TextCell>(f.table->cellForRow({0, 0}));
    // Only the section is marked; its row keeps its version, yet it is configured again because
    // the whole section is replaced.
    s->markChanged();
    f.coordinator->update(Sections{s});
    EXPECT_EQ(f.coordinator->diffableDataSource()->lastChanges().insertedSections.size(), 1u);
    EXPECT_EQ(cell->configurations, 2);  // the same cell came back from the reuse pool
}

TEST(TableViewCoordinator, RegistersEachReuseIdentifierOnce) {
    Fixture f;
    f.coordinator->attach(f.table);
    f.coordinator->update(SiltraKit::TableCellViewModels{TextModel::create("a"), TextModel::create("b")});
    // This layout dequeues the first TextCell rows, so their identifier is registered by now.
    f.table->layoutIfNeeded();
    // Registering again would have replaced the registration; a hand-made one under the same identifier stays.
    f.table->register_(UITableView::cellClass<CellKitTests::PlainCell>(), "TextCell");
    // Three rows need at least one new cell, since only two TextCells were made before; that one
    // comes from the hand-made registration and is a PlainCell, which the typed dequeue refuses. A
    // second registration by the coordinator would have hidden this.
    f.coordinator->update(
        SiltraKit::TableCellViewModels{TextModel::create("c"), TextModel::create("d"), TextModel::create("e")});
    EXPECT_DEATH(f.table->layoutIfNeeded(), "Unable to dequeue cell type 'TextCell'");
}

TEST(TableViewCoordinator, SelectionReachesSelectableModelsOnly) {
    Fixture f;
    auto a = TextModel::create("a");
    f.coordinator->attach(f.table);
    f.coordinator->update(SiltraKit::TableCellViewModels{a, PlainModel::create()});
    f.table->layoutIfNeeded();
    EXPECT_TRUE(UIKit::UserActions::tapRow(f.table, {0, 0}));
    // Tapping the second row succeeds too, but its model is not selectable, so there is nothing to
    // notify.
    EXPECT_TRUE(UIKit::UserActions::tapRow(f.table, {1, 0}));
    EXPECT_EQ(a->selections, 1);
    // Row 1 has a swipeable model that offers no actions and row 0 a model that is not swipeable;
    // both lead to no configuration.
    EXPECT_EQ(f.coordinator->trailingSwipeActionsConfigurationForRowAt(*f.table, {1, 0}), nullptr);
    EXPECT_EQ(f.coordinator->leadingSwipeActionsConfigurationForRowAt(*f.table, {0, 0}), nullptr);
    EXPECT_EQ(f.coordinator->contextMenuConfigurationForRowAt(*f.table, {0, 0}, {}), nullptr);
}

TEST(TableViewCoordinator, ReattachingToAnotherTableStartsItAfresh) {
    Fixture f;
    f.coordinator->attach(f.table);
    f.coordinator->update(Sections{section("s", {TextModel::create("a", "a")})});
    f.table->layoutIfNeeded();
    auto other = UITableView::create({0, 0, 320, 600}, UITableView::Style::plain);
    // The diffable data source served the first table, so it is dropped, and the sections already
    // held reach the new table through one reload.
    f.coordinator->attach(other);
    EXPECT_EQ(f.coordinator->diffableDataSource(), nullptr);
    EXPECT_EQ(other->reloadCount(), 1);
    other->layoutIfNeeded();
    EXPECT_NE(other->cellForRow({0, 0}), nullptr);
}

TEST(TableViewCoordinator, ARowGivenANewModelWithAChangedVersionShowsTheNewModel) {
    Fixture f;
    f.coordinator->attach(f.table);
    f.coordinator->update(Sections{section("s", {TextModel::create("a", "a"), TextModel::create("b", "b")})});
    f.table->layoutIfNeeded();
    // A different object with the same key: the row counts as changed because of the mark, whereas
    // the new model for row a has an equal identifier.
    auto replacement = TextModel::create("b2", "b");
    replacement->markChanged();
    f.coordinator->update(Sections{section("s", {TextModel::create("a", "a"), replacement})});
    EXPECT_EQ(f.text({0, 0}), "a");
    EXPECT_EQ(f.text({1, 0}), "b2");
}

TEST(TableViewCoordinatorDeathTest, KeysGivenTwiceStopWhateverTheirVersions) {
    struct Case {
        const char* name;
        // A function rather than a ready vector, so that the sections are built inside the death
        // test's statement.
        std::function<Sections()> sections;
        const char* message;
    };
    auto changed = [](std::string text, std::string key) {
        auto model = TextModel::create(std::move(text), std::move(key));
        model->markChanged();
        return model;
    };
    // Versions make identifiers unequal, so a check for equal identifiers would miss the first,
    // third and fourth cases; uniqueness goes by the key. Row keys must be unique across sections,
    // not just within one, and the message names the later place first.
    std::vector<Case> cases{
        {"row, other version",
         [&] {
             return Sections{section("s", {TextModel::create("b", "b"), changed("b2", "b")})};
         },
         "Diffable identifiers are not unique: row key 'b' in section 0 is already in section 0\n"},
        {"row, same version",
         [&] {
             return Sections{section("s", {TextModel::create("b", "b"), TextModel::create("c", "b")})};
         },
         "Diffable identifiers are not unique: row key 'b' in section 0 is already in section 0\n"},
        {"row in another section",
         [&] {
             return Sections{section("s", {TextModel::create("b", "b")}), section("t", {changed("b2", "b")})};
         },
         "Diffable identifiers are not unique: row key 'b' in section 1 is already in section 0\n"},
        {"section, other version",
         [&] {
             auto second = section("s", {});
             second->markChanged();
             return Sections{section("s", {}), second};
         },
         "Diffable identifiers are not unique: section key 's' in section 1 is already in section 0\n"},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.coordinator->attach(f.table);
        EXPECT_DEATH(f.coordinator->update(c.sections()), c.message) << c.name;
    }
}

TEST(TableViewCoordinatorDeathTest, StopsOnDataTheTableDoesNotHold) {
    Fixture f;
    f.coordinator->update(SiltraKit::TableCellViewModels{TextModel::create("a", "a")});
    // The path is built as row 1, section 0, but the message prints the section first: (0, 1). The
    // data has one row, so row 1 is just past the end.
    EXPECT_DEATH(f.coordinator->viewModel(IndexPath{1, 0}), "Index path \\(0, 1\\) is outside the data");
    // The section exists but holds only the key "a", so the lookup by identifier has nothing to
    // return and stops.
    EXPECT_DEATH(f.coordinator->viewModel(0, SiltraKit::DiffableDataIdentifier("zz")),
                 "Mismatch between data store and table view state: cannot find requested id 'zz' in section 0");
}

TEST(TableViewCoordinator, FindsAChangedModelByKey) {
    Fixture f;
    auto a = TextModel::create("a", "a");
    f.coordinator->update(SiltraKit::TableCellViewModels{a});
    // This identifier is one version ahead of the model's and so unequal to it; the lookup must
    // compare keys to find the model.
    SiltraKit::DiffableDataIdentifier changed("a");
    changed.markChanged();
    EXPECT_EQ(f.coordinator->viewModel(0, changed), a);
}

}  // namespace
