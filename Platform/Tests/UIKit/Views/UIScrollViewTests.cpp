#include "Platform/UIKit/Views/UIScrollView.hpp"

#include <gtest/gtest.h>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"

namespace {

using UIKit::CGRect;
using UIKit::CGSize;
using UIKit::NSLayoutConstraint;
using UIKit::UIScrollView;
using UIKit::UIView;

std::shared_ptr<UIView> constrained() {
    auto view = UIView::create();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

// A scroll view filling a window of the screen's size, with a column of blocks of the given heights
// chained from its top to its bottom, each as wide as the scroll view.
struct Column {
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<UIScrollView> scroll = UIScrollView::create();
    std::vector<std::shared_ptr<UIView>> blocks;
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
        auto above = scroll->topAnchor();
        for (auto height : blockHeights) {
            auto block = constrained();
            scroll->addSubview(block);
            heights.push_back(block->heightAnchor().constraintEqualToConstant(height));
            constraints.insert(constraints.end(),
                               {block->topAnchor().constraintEqualTo(above),
                                block->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
                                block->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
                                block->widthAnchor().constraintEqualTo(scroll->widthAnchor()), heights.back()});
            above = block->bottomAnchor();
            blocks.push_back(block);
        }
        if (!blocks.empty()) constraints.push_back(scroll->bottomAnchor().constraintEqualTo(above));
        NSLayoutConstraint::activate(constraints);
        window->layoutIfNeeded();
    }
};

TEST(UIScrollView, ContentSizeIsWhatTheConstraintsToItsEdgesMakeTheContent) {
    struct Case {
        CGSize screen;
        std::vector<UIKit::CGFloat> heights;
        CGSize content;
    };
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
    column.heights[0]->setConstant(800);
    column.window->layoutIfNeeded();
    EXPECT_EQ(column.scroll->contentSize(), (CGSize{375, 800}));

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
    EXPECT_EQ(below->frame(), CGRect(0, 617, 10, 10));
    EXPECT_EQ(column.scroll->contentSize(), (CGSize{375, 1000}));
}

}  // namespace
