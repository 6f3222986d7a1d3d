/*
 * Checks how a scroll view gets its content size, keeps its offset and limits it. Most of the
 * tests build a window with a column of blocks, change a constraint or the offset, run a layout
 * pass and read frames back. Sizes follow from constraints only after such a pass, so a test that
 * changes a height lays out again before it checks. The tests of clamping and of scrolling to a
 * rectangle use a bare scroll view with a content size set by hand, as they need arithmetic and no
 * layout.
 */
#include "Platform/UIKit/Views/UIScrollView.hpp"

#include <gtest/gtest.h>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

namespace {

using UIKit::CGPoint;
using UIKit::CGRect;
using UIKit::CGSize;
using UIKit::NSLayoutConstraint;
using UIKit::UIEdgeInsets;
using UIKit::UIScrollView;
using UIKit::UIView;

// With the autoresizing translation off, the view's frame yields no constraints that could
// conflict with those a test activates.
std::shared_ptr<UIView> constrained() {
    auto view = UIView::create();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

// A scroll view filling a shown window of the screen's size, with a column of blocks of the given heights
// chained from its top to its bottom, each as wide as the scroll view.
struct Column {
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<UIScrollView> scroll = UIScrollView::create();
    std::vector<std::shared_ptr<UIView>> blocks;
    // Kept in the order of blocks, so that a test can change the height of one block and lay out
    // again.
    std::vector<std::shared_ptr<NSLayoutConstraint>> heights;

    Column(CGSize screen, const std::vector<UIKit::CGFloat>& blockHeights)
        : window(UIKit::UIWindow::create({{0, 0}, screen})) {
        scroll->setTranslatesAutoresizingMaskIntoConstraints(false);
        window->addSubview(scroll);
        std::vector<std::shared_ptr<NSLayoutConstraint>> constraints{
            scroll->topAnchor().constraintEqualTo(window->topAnchor()),
            scroll->bottomAnchor().constraintEqualTo(window->bottomAnchor()),
            scroll->leadingAnchor().constraintEqualTo(window->leadingAnchor()),
            scroll->trailingAnchor().constraintEqualTo(window->trailingAnchor())};
        // The anchor the next block hangs from: first the scroll view's top, then the bottom of
        // the block before. For views inside it the scroll view's edges mean its content's edges,
        // so the chain adds the heights up.
        auto above = scroll->topAnchor();
        for (auto height : blockHeights) {
            auto block = constrained();
            scroll->addSubview(block);
            heights.push_back(block->heightAnchor().constraintEqualToConstant(height));
            // Leading and trailing tie the block to the content's sides, while the width anchor
            // stands for the scroll view's frame. Without the width constraint nothing would say
            // how wide the content is.
            constraints.insert(constraints.end(),
                               {block->topAnchor().constraintEqualTo(above),
                                block->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
                                block->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
                                block->widthAnchor().constraintEqualTo(scroll->widthAnchor()), heights.back()});
            above = block->bottomAnchor();
            blocks.push_back(block);
        }
        // With no blocks, above is still the scroll view's own top, and this would tie its bottom
        // to its top. Leaving it out keeps the content size free to be set by hand.
        if (!blocks.empty()) constraints.push_back(scroll->bottomAnchor().constraintEqualTo(above));
        // Activated after the loop, when every block is in the scroll view and the scroll view in
        // the window: the two ends of a constraint need a common ancestor.
        NSLayoutConstraint::activate(constraints);
        window->setHidden(false);
        window->layoutIfNeeded();
    }
};

TEST(UIScrollView, ContentSizeIsWhatTheConstraintsToItsEdgesMakeTheContent) {
    struct Case {
        CGSize screen;
        std::vector<UIKit::CGFloat> heights;
        CGSize content;
    };
    // The content is the sum of the heights, whether shorter than the screen or longer: 300 + 400
    // + 200 = 900 on a screen of 667, but 500 stays 500 and is not stretched to fill it.
    for (const auto& c : std::vector<Case>{{{375, 667}, {500}, {375, 500}},
                                           {{375, 667}, {300, 400, 200}, {375, 900}},
                                           {{320, 568}, {100, 100}, {320, 200}},
                                           {{320, 568}, {1200}, {320, 1200}}}) {
        Column column(c.screen, c.heights);
        EXPECT_EQ(column.scroll->contentSize(), c.content) << c.screen.width << " " << c.heights.size();
        // The frame stays the window's: the content does not size the scroll view.
        EXPECT_EQ(column.scroll->frame(), CGRect({0, 0}, c.screen));
        EXPECT_EQ(column.blocks.back()->frame().maxY(), c.content.height);
    }
}

TEST(UIScrollView, ContentFollowsChangesAndHandSetSizesStayWithoutConstraints) {
    Column column({375, 667}, {300});
    // The constant changes on a constraint that is already active, and the layout pass carries it
    // into the content size.
    column.heights[0]->setConstant(800);
    column.window->layoutIfNeeded();
    EXPECT_EQ(column.scroll->contentSize(), (CGSize{375, 800}));

    // Nothing inside is tied to this scroll view's edges, so the pass has no size to derive and
    // leaves the one set by hand.
    Column empty({375, 667}, {});
    empty.scroll->setContentSize({10, 20});
    empty.window->layoutIfNeeded();
    EXPECT_EQ(empty.scroll->contentSize(), (CGSize{10, 20}));
}

TEST(UIScrollView, ViewsOutsideSeeTheFrameAndInsideTheContent) {
    Column column({375, 667}, {1000});
    auto below = constrained();
    column.window->addSubview(below);
    // The scroll view's bottom for a view outside it is its frame's bottom, 667, not its content's.
    NSLayoutConstraint::activate({below->topAnchor().constraintEqualTo(column.scroll->bottomAnchor(), -50),
                                  below->leadingAnchor().constraintEqualTo(column.window->leadingAnchor()),
                                  below->widthAnchor().constraintEqualToConstant(10),
                                  below->heightAnchor().constraintEqualToConstant(10)});
    column.window->layoutIfNeeded();
    // The top is 667 - 50 = 617. Had the content's bottom counted, it would be 950.
    EXPECT_EQ(below->frame(), CGRect(0, 617, 10, 10));
    EXPECT_EQ(column.scroll->contentSize(), (CGSize{375, 1000}));
}

TEST(UIScrollView, TheContentOffsetIsTheBoundsOriginAndALayoutPassKeepsIt) {
    Column column({375, 667}, {500, 500, 500});
    // Even when asked to animate, the bounds hold the new origin as soon as the call returns.
    column.scroll->setContentOffset({0, 400}, true);
    EXPECT_EQ(column.scroll->bounds(), CGRect(0, 400, 375, 667));
    column.scroll->setBounds({10, 20, 375, 667});
    EXPECT_EQ(column.scroll->contentOffset(), (CGPoint{10, 20}));

    column.scroll->setContentOffset({0, 400});
    // The first block shrinks from 500 to 450, so the second moves up to 450. Its frame does not
    // subtract the offset of 400, which the pass leaves alone.
    column.heights[0]->setConstant(450);
    column.window->layoutIfNeeded();
    EXPECT_EQ(column.scroll->contentOffset(), (CGPoint{0, 400}));
    EXPECT_EQ(column.blocks[1]->frame(), CGRect(0, 450, 375, 500)) << "the content keeps its own coordinates";
}

TEST(UIScrollView, TouchesAndConversionsFollowTheOffset) {
    Column column({375, 667}, {500, 500, 500});
    column.scroll->setContentOffset({0, 400});
    // At 150 on the screen lies 550 of the content: the second block, 50 below its top.
    EXPECT_EQ(column.window->hitTest({10, 150}), column.blocks[1]);
    EXPECT_EQ(column.window->hitTest({10, 50}), column.blocks[0]);
    // The point is given in the block's coordinates and comes out in the window's: 500 + 50 - 400
    // = 150. The third block starts at 1000, so its origin comes out at 600.
    EXPECT_EQ(column.window->convert(CGPoint{10, 50}, column.blocks[1]), (CGPoint{10, 150}));
    EXPECT_EQ(column.window->convert(CGRect(0, 0, 10, 10), column.blocks[2]), CGRect(0, 600, 10, 10));
}

// On each axis the offset runs from minus the leading inset to content plus trailing inset minus
// bounds. With insets of 50 and 30 that is -50 to 1000 + 30 - 200 = 830. Where the content is too
// small the upper end falls below the lower, and the lower wins: 150 - 200 = -50 gives way to 0,
// or to -20 with a top inset of 20. Sideways, 300 + 10 - 100 = 210.
TEST(UIScrollView, OffsetsAreKeptToTheContentAndItsInsets) {
    struct Case {
        CGSize content;
        UIEdgeInsets inset;
        CGPoint asked, kept;
    };
    // A scroll view of 100 by 200.
    for (const auto& c : std::vector<Case>{
             {{100, 1000}, {}, {0, 300}, {0, 300}},
             {{100, 1000}, {}, {0, 900}, {0, 800}},
             {{100, 1000}, {}, {-5, -40}, {0, 0}},
             {{100, 1000}, {50, 0, 30, 0}, {0, -80}, {0, -50}},
             {{100, 1000}, {50, 0, 30, 0}, {0, 900}, {0, 830}},
             {{100, 150}, {}, {0, 40}, {0, 0}},  // smaller than the bounds: it stays at the top
             {{100, 150}, {20, 0, 0, 0}, {0, 40}, {0, -20}},
             {{300, 150}, {0, 10, 0, 10}, {250, 0}, {210, 0}},
         }) {
        auto scroll = UIScrollView::create({0, 0, 100, 200});
        scroll->setContentSize(c.content);
        scroll->setContentInset(c.inset);
        auto kept = scroll->clampedContentOffset(c.asked);
        EXPECT_EQ(kept, c.kept) << c.content.height << " " << c.inset.top << " " << c.asked.y;
    }
}

// The partly shown rectangle runs from 150 to 310 while 100 to 300 is in view, so the offset grows
// by the missing 10. The one from 980 to 1080 would need an offset of 880, but the content ends
// the scrolling at 1000 - 200 = 800.
TEST(UIScrollView, ARectScrolledToVisibleMovesTheLeastThatShowsIt) {
    struct Case {
        CGPoint from;
        CGRect rect;
        CGPoint to;
    };
    // A scroll view of 100 by 200 over content 1000 high.
    for (const auto& c : std::vector<Case>{
             {{0, 0}, {0, 50, 100, 100}, {0, 0}},       // shown already
             {{0, 0}, {0, 250, 100, 50}, {0, 100}},     // below: its bottom at the bounds' bottom
             {{0, 500}, {0, 400, 100, 50}, {0, 400}},   // above: its top at the bounds' top
             {{0, 0}, {0, 300, 100, 400}, {0, 300}},    // taller than the bounds: its top shows
             {{0, 0}, {0, 980, 100, 100}, {0, 800}},    // past the content: kept to it
             {{0, 100}, {0, 150, 100, 160}, {0, 110}},  // partly shown
         }) {
        auto scroll = UIScrollView::create({0, 0, 100, 200});
        scroll->setContentSize({100, 1000});
        scroll->setContentOffset(c.from);
        scroll->scrollRectToVisible(c.rect, false);
        EXPECT_EQ(scroll->contentOffset(), c.to) << c.rect.origin.y;
    }
}

// A user's scroll reports whether it was possible. Too far a swipe still succeeds and stops at the
// end of the content, at 1500 - 667 = 833, whereas a refused one returns false and leaves the
// offset as it was.
TEST(UIScrollView, AUserSwipesOnlyWhereScrollingIsOnAndNoFurtherThanTheContent) {
    Column column({375, 667}, {500, 500, 500});
    namespace UserActions = UIKit::UserActions;
    EXPECT_TRUE(UserActions::scroll(column.scroll, {0, 300}));
    EXPECT_EQ(column.scroll->contentOffset(), (CGPoint{0, 300}));
    EXPECT_TRUE(UserActions::scroll(column.scroll, {0, 5000}));
    EXPECT_EQ(column.scroll->contentOffset(), (CGPoint{0, 1500 - 667}));

    column.scroll->setScrollEnabled(false);
    EXPECT_FALSE(UserActions::scroll(column.scroll, {0, 0}));
    EXPECT_EQ(column.scroll->contentOffset(), (CGPoint{0, 1500 - 667}));
    column.scroll->setContentOffset({0, 0});  // code still scrolls it
    EXPECT_EQ(column.scroll->contentOffset(), (CGPoint{0, 0}));

    // Scrolling is turned on again first, so that being hidden is the one reason left for the
    // refusal.
    column.scroll->setScrollEnabled(true);
    column.scroll->setHidden(true);
    EXPECT_FALSE(UserActions::scroll(column.scroll, {0, 300}));
    EXPECT_EQ(column.scroll->contentOffset(), (CGPoint{0, 0}));
}

}  // namespace
