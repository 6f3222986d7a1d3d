/*
 * Follows one collection view coordinator from holding data unattached, through attaching, layout
 * and selection, to being emptied. The steps build on each other: reload counts accumulate, and
 * the taps need the cells that the forced layout has created. The tile model counts its selections
 * and deselections, which shows what the coordinator passes on to it.
 */
#include "SiltraKit/Sources/Siltra/CellKit/CollectionView/CollectionViewCoordinator.hpp"

#include <gtest/gtest.h>

#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicCollectionView.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Selectable.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Tests/CellKit/TestCellModels.hpp"
#include "testing/ScreenWindow.hpp"

namespace CellKitTests {

class TileCell : public UIKit::UICollectionViewCell {
public:
    static std::shared_ptr<TileCell> create(UIKit::CGRect frame) { return finishCreating(new TileCell(frame)); }

protected:
    using UICollectionViewCell::UICollectionViewCell;
};

// Both counters start at zero and grow by one per callback, so a repeated or missing call would
// show.
class TileModel : public SiltraKit::CollectionCellViewModel<TileModel, TileCell>, public SiltraKit::Selectable {
public:
    static std::shared_ptr<TileModel> create() { return std::shared_ptr<TileModel>(new TileModel()); }
    void selected() override { ++selections; }
    void deselected() override { ++deselections; }
    int selections = 0, deselections = 0;

private:
    TileModel() = default;
};

}  // namespace CellKitTests

BASE_TYPE_NAME(CellKitTests::TileCell, "TileCell");
BASE_TYPE_NAME(CellKitTests::TileModel, "TileModel");

namespace {

using CellKitTests::TileModel;
using SiltraKit::CollectionViewCoordinator;

TEST(CollectionViewCoordinator, AttachingReloadsAndShowsEarlierSections) {
    auto layout = UIKit::UICollectionViewFlowLayout::create();
    auto collection = SiltraKit::IntrinsicCollectionView::create({0, 0, 320, 400}, layout);
    auto window = Testing::showInWindow(collection);
    auto coordinator = CollectionViewCoordinator::create();
    auto a = TileModel::create(), b = TileModel::create();
    // Without a view the coordinator just keeps the items, so nothing reloads until it is
    // attached.
    coordinator->update(SiltraKit::CollectionCellViewModels{a, b});
    EXPECT_EQ(collection->reloadCount(), 0);
    coordinator->attach(collection);
    EXPECT_EQ(collection->reloadCount(), 1);
    collection->layoutIfNeeded();
    // An index path is written item first, then section: this is the second item of section 0.
    EXPECT_NE(std::dynamic_pointer_cast<CellKitTests::TileCell>(collection->cellForItem({1, 0})), nullptr);
    EXPECT_EQ(collection->contentSize().height, 50);  // both items of 50 on one line
    EXPECT_EQ(collection->intrinsicContentSize().height, 50);
    EXPECT_EQ(collection->backgroundColor(), SiltraKit::SiltraAsset::Color::Background::base().color());

    EXPECT_TRUE(UIKit::UserActions::tapItem(collection, {0, 0}));
    // Selecting the second item deselects the first, which is why a ends with one selection and
    // one deselection.
    EXPECT_TRUE(UIKit::UserActions::tapItem(collection, {1, 0}));
    EXPECT_EQ(a->selections, 1);
    EXPECT_EQ(a->deselections, 1);
    EXPECT_EQ(b->selections, 1);
    EXPECT_EQ(coordinator->contextMenuConfigurationForItemAt(*collection, {0, 0}, {}), nullptr);

    // The explicit vector type selects the overload that takes sections; the result is no sections
    // at all, so even path (0, 0) is out of range afterwards.
    coordinator->update(std::vector<SiltraKit::CollectionSectionModel>{});
    EXPECT_EQ(collection->reloadCount(), 2);
    EXPECT_EQ(coordinator->numberOfSections(*collection), 0u);
    EXPECT_DEATH(coordinator->viewModel({0, 0}), "Index path \\(0, 0\\) is outside the data");
}

}  // namespace
