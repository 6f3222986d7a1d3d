#include "Platform/UIKit/Lists/UICollectionView.hpp"

#include <gtest/gtest.h>

#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using UIKit::CGPoint;
using UIKit::IndexPath;
using UIKit::UICollectionView;

// Six items of the flow layout's 50 with 10 between them, one below the other: 350 of content.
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
    std::shared_ptr<UICollectionView> view =
        UICollectionView::create({0, 0, 320, 120}, UIKit::UICollectionViewFlowLayout::create());
    std::shared_ptr<Items> items = std::make_shared<Items>();
    Collection() {
        view->setDataSource(items);
        view->setDelegate(items);
        window->addSubview(view);
        window->layoutIfNeeded();
    }
};

TEST(UICollectionView, ScrollsToAnItemAtThePositionAskedKeptToTheContent) {
    Collection collection;
    auto& view = *collection.view;
    using enum UICollectionView::ScrollPosition;
    view.scrollToItem({3, 0}, top, false);  // 180 to 230
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 180}));
    view.scrollToItem({3, 0}, middle, false);
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 145}));
    view.scrollToItem({1, 0}, none, false);  // 60 to 110, above
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 60}));
    view.scrollToItem({5, 0}, top, false);
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 350 - 120}));
    view.scrollToItem({0, 0}, bottom, false);
    EXPECT_EQ(view.contentOffset(), (CGPoint{0, 0}));
}

TEST(UICollectionView, ATapOnAnItemBelowTheBoundsScrollsToItOnlyWhereScrollingIsOn) {
    Collection collection;
    collection.view->setScrollEnabled(false);
    EXPECT_FALSE(UIKit::UserActions::tapItem(collection.view, {4, 0}));
    collection.view->setScrollEnabled(true);
    EXPECT_TRUE(UIKit::UserActions::tapItem(collection.view, {4, 0}));  // 240 to 290
    EXPECT_EQ(collection.view->contentOffset(), (CGPoint{0, 170}));
    EXPECT_EQ(collection.items->selected, std::vector{IndexPath(4, 0)});
}

}  // namespace
