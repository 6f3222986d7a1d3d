/*
 * Covers the path from a cell type to a shown cell: registration under a reuse identifier,
 * dequeuing, and configuration by the cell model. It then tests what diffing rests on, namely
 * identifiers made of a key and a version, and sections that can be wrapped as diffable only if
 * the section and its rows are identified. Wrong setups are meant to end the process, so they are
 * checked with death tests, whose statement runs in a child process and leaves the parent's table
 * as it was.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Resources/UINib.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/FailableMap.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableSectionViewModel.hpp"
#include "SiltraKit/Sources/Siltra/Reusable/Reusable.hpp"
#include "SiltraKit/Tests/CellKit/TestCellModels.hpp"

namespace CellKitTests {

// Has a create without arguments because the nib contents registered in the test build the cell
// themselves, with no style or identifier passed in.
struct NibCell : UIKit::UITableViewCell, SiltraKit::NibReusable {
    static std::shared_ptr<NibCell> create() { return finishCreating(new NibCell()); }
    NibCell() : UITableViewCell(CellStyle::default_, std::nullopt) {}
};
// Carries both reuse traits, and the storyboard one decides: registering it leaves the table
// without an entry, as the failed dequeue in the test shows.
struct StoryboardCell : UIKit::UITableViewCell, SiltraKit::NibReusable, SiltraKit::StoryboardReusable {
    static std::shared_ptr<StoryboardCell> create(CellStyle style, std::optional<std::string> identifier) {
        return finishCreating(new StoryboardCell(style, identifier));
    }
    using UITableViewCell::UITableViewCell;
};

}  // namespace CellKitTests

// This string comes back as the nib's name and as the reuse identifier, so the expectations below
// depend on it.
BASE_TYPE_NAME(CellKitTests::NibCell, "NibCell");
BASE_TYPE_NAME(CellKitTests::StoryboardCell, "StoryboardCell");

namespace {

using namespace CellKitTests;
using SiltraKit::DiffableDataIdentifier;
using SiltraKit::TableSectionViewModel;
using UIKit::UITableView;

std::shared_ptr<UITableView> table() {
    return UITableView::create({0, 0, 320, 400}, UITableView::Style::plain);
}

TEST(Reusable, RegistersByClassNibOrNothing) {
    auto view = table();
    SiltraKit::register_<PlainCell>(*view);
    EXPECT_NE(std::dynamic_pointer_cast<PlainCell>(view->dequeueReusableCell("PlainCell", {0, 0})), nullptr);

    auto nib = SiltraKit::nib<NibCell>();
    EXPECT_EQ(nib->name(), "NibCell");
    EXPECT_EQ(nib->bundle(), SiltraKit::bundle<NibCell>());
    SiltraKit::register_<NibCell>(*view);  // the nib is looked for only at the first dequeue
    EXPECT_DEATH(view->dequeueReusableCell("NibCell", {0, 0}),
                 "Could not load NIB in bundle: '.*' with name 'NibCell'");
    // The table keeps its earlier registration; supplying contents for the same name and bundle is
    // enough to make the next dequeue succeed.
    UIKit::UINib::registerContents(
        "NibCell", nib->bundle(), [] { return std::vector<std::shared_ptr<Foundation::NSObject>>{NibCell::create()}; });
    EXPECT_NE(SiltraKit::dequeue<NibCell>(*view, {0, 0}), nullptr);

    SiltraKit::register_<StoryboardCell>(*view);
    // Nothing was registered under this identifier, since such a cell is expected to come from its
    // storyboard.
    EXPECT_DEATH(view->dequeueReusableCell("StoryboardCell", {0, 0}), "unable to dequeue");
    EXPECT_EQ(SiltraKit::storyboard<StoryboardCell>()->name(), "StoryboardCell");
    // A storyboard object is made anew for each call, so the two pointers differ.
    EXPECT_NE(SiltraKit::storyboard<StoryboardCell>(), SiltraKit::storyboard<StoryboardCell>());
}

TEST(Reusable, DequeueOfAnotherClassStops) {
    auto view = table();
    // Puts a PlainCell behind the identifier of TextCell, so that the table does deliver a cell
    // but the typed dequeue finds the wrong class.
    view->register_(UITableView::cellClass<PlainCell>(), "TextCell");
    EXPECT_DEATH(SiltraKit::dequeue<TextCell>(*view, {0, 0}), "Unable to dequeue cell type 'TextCell'");
}

TEST(CellViewModel, UsesItsCellsIdentifierAndConfiguresOnlyConfigurableCells) {
    auto view = table();
    auto model = TextModel::create("hello");
    EXPECT_EQ(model->reuseIdentifier(), "TextCell");
    // No key was given, so the model has no identifier to diff by.
    EXPECT_FALSE(model->isDiffable());
    model->register_(*view);
    auto cell = std::dynamic_pointer_cast<TextCell>(model->dequeue(*view, {0, 0}));
    // The text is already there because dequeuing through the model also configures the cell.
    EXPECT_EQ(cell->textLabel()->text(), "hello");

    auto plain = PlainModel::create();
    plain->register_(*view);
    EXPECT_NE(std::dynamic_pointer_cast<PlainCell>(plain->dequeue(*view, {0, 0})), nullptr);
    EXPECT_EQ(plain->leadingSwipeableActions(), nullptr);
    EXPECT_EQ(plain->trailingSwipeableActions(), nullptr);
}

TEST(CellViewModelDeathTest, ModelThatIsNotTheCellsConfigurationStops) {
    auto view = table();
    auto model = WrongModel::create();
    model->register_(*view);
    // WrongModel names TextCell as its cell, but TextCell takes its configuration from a
    // TextModel, so the mismatch appears only at dequeue.
    EXPECT_DEATH(model->dequeue(*view, {0, 0}),
                 "Incorrect configuration: expected type 'TextModel', got type: 'WrongModel'");
}

TEST(DiffableDataIdentifier, ComparesKeyAndVersionButHashesTheKey) {
    DiffableDataIdentifier a("key"), b("key");
    EXPECT_EQ(a, b);
    b.markChanged();
    EXPECT_NE(a, b);
    // Leaving the version out of the hash still satisfies the rule that equal identifiers hash
    // alike, and it keeps a changed identifier under the same hash as its key.
    EXPECT_EQ(std::hash<DiffableDataIdentifier>{}(a), std::hash<DiffableDataIdentifier>{}(b));
    EXPECT_TRUE(b.matches("key"));
    // The key's type counts as well as its value: an int 1 does not match a long 1.
    EXPECT_FALSE(DiffableDataIdentifier(1).matches(1L));
    EXPECT_FALSE(a.matches(1));
    EXPECT_TRUE(DiffableDataIdentifier(7).matches(7));
}

TEST(TableSectionViewModel, WrapsOnlyWhenEverythingIsIdentified) {
    auto identified = TableSectionViewModel::create("s", "Title", {TextModel::create("a", "a")});
    EXPECT_TRUE(identified->identifier()->matches("s"));
    auto wrapper = SiltraKit::DiffableTableSectionViewModel::make(identified);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->diffableCells().size(), 1u);
    EXPECT_EQ(wrapper->base(), identified);
    // A section with a key and no rows still wraps, as no row lacks an identifier.
    EXPECT_NE(SiltraKit::DiffableTableSectionViewModel::make(TableSectionViewModel::create("e", std::nullopt, {})),
              nullptr);
    // Here the row has a key but the section has none, which is enough to refuse.
    EXPECT_EQ(SiltraKit::DiffableTableSectionViewModel::make(
                  TableSectionViewModel::create(std::nullopt, {TextModel::create("a", "a")})),
              nullptr);

    // Versions count the marks: two marks on the section equal two marks on a fresh identifier
    // with the same key.
    identified->markChanged();
    identified->markChanged();
    auto twice = DiffableDataIdentifier("s");
    twice.markChanged();
    twice.markChanged();
    EXPECT_EQ(identified->identifier(), twice);
}

TEST(FailableMap, StopsAtTheFirstMissingResult) {
    std::vector<int> visited;
    auto half = [&](int value) -> std::optional<int> {
        visited.push_back(value);
        if (value % 2) return std::nullopt;
        return value / 2;
    };
    EXPECT_EQ(SiltraKit::failableMap(std::vector{2, 4}, half), std::vector({1, 2}));
    EXPECT_EQ(SiltraKit::failableMap(std::vector{2, 3, 4}, half), std::nullopt);
    // The second call stops at 3, so its 4 is never visited; the first 2 and 4 come from the call
    // before.
    EXPECT_EQ(visited, std::vector({2, 4, 2, 3}));
    // Empty input gives an empty vector, not the nullopt that stands for a failed element.
    EXPECT_EQ(SiltraKit::failableMap(std::vector<int>{}, half), std::vector<int>{});
}

#ifndef NDEBUG
// Compiled only without NDEBUG, because these stops are debug checks.
TEST(TableSectionViewModelDeathTest, IdentifiedSectionWithAnUnidentifiedRowStops) {
    EXPECT_DEATH(TableSectionViewModel::create("s", std::nullopt, {TextModel::create("a")}),
                 "Section \\*and\\* cell models must all have identifiers to benefit from diffing");
    EXPECT_DEATH(TableSectionViewModel::create(std::nullopt, {})->markChanged(),
                 "Section VM is not identified; cannot markChanged\\(\\)");
}
#endif

}  // namespace
