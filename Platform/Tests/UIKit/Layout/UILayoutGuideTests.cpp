/*
 * Checks how layout guides belong to views: a view hands out its own safe area guide, and a
 * created guide is owned by the view it was last added to. A constraint made on a guide is held
 * and switched off as if it were made on the owning view.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/Views/UIView.hpp"

namespace {

using CoreGraphics::CGRect;
using CoreGraphics::UIEdgeInsets;
using UIKit::NSLayoutAttribute;
using UIKit::UILayoutGuide;
using UIKit::UIView;

TEST(UILayoutGuide, theSafeAreaGuideIsOneGuideOwnedByItsView) {
    auto view = UIView::create(CGRect{{0, 0}, {320, 480}});
    auto guide = view->safeAreaLayoutGuide();
    EXPECT_EQ(view->safeAreaLayoutGuide(), guide);
    EXPECT_EQ(guide->owningView(), view);
    EXPECT_EQ(guide->layoutFrame(), (CGRect{{0, 0}, {320, 480}}));
    view->setSafeAreaInsets(UIEdgeInsets{44, 0, 34, 10});
    // The frame is the bounds less the insets: 480 - 44 - 34 = 402 high and 320 - 10 = 310 wide,
    // read through the guide fetched before the change.
    EXPECT_EQ(guide->layoutFrame(), (CGRect{{0, 44}, {310, 402}}));
}

TEST(UILayoutGuide, aConstraintToASafeAreaGuideIsHeldAsIfOnItsView) {
    auto parent = UIView::create();
    auto child = UIView::create();
    parent->addSubview(child);
    auto toParent = child->topAnchor().constraintEqualTo(parent->safeAreaLayoutGuide()->topAnchor(), 20);
    auto ownGuide = child->heightAnchor().constraintEqualTo(child->safeAreaLayoutGuide()->heightAnchor());
    UIKit::NSLayoutConstraint::activate({toParent, ownGuide});
    EXPECT_EQ(toParent->secondItem(), parent->safeAreaLayoutGuide());
    EXPECT_EQ(toParent->secondAttribute(), NSLayoutAttribute::top);
    // The parent is the nearest view holding both ends of toParent, while both ends of ownGuide
    // lie in the child.
    EXPECT_EQ(parent->constraints(), (std::vector{toParent}));
    EXPECT_EQ(child->constraints(), (std::vector{ownGuide}));

    // Leaving the parent cuts only the constraint that reaches out of the child.
    child->removeFromSuperview();
    EXPECT_FALSE(toParent->isActive());
    EXPECT_TRUE(ownGuide->isActive());
}

TEST(UILayoutGuide, anAddedGuideLendsItsOwnerItsConstraintsUntilRemoved) {
    auto view = UIView::create();
    auto guide = UILayoutGuide::create();
    view->addLayoutGuide(guide);
    EXPECT_EQ(guide->owningView(), view);
    auto width = guide->widthAnchor().constraintEqualToConstant(40);
    width->setActive(true);
    EXPECT_EQ(view->constraints(), (std::vector{width}));

    auto other = UIView::create();
    // Adding the guide elsewhere takes it from its first view, and its active width constraint is
    // switched off with that.
    other->addLayoutGuide(guide);
    EXPECT_EQ(guide->owningView(), other);
    EXPECT_TRUE(view->layoutGuides().empty());
    EXPECT_FALSE(width->isActive());
    other->removeLayoutGuide(guide);
    EXPECT_EQ(guide->owningView(), nullptr);
}

TEST(UILayoutGuideDeath, aGuideWithoutAViewCannotBeConstrained) {
    auto guide = UILayoutGuide::create();
    EXPECT_DEATH(guide->widthAnchor().constraintEqualToConstant(1)->setActive(true),
                 "first item is not a view or a guide in a view");
}

}  // namespace
