/*
 * Checks table and collection views that take the height of their content as their intrinsic
 * height, up to a maximum of 500 unless set otherwise, and turn scrolling on when they reach it.
 * Rows and tiles get their size from constraints inside small test cells, fed by models through
 * the coordinators. The list sits in a stack with no bottom pin, so a layout pass that measures
 * the cells changes the content size and with it the height the list asks for. The frames are
 * therefore read after layoutIfNeeded on the window.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicCollectionView.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/IntrinsicViews/IntrinsicTableView.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/CollectionView/CollectionCellViewModel.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/CollectionView/CollectionViewCoordinator.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableCellViewModel.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableViewCoordinator.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Configurable.hpp"

namespace IntrinsicViewsTests {

using UIKit::CGFloat;
using UIKit::NSLayoutConstraint;

// Pins a block to all four edges of a content view; the block's height constraint is returned.
inline std::shared_ptr<NSLayoutConstraint> fill(const std::shared_ptr<UIKit::UIView>& content, CGFloat height,
                                                std::optional<CGFloat> width = std::nullopt) {
    auto block = UIKit::UIView::create();
    block->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Has to come before the activation below: the anchors of block and content need a common
    // ancestor.
    content->addSubview(block);
    auto heightConstraint = block->heightAnchor().constraintEqualToConstant(height);
    NSLayoutConstraint::activate({block->topAnchor().constraintEqualTo(content->topAnchor()),
                                  block->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
                                  block->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
                                  block->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
                                  heightConstraint});
    // Rows leave the width to the table; tiles have to state their own.
    if (width) NSLayoutConstraint::activate({block->widthAnchor().constraintEqualToConstant(*width)});
    return heightConstraint;
}

// Cell and model name each other in their base classes, so one has to be declared ahead, and
// configure is defined after both.
class BlockModel;

// A row as high as its model says, from the constraints of a block filling its content view.
class BlockCell : public UIKit::UITableViewCell, public SiltraKit::Configurable<BlockModel> {
public:
    static std::shared_ptr<BlockCell> create(CellStyle style, std::optional<std::string> reuseIdentifier) {
        auto cell = finishCreating(new BlockCell(style, std::move(reuseIdentifier)));
        cell->height_ = fill(cell->contentView(), 0);
        return cell;
    }
    void configure(const std::shared_ptr<BlockModel>& with) override;

protected:
    using UITableViewCell::UITableViewCell;

private:
    // Kept so that configure changes this one constraint. A reused cell would otherwise collect a
    // second fixed height that conflicts with the first.
    std::shared_ptr<NSLayoutConstraint> height_;
};

class BlockModel : public SiltraKit::TableCellViewModel<BlockModel, BlockCell> {
public:
    static std::shared_ptr<BlockModel> create(CGFloat height) {
        return std::shared_ptr<BlockModel>(new BlockModel(height));
    }
    CGFloat height;

private:
    explicit BlockModel(CGFloat height) : height(height) {}
};

inline void BlockCell::configure(const std::shared_ptr<BlockModel>& with) {
    height_->setConstant(with->height);
}

// A tile 100 wide and 60 high from its content's constraints.
class TileCell : public UIKit::UICollectionViewCell {
public:
    static std::shared_ptr<TileCell> create(UIKit::CGRect frame) {
        auto cell = finishCreating(new TileCell(frame));
        fill(cell->contentView(), 60, 100);
        return cell;
    }

protected:
    using UICollectionViewCell::UICollectionViewCell;
};

// Carries no data, since the tiles are all the same size and TileCell takes no configuration.
class TileModel : public SiltraKit::CollectionCellViewModel<TileModel, TileCell> {
public:
    static std::shared_ptr<TileModel> create() { return std::shared_ptr<TileModel>(new TileModel()); }

private:
    TileModel() = default;
};

}  // namespace IntrinsicViewsTests

BASE_TYPE_NAME(IntrinsicViewsTests::BlockCell, "BlockCell");
BASE_TYPE_NAME(IntrinsicViewsTests::BlockModel, "BlockModel");
BASE_TYPE_NAME(IntrinsicViewsTests::TileCell, "TileCell");
BASE_TYPE_NAME(IntrinsicViewsTests::TileModel, "TileModel");

namespace {

using namespace SiltraKit;
using namespace IntrinsicViewsTests;
using UIKit::CGRect;
using UIKit::CGSize;

// A list in a vertical stack pinned to the top and sides of a window of the screen's size, as a sheet
// holds it: its height is the stack's only source of height.
struct Stacked {
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<UIKit::UIStackView> stack = UIKit::UIStackView::create();

    Stacked(CGSize screen, const std::shared_ptr<UIKit::UIView>& list)
        : window(UIKit::UIWindow::create({{0, 0}, screen})) {
        stack->setAxis(UIKit::NSLayoutConstraint::Axis::vertical);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        stack->addArrangedSubview(list);
        window->addSubview(stack);
        // There is no bottom constraint: one would let the window stretch the list instead of the
        // list setting the height.
        NSLayoutConstraint::activate({stack->topAnchor().constraintEqualTo(window->topAnchor()),
                                      stack->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
                                      stack->trailingAnchor().constraintEqualTo(window->trailingAnchor())});
        window->setHidden(false);
        window->layoutIfNeeded();
    }
};

struct Table {
    std::shared_ptr<IntrinsicTableView> table = IntrinsicTableView::create();
    std::shared_ptr<TableViewCoordinator> coordinator = TableViewCoordinator::create();
    Stacked stacked;

    Table(CGSize screen, const std::vector<CGFloat>& heights) : stacked(screen, table) {
        TableCellViewModels rows;
        for (auto height : heights) rows.push_back(BlockModel::create(height));
        // The empty table has already been laid out in the window by now, so the rows arrive in a
        // live list that has to grow from height 0; the pass below measures them.
        coordinator->attach(table);
        coordinator->update(rows);
        stacked.window->layoutIfNeeded();
    }
};

TEST(IntrinsicTableView, TakesItsSelfSizedRowsHeightUpToTheMaximumThenScrolls) {
    struct Case {
        std::vector<CGFloat> rows;
        CGFloat height;
        bool scrolls;
    };
    // 350 + 350 is 700 and is cut to 500. Ten rows of 50 are exactly 500 and already scroll, while
    // 499.5 does not: scrolling starts at the maximum, not above it.
    std::vector<Case> cases{{{}, 0, false},
                            {{100, 200}, 300, false},
                            {{350, 350}, 500, true},
                            {std::vector<CGFloat>(10, 50), 500, true},
                            {{499.5}, 499.5, false}};
    for (auto screen : {CGSize{375, 667}, CGSize{320, 568}})
        for (const auto& c : cases) {
            Table t(screen, c.rows);
            auto label = std::to_string(screen.width) + " " + std::to_string(c.rows.size());
            EXPECT_EQ(t.table->frame(), CGRect(0, 0, screen.width, c.height)) << label;
            EXPECT_EQ(t.table->isScrollEnabled(), c.scrolls) << label;
            // Rows and content size keep their full heights even when the frame is cut: two rows
            // of 350 still end at 700.
            CGFloat y = 0;
            for (std::size_t row = 0; row < c.rows.size(); ++row) {
                EXPECT_EQ(t.table->rectForRow({row, 0}), CGRect(0, y, screen.width, c.rows[row])) << label;
                y += c.rows[row];
            }
            EXPECT_EQ(t.table->contentSize().height, y) << label;
        }
}

TEST(IntrinsicTableView, ALowerMaximumShowsOnceTheIntrinsicSizeIsAskedAgain) {
    Table t({375, 667}, {100, 200});
    t.stacked.window->layoutIfNeeded();  // the first pass after a reload leaves a round for the next
    // The new limit alone changes nothing: the frame stays 300 until the intrinsic size is
    // invalidated, and then becomes min(300, 200) = 200.
    t.table->setMaxHeight(200);
    t.stacked.window->layoutIfNeeded();
    EXPECT_EQ(t.table->frame().height(), 300);
    EXPECT_FALSE(t.table->isScrollEnabled());
    t.table->invalidateIntrinsicContentSize();
    t.stacked.window->layoutIfNeeded();
    EXPECT_EQ(t.table->frame(), CGRect(0, 0, 375, 200));
    EXPECT_TRUE(t.table->isScrollEnabled());
    // New rows change the content size, which asks again.
    t.table->setMaxHeight(500);
    // 120 is below the restored limit, so scrolling goes off again without an explicit
    // invalidation.
    t.coordinator->update(TableCellViewModels{BlockModel::create(120)});
    t.stacked.window->layoutIfNeeded();
    EXPECT_EQ(t.table->frame().height(), 120);
    EXPECT_FALSE(t.table->isScrollEnabled());
}

TEST(IntrinsicCollectionView, TakesItsSelfSizedItemsHeightUpToTheMaximum) {
    // Three tiles and two gaps fill the 320 width exactly: 300 + 20. 7 items make 3 lines, 180 +
    // 20 = 200; 21 make 7 lines, 420 + 60 = 480; 22 need an eighth, which would be 550 and is cut
    // to 500.
    struct Case {
        std::size_t items;
        CGFloat height;
        bool scrolls;
    };
    // Tiles are 100 by 60, 10 apart: three to a line.
    for (auto c :
         {Case{0, 0, false}, Case{3, 60, false}, Case{7, 200, false}, Case{21, 480, false}, Case{22, 500, true}}) {
        auto layout = UIKit::UICollectionViewFlowLayout::create();
        // A non-zero estimate turns on self-sizing in a flow layout. Its 50 differs from the real
        // 60, so heights that match show the constraints were used.
        layout->estimatedItemSize = {100, 50};
        auto collection = IntrinsicCollectionView::create(CGRect::zero(), layout);
        auto coordinator = CollectionViewCoordinator::create();
        CollectionCellViewModels items;
        for (std::size_t i = 0; i < c.items; ++i) items.push_back(TileModel::create());
        // The order is the opposite of Table's: the items are set before the collection is
        // attached and placed in a window, so there is no earlier empty layout.
        coordinator->update(items);
        coordinator->attach(collection);
        Stacked stacked({320, 568}, collection);
        EXPECT_EQ(collection->frame(), CGRect(0, 0, 320, c.height)) << c.items;
        EXPECT_EQ(collection->isScrollEnabled(), c.scrolls) << c.items;
        // at(1) needs a second tile; it starts at 110, after one tile and one gap.
        if (c.items > 1) {
            EXPECT_EQ(collection->visibleCells().at(1)->frame(), CGRect(110, 0, 100, 60));
        }
    }
}

}  // namespace
