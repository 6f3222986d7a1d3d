/*
 * Checks the bookkeeping of the view tree: subview order, the owning link down and the weak link
 * up, how the window is found, the frame and bounds arithmetic, and when a layout runs.
 * Constraints come in where moving or removing a view decides whether they stay active. Two small
 * subclasses help, one by opening up removeSubviews, the other by counting calls of
 * layoutSubviews. The tests share no state, as each builds its own views.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace {

using UIKit::CGRect;
using UIKit::UIView;

TEST(UIView, addAndInsertKeepOrderAndLinkBothWays) {
    auto parent = UIView::create();
    auto a = UIView::create(), b = UIView::create(), c = UIView::create();
    parent->addSubview(a);
    parent->addSubview(c);
    // c sits at index 1 by now, so b takes that place and pushes c to 2.
    parent->insertSubview(b, 1);

    EXPECT_EQ(parent->subviews(), (std::vector{a, b, c}));
    EXPECT_EQ(b->superview(), parent);
    EXPECT_TRUE(b->isDescendant(*parent));
    EXPECT_FALSE(parent->isDescendant(*b));
}

TEST(UIView, addingAgainMovesTheViewToTheFrontOrToItsNewSuperview) {
    auto first = UIView::create(), second = UIView::create();
    auto a = UIView::create(), b = UIView::create();
    first->addSubview(a);
    first->addSubview(b);

    first->addSubview(a);
    EXPECT_EQ(first->subviews(), (std::vector{b, a}));

    // second is empty, so an index of 5 is past the end and counts as the end. The move also takes
    // a out of first.
    second->insertSubview(a, 5);
    EXPECT_EQ(first->subviews(), std::vector{b});
    EXPECT_EQ(second->subviews(), std::vector{a});
    EXPECT_EQ(a->superview(), second);
}

TEST(UIView, bringingASubviewToTheFrontKeepsItsConstraints) {
    const std::vector<std::function<void(UIView&, const std::shared_ptr<UIView>&)>> moves{
        [](UIView& parent, const std::shared_ptr<UIView>& view) { parent.addSubview(view); },
        [](UIView& parent, const std::shared_ptr<UIView>& view) { parent.insertSubview(view, 0); },
        [](UIView& parent, const std::shared_ptr<UIView>& view) { parent.insertSubview(view, 9); }};
    for (std::size_t move = 0; move < moves.size(); ++move) {
        auto parent = UIView::create();
        auto a = UIView::create(), b = UIView::create();
        parent->addSubview(a);
        parent->addSubview(b);
        // Of the two constraints this is the one at risk: it ties a to a sibling, and taking a out
        // of parent would deactivate it. A move within the same superview must therefore not act
        // as a removal.
        auto between = a->trailingAnchor().constraintEqualTo(b->leadingAnchor());
        auto width = a->widthAnchor().constraintEqualToConstant(10);
        UIKit::NSLayoutConstraint::activate({between, width});

        moves[move](*parent, a);
        EXPECT_TRUE(between->isActive()) << move;
        EXPECT_TRUE(width->isActive()) << move;
        EXPECT_EQ(a->superview(), parent) << move;
        // Index 0 puts a first again; adding it anew and index 9 both leave it last.
        EXPECT_EQ(parent->subviews(), move == 1 ? (std::vector{a, b}) : (std::vector{b, a})) << move;
    }
}

TEST(UIView, removeFromSuperviewUnlinksEvenWhenTheSuperviewHeldTheLastReference) {
    auto parent = UIView::create();
    std::weak_ptr<UIView> child;
    {
        auto view = UIView::create();
        parent->addSubview(view);
        child = view;
    }
    // parent holds the sole owning reference by now. The temporary from lock() keeps the view
    // alive until the statement ends, so it is not destroyed in the middle of its own method.
    child.lock()->removeFromSuperview();

    EXPECT_TRUE(parent->subviews().empty());
    EXPECT_TRUE(child.expired());
}

// A view that takes several subviews out at once.
class Host final : public UIView {
public:
    static std::shared_ptr<Host> create() { return finishCreating(new Host()); }
    using UIView::removeSubviews;

private:
    Host() : UIView(CGRect{}) {}
};

TEST(UIView, removingSubviewsAtOnceIsRemovingEachFromItsSuperview) {
    for (bool atOnce : {false, true}) {
        auto host = Host::create();
        auto a = UIView::create(), b = UIView::create(), c = UIView::create(), d = UIView::create();
        auto inner = UIView::create(), stranger = UIView::create();
        for (const auto& view : {a, b, c, d}) host->addSubview(view);
        a->addSubview(inner);
        // innerToC and aToB cross the edge of a removed subtree and are deactivated, aToB even
        // though both its views leave. innerToA lies wholly inside a, bWidth concerns b alone and
        // cToD joins two views that stay, so these three survive.
        auto innerToC = inner->leadingAnchor().constraintEqualTo(c->trailingAnchor());
        auto aToB = a->trailingAnchor().constraintEqualTo(b->leadingAnchor());
        auto cToD = c->trailingAnchor().constraintEqualTo(d->leadingAnchor());
        auto innerToA = inner->topAnchor().constraintEqualTo(a->topAnchor());
        auto bWidth = b->widthAnchor().constraintEqualToConstant(10);
        UIKit::NSLayoutConstraint::activate({innerToC, aToB, cToD, innerToA, bWidth});

        if (atOnce) {
            // stranger is no subview of host and b comes twice; both are to be passed over, so
            // that the result equals that of the single removals below.
            host->removeSubviews({b, stranger, a, b});
        } else {
            b->removeFromSuperview();
            a->removeFromSuperview();
        }

        EXPECT_EQ(host->subviews(), (std::vector{c, d})) << atOnce;
        EXPECT_EQ(a->superview(), nullptr) << atOnce;
        EXPECT_EQ(b->superview(), nullptr) << atOnce;
        EXPECT_EQ(inner->superview(), a) << atOnce;
        EXPECT_FALSE(innerToC->isActive()) << atOnce;
        EXPECT_FALSE(aToB->isActive()) << atOnce;
        EXPECT_TRUE(cToD->isActive()) << atOnce;
        EXPECT_TRUE(innerToA->isActive()) << atOnce;
        EXPECT_TRUE(bWidth->isActive()) << atOnce;
    }
}

TEST(UIView, theSuperviewLinkIsWeak) {
    auto child = UIView::create();
    std::weak_ptr<UIView> parent;
    {
        auto view = UIView::create();
        view->addSubview(child);
        parent = view;
    }
    // child does not own its superview, so the parent dies with the block although child lives on.
    EXPECT_TRUE(parent.expired());
    EXPECT_EQ(child->superview(), nullptr);
}

TEST(UIView, windowIsFoundAtTheTopOfTheSuperviews) {
    auto window = UIKit::UIWindow::create();
    auto middle = UIView::create(), leaf = UIView::create();
    middle->addSubview(leaf);
    EXPECT_EQ(leaf->window(), nullptr);

    window->addSubview(middle);
    EXPECT_EQ(leaf->window(), window);
    EXPECT_EQ(window->window(), window);

    middle->removeFromSuperview();
    EXPECT_EQ(leaf->window(), nullptr);
}

TEST(UIViewDeathTest, aViewCannotGoInsideItsOwnSubtree) {
    auto parent = UIView::create(), child = UIView::create();
    parent->addSubview(child);
    // EXPECT_DEATH runs its statement in a child process, so the tree here is unchanged for the
    // second check.
    EXPECT_DEATH(child->addSubview(parent), "Can't add a view as a subview of itself or of its own subviews");
    EXPECT_DEATH(parent->addSubview(parent), "Can't add a view as a subview of itself or of its own subviews");
}

TEST(UIView, boundsFollowTheFrameSizeAroundTheCentreAndKeepTheirOwnOrigin) {
    auto view = UIView::create(CGRect(10, 20, 100, 50));
    EXPECT_EQ(view->bounds(), CGRect(0, 0, 100, 50));
    EXPECT_EQ(view->center(), (UIKit::CGPoint{60, 45}));

    // The centre (60, 45) stays put, so the new frame starts at 60 - 15 = 45 and 45 - 20 = 25. The
    // bounds origin of 5 does not enter into it.
    view->setBounds(CGRect(5, 5, 30, 40));
    EXPECT_EQ(view->frame(), CGRect(45, 25, 30, 40));
    EXPECT_EQ(view->bounds(), CGRect(5, 5, 30, 40));
}

class CountingView : public UIView {
public:
    static std::shared_ptr<CountingView> create() { return std::shared_ptr<CountingView>(new CountingView()); }
    void layoutSubviews() override { ++layouts; }
    int layouts = 0;

private:
    CountingView() : UIView(CGRect::zero()) {}
};

TEST(UIView, layoutIfNeededLaysOutPendingViewsOnceThroughTheTree) {
    auto parent = CountingView::create(), child = CountingView::create();
    parent->addSubview(child);

    parent->layoutIfNeeded();
    // Nothing is pending by the second call, so both counts stay at 1.
    parent->layoutIfNeeded();
    EXPECT_EQ(parent->layouts, 1);
    EXPECT_EQ(child->layouts, 1);

    child->setFrame(CGRect(0, 0, 10, 10));  // a new size asks for a layout
    // parent has nothing pending itself, yet the call must still go down to child.
    parent->layoutIfNeeded();
    EXPECT_EQ(parent->layouts, 1);
    EXPECT_EQ(child->layouts, 2);

    child->setFrame(CGRect(5, 5, 10, 10));  // moving alone does not
    parent->layoutIfNeeded();
    EXPECT_EQ(child->layouts, 2);

    // Two requests before a layout merge into one.
    child->setNeedsLayout();
    child->setNeedsLayout();
    parent->layoutIfNeeded();
    EXPECT_EQ(child->layouts, 3);
}

}  // namespace
