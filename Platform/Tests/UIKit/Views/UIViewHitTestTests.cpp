/*
 * Pins down which view a point reaches, by asking a small tree of overlapping views and comparing
 * the answer with the expected one. Each test hits a fresh Tree through its root, so the points
 * are in root's coordinates. In those, back covers 0 … 200, front 100 … 250 and inner 110 … 160 on
 * both axes. The tests then hide, shift, scale, shrink or cover front and see which view answers
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Platform/UIKit/Controls/UIControl.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace {

using UIKit::CGAffineTransform;
using UIKit::CGPoint;
using UIKit::UIView;

// A root with two overlapping children; the later one (front) holds a grandchild.
struct Tree {
    std::shared_ptr<UIView> root = UIView::create({0, 0, 300, 300});
    std::shared_ptr<UIView> back = UIView::create({0, 0, 200, 200});
    std::shared_ptr<UIView> front = UIView::create({100, 100, 150, 150});
    std::shared_ptr<UIView> inner = UIView::create({10, 10, 50, 50});
    Tree() {
        root->addSubview(back);
        root->addSubview(front);
        front->addSubview(inner);
    }
};

TEST(UIViewHitTest, theFrontMostDeepestViewAtThePointAnswers) {
    Tree tree;
    EXPECT_EQ(tree.root->hitTest({50, 50}), tree.back);
    EXPECT_EQ(tree.root->hitTest({190, 190}), tree.front);  // over both children: the later added
    // In front this is (15, 15), and in inner (5, 5).
    EXPECT_EQ(tree.root->hitTest({115, 115}), tree.inner);
    EXPECT_EQ(tree.root->hitTest({280, 20}), tree.root);
    EXPECT_EQ(tree.root->hitTest({300, 20}), nullptr);  // the maximum edge is outside
    EXPECT_EQ(tree.root->hitTest({-1, 20}), nullptr);
}

TEST(UIViewHitTest, viewsThatTakeNoTouchesLetThePointThroughToWhatIsBehind) {
    const std::vector<std::pair<std::string, std::function<void(UIView&)>>> cases{
        {"hidden", [](UIView& view) { view.setHidden(true); }},
        {"alpha 0.005", [](UIView& view) { view.setAlpha(0.005); }},
        {"user interaction off", [](UIView& view) { view.setUserInteractionEnabled(false); }},
    };
    for (const auto& [name, change] : cases) {
        Tree tree;
        // Applied to front alone. inner stays as it was, so its silence at (115, 115) shows that
        // the search does not go down into a skipped view.
        change(*tree.front);
        EXPECT_EQ(tree.root->hitTest({190, 190}), tree.back) << name;
        EXPECT_EQ(tree.root->hitTest({115, 115}), tree.back) << name << ": nor its subviews";
    }
    Tree tree;
    tree.front->setAlpha(0.01);
    EXPECT_EQ(tree.root->hitTest({190, 190}), tree.front) << "alpha 0.01 still takes touches";
}

TEST(UIViewHitTest, nothingOutsideAViewsBoundsIsReachedThroughItClippingOrNot) {
    for (bool clips : {false, true}) {
        Tree tree;
        tree.front->setClipsToBounds(clips);
        auto outside = UIView::create({140, 140, 40, 40});  // sticks out of front's 150 × 150
        tree.front->addSubview(outside);
        // In root, outside covers 240 … 280. 245 is also within front, which ends at 250; 260 is
        // past it, so front is not searched and root answers.
        EXPECT_EQ(tree.root->hitTest({245, 245}), outside) << clips;
        EXPECT_EQ(tree.root->hitTest({260, 260}), tree.root) << clips;
    }
    Tree tree;
    tree.front->setFrame({100, 100, 0, 0});
    EXPECT_EQ(tree.root->hitTest({115, 115}), tree.back) << "a view of no size holds no point, nor do its subviews";
}

TEST(UIViewHitTest, boundsOriginAndTransformMoveWhereSubviewsAre) {
    Tree tree;
    tree.front->setBounds({{50, 50}, {150, 150}});  // the content is shifted up and left by 50
    // The size is the same, so front still covers 100 … 250, but inner now lies at 60 … 110: 115
    // misses it, while 105 is front's 55, within inner's 10 … 60.
    EXPECT_EQ(tree.root->hitTest({115, 115}), tree.front);
    EXPECT_EQ(tree.root->hitTest({105, 105}), tree.inner);

    Tree scaled;
    scaled.front->setTransform(CGAffineTransform::scale(2, 2));  // about its centre (175, 175): 25 … 325
    EXPECT_EQ(scaled.root->hitTest({30, 30}), scaled.front);
    EXPECT_EQ(scaled.root->hitTest({50, 50}), scaled.inner);  // inner's 10 … 60 lies at 45 … 145
    // The second argument is the view the point comes from: (50 - 25) / 2 is 12.5 in front, and
    // less inner's origin of 10 that gives 2.5.
    EXPECT_EQ(scaled.inner->convert(CGPoint{50, 50}, scaled.root), (CGPoint{2.5, 2.5}));
    EXPECT_EQ(scaled.root->convert(CGPoint{2.5, 2.5}, scaled.inner), (CGPoint{50, 50}));

    Tree flattened;
    flattened.front->setTransform(CGAffineTransform::scale(0, 1));
    // A zero scale squeezes front to a line at x = 175 and has no inverse, so no point can be
    // mapped into it: the hit falls to back and the conversion gives NaN.
    EXPECT_EQ(flattened.root->hitTest({175, 150}), flattened.back);
    EXPECT_TRUE(std::isnan(flattened.inner->convert(CGPoint{175, 150}, flattened.root).x));
}

TEST(UIViewHitTest, labelsAndDisabledControlsLetTouchesThrough) {
    Tree tree;
    auto label = UIKit::UILabel::create({100, 100, 150, 150});
    tree.root->addSubview(label);
    EXPECT_FALSE(label->isUserInteractionEnabled());
    EXPECT_EQ(tree.root->hitTest({190, 190}), tree.front);

    auto control = UIKit::UIControl::create({100, 100, 150, 150});
    tree.root->addSubview(control);
    EXPECT_EQ(tree.root->hitTest({190, 190}), control);
    control->setEnabled(false);
    EXPECT_EQ(tree.root->hitTest({190, 190}), tree.front);
}

}  // namespace
