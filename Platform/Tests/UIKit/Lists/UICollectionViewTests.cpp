/*
 * Drives a collection view with a flow layout in a shown window and compares frames, offsets and
 * counts with worked-out numbers. One fixture has items of a fixed size for scrolling and tapping;
 * the other takes sizes per section, so cells can also size themselves through constraints. Layout
 * settings go in before the window's layout pass, and the results are read after it. The data
 * sources double as delegates and record what the view asks or reports.
 */
#include "Platform/UIKit/Lists/UICollectionView.hpp"

#include <gtest/gtest.h>

#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using UIKit::CGPoint;
using UIKit::CGRect;
using UIKit::CGSize;
using UIKit::IndexPath;
using UIKit::UICollectionView;
using UIKit::UICollectionViewFlowLayout;

// Six items of the flow layout's 50 high with 10 between them, too wide to share a line: 350 of content.
struct Items : UIKit::UICollectionViewDataSource, UIKit::UICollectionViewDelegate {
    std::size_t numberOfItemsInSection(UICollectionView&, std::size_t) override { return 6; }
    std::shared_ptr<UIKit::UICollectionViewCell> cellForItemAt(UICollectionView&, const IndexPath&) override {
        return UIKit::UICollectionViewCell::create();
    }
    void didSelectItemAt(UICollectionView&, const IndexPath& at) override { selected.push_back(at); }
    std::vector<IndexPath> selected;
};

// The collection, 120 high, on a screen.
struct Collection {
    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<UIKit::UICollectionViewFlowLayout> layout = UIKit::UICollectionViewFlowLayout::create();
    // Members are built in declaration order, so the layout must stand above the view that takes
    // it.
    std::shared_ptr<UICollectionView> view = UICollectionView::create({0, 0, 320, 120}, layout);
    std::shared_ptr<Items> items = std::make_shared<Items>();
    Collection() {
        layout->itemSize = {300, 50};
        view->setDataSource(items);
        view->setDelegate(items);
        window->addSubview(view);
        // The pass places the items, so the tests start from known positions: item n begins at 60
        // * n.
        window->layoutIfNeeded();
    }
};

TEST(UICollectionView, ScrollsToAnItemAtThePositionAskedKeptToTheContent) {
    Collection collection;
    auto& view = *collection.view;
    using enum UICollectionView::ScrollPosition;
    view.scrollToItem({3, 0}, top, false);  // 180 to 230
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 180}));
    // The item's middle, 205, goes to the middle of the 120 shown: 205 - 60 = 145.
    view.scrollToItem({3, 0}, middle, false);
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 145}));
    // From 145 the item starts above the bounds, so the least scroll that shows it whole stops at
    // its top.
    view.scrollToItem({1, 0}, none, false);  // 60 to 110, above
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 60}));
    view.scrollToItem({5, 0}, top, false);
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 350 - 120}));
    // Its bottom at 50 would ask for 50 - 120 = -70, which is held at 0.
    view.scrollToItem({0, 0}, bottom, false);
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 0}));
}

TEST(UICollectionView, ATapOnAnItemBelowTheBoundsScrollsToItOnlyWhereScrollingIsOn) {
    Collection collection;
    collection.view->setScrollEnabled(false);
    // The bounds show 0 to 120, so the item can't be reached without a scroll, and the tap reports
    // failure.
    EXPECT_FALSE(UIKit::UserActions::tapItem(collection.view, {4, 0}));
    collection.view->setScrollEnabled(true);
    EXPECT_TRUE(UIKit::UserActions::tapItem(collection.view, {4, 0}));  // 240 to 290
    // The tap scrolls just far enough to bring the item's bottom in: 290 - 120 = 170. The refused
    // tap selected nothing, so one entry is recorded.
    EXPECT_EQ(collection.view->contentOffset(), (CGPoint{0, 170}));
    EXPECT_EQ(collection.items->selected, std::vector{IndexPath(4, 0)});
}

// Items of the sizes given per section, each sized by the constraints of a block filling its cell.
struct SizedItems : UIKit::UICollectionViewDataSource, UIKit::UICollectionViewDelegate {
    explicit SizedItems(std::vector<std::vector<CGSize>> sections) : sections(std::move(sections)) {}
    std::size_t numberOfSections(UICollectionView&) override { return sections.size(); }
    std::size_t numberOfItemsInSection(UICollectionView&, std::size_t section) override {
        return sections[section].size();
    }
    std::shared_ptr<UIKit::UICollectionViewCell> cellForItemAt(UICollectionView&, const IndexPath& at) override {
        ++asked;
        auto cell = UIKit::UICollectionViewCell::create();
        auto block = UIKit::UIView::create();
        // Otherwise the block's frame would become constraints of its own and clash with those
        // below.
        block->setTranslatesAutoresizingMaskIntoConstraints(false);
        auto content = cell->contentView();
        content->addSubview(block);
        auto size = sections[at.section][at.item()];
        // The edges tie the content view to the block and the two constants fix the block, so the
        // cell fits at exactly the size listed.
        UIKit::NSLayoutConstraint::activate({block->topAnchor().constraintEqualTo(content->topAnchor()),
                                             block->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
                                             block->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
                                             block->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
                                             block->widthAnchor().constraintEqualToConstant(size.width),
                                             block->heightAnchor().constraintEqualToConstant(size.height)});
        return cell;
    }
    void willDisplay(UICollectionView&, UIKit::UICollectionViewCell&, const IndexPath&) override { ++displayed; }
    std::vector<std::vector<CGSize>> sections;
    int asked = 0;
    int displayed = 0;
};

// A collection of 200 by 150 on a screen, its flow layout 10 apart both ways.
struct Flow {
    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<UICollectionViewFlowLayout> layout = UICollectionViewFlowLayout::create();
    std::shared_ptr<UICollectionView> view = UICollectionView::create({0, 0, 200, 150}, layout);
    std::shared_ptr<SizedItems> items;
    explicit Flow(std::vector<std::vector<CGSize>> sections)
        : items(std::make_shared<SizedItems>(std::move(sections))) {
        view->setDataSource(items);
        view->setDelegate(items);
        // No layout pass here: the tests still have to set the layout's properties before the
        // first one.
        window->addSubview(view);
    }
    // Gives only the cells shown, in the order the view lists them, so a case's content must fit
    // the bounds for its frames to be complete.
    std::vector<CGRect> frames() const {
        std::vector<CGRect> frames;
        for (const auto& cell : view->visibleCells()) frames.push_back(cell->frame());
        return frames;
    }
};

TEST(UICollectionView, PlacesItemsInFlowLayoutLines) {
    using enum UICollectionViewFlowLayout::ScrollDirection;
    struct Case {
        const char* name;
        std::vector<std::vector<CGSize>> sections;
        std::vector<CGRect> frames;
        CGSize contentSize;
        UIKit::UIEdgeInsets inset{};
        UICollectionViewFlowLayout::ScrollDirection direction = vertical;
        bool itemSize = false;  // all items at the first one's size, not self-sized
    };
    // Three items of 50 fit in 200; the full line spreads them 25 apart, the last keeps 10.
    std::vector<CGSize> fiveOf50(5, {50, 40});
    std::vector<CGRect> spread{{0, 0, 50, 40}, {75, 0, 50, 40}, {150, 0, 50, 40}, {0, 50, 50, 40}, {60, 50, 50, 40}};
    // With insets of 5, 20, 15 and 30 a line has 200 - 50 = 150: two items of 60 fit and spread 30
    // apart, and the third starts a line at 5 + 20 + 10 = 35. That section ends at 55 + 15 = 70,
    // so the next one's items begin at 75. In the horizontal case a column has 150 - 30 = 120: 60
    // and 40 spread 20 apart, and the 30 wide item is centred in the 50 wide column at 5 + 10 =
    // 15. The next column starts at 5 + 50 + 10 = 65.
    for (const auto& c : {
             Case{"a full line spread, the last left-aligned", {fiveOf50}, spread, {200, 90}, {}, vertical, true},
             Case{"the same self-sized", {fiveOf50}, spread, {200, 90}},
             Case{"an item alone on a line that is not the last",
                  {{{150, 30}, {100, 30}, {40, 30}}},
                  {{0, 0, 150, 30}, {0, 40, 100, 30}, {110, 40, 40, 30}},
                  {200, 70}},
             Case{"items centred on a line as high as the highest",
                  {{{60, 20}, {60, 40}, {60, 30}, {60, 10}}},
                  {{0, 10, 60, 20}, {70, 0, 60, 40}, {140, 5, 60, 30}, {0, 50, 60, 10}},
                  {200, 60}},
             Case{"two sections inside their insets",
                  {{{60, 20}, {60, 20}, {60, 20}}, {{60, 20}, {60, 20}}},
                  {{20, 5, 60, 20}, {110, 5, 60, 20}, {20, 35, 60, 20}, {20, 75, 60, 20}, {90, 75, 60, 20}},
                  {200, 110},
                  {5, 20, 15, 30}},
             Case{"an item wider than the line at its own size",
                  {{{250, 30}, {50, 30}, {50, 30}}},
                  {{0, 0, 250, 30}, {0, 40, 50, 30}, {60, 40, 50, 30}},
                  {200, 70}},
             Case{"columns top to bottom, then to the right",
                  {{{30, 60}, {50, 40}, {40, 60}, {30, 50}}},
                  {{15, 10, 30, 60}, {5, 90, 50, 40}, {65, 10, 40, 60}, {70, 80, 30, 50}},
                  {120, 150},
                  {10, 5, 20, 15},
                  horizontal},
             Case{"no sections", {}, {}, {200, 0}},
         }) {
        Flow flow(c.sections);
        flow.layout->sectionInset = c.inset;
        flow.layout->scrollDirection = c.direction;
        // The estimate of 10 by 10 matches no item, so the right frames have to come from the
        // cells' constraints. The case without sections goes that way too, as it has no first item
        // to read.
        if (c.itemSize)
            flow.layout->itemSize = c.sections.front().front();
        else
            flow.layout->estimatedItemSize = {10, 10};
        flow.window->layoutIfNeeded();
        EXPECT_EQ(flow.frames(), c.frames) << c.name;
        EXPECT_EQ(flow.view->contentSize(), c.contentSize) << c.name;
    }
}

TEST(UICollectionView, PlacesTheSameCellsAgainWhenItsWidthChanges) {
    Flow flow({std::vector<CGSize>(5, {50, 40})});
    flow.layout->itemSize = {50, 40};
    flow.window->layoutIfNeeded();
    auto first = flow.view->cellForItem({0, 0});
    // At 320 the five items need 5 * 50 + 4 * 10 = 290 and share one line, which as the last one
    // keeps the gap of 10.
    flow.view->setFrame({0, 0, 320, 150});
    flow.window->layoutIfNeeded();
    EXPECT_EQ(
        flow.frames(),
        (std::vector<CGRect>{{0, 0, 50, 40}, {60, 0, 50, 40}, {120, 0, 50, 40}, {180, 0, 50, 40}, {240, 0, 50, 40}}));
    EXPECT_EQ(flow.view->contentSize(), (CGSize{320, 40}));
    EXPECT_EQ(flow.view->cellForItem({0, 0}), first);
    // Still five after the second pass: the cells were moved, not asked for or announced again.
    EXPECT_EQ(flow.items->asked, 5);
    EXPECT_EQ(flow.items->displayed, 5);
}

}  // namespace
