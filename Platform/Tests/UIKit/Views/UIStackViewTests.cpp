/*
 * Checks the bond between a stack view's arranged views and its subviews, its spacing, and its
 * size when it has nothing to show. Arranging a view also makes it a subview, but the two lists
 * are left in different ways. The collapse test fits a card around a stack through constraints,
 * and the last test follows one view through a plain view and a stack.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Views/UIStackView.hpp"

namespace {

using UIKit::UIStackView;
using UIKit::UIView;

TEST(UIStackView, arrangedViewsAreSubviewsInTheirOrder) {
    auto stack = UIStackView::create();
    auto a = UIView::create(), b = UIView::create(), c = UIView::create();
    stack->addArrangedSubview(a);
    stack->addArrangedSubview(c);
    stack->insertArrangedSubview(b, 1);
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<UIView>>{a, b, c}));
    EXPECT_EQ(a->superview(), stack);
    // Arranging a view that is already there moves it to the end and does not list it twice.
    stack->addArrangedSubview(a);
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<UIView>>{b, c, a}));
}

TEST(UIStackView, leavingTheSubviewsLeavesTheArrangement) {
    auto stack = UIStackView::create();
    auto a = UIView::create(), b = UIView::create();
    stack->addArrangedSubview(a);
    stack->addArrangedSubview(b);
    // The two removals are not alike. Leaving the superview also takes a view out of the
    // arrangement, while leaving the arrangement keeps it as a subview, so b still has the stack
    // as its superview.
    a->removeFromSuperview();
    stack->removeArrangedSubview(b);
    EXPECT_TRUE(stack->arrangedSubviews().empty());
    EXPECT_EQ(b->superview(), stack);
}

TEST(UIStackView, customSpacingIsPerViewWithTheDefaultElsewhere) {
    auto stack = UIStackView::create();
    auto a = UIView::create(), b = UIView::create();
    stack->addArrangedSubview(a);
    stack->addArrangedSubview(b);
    // A later value replaces the earlier one for the same view. A view without its own spacing
    // answers with the marker for the default.
    stack->setCustomSpacing(0, a);
    stack->setCustomSpacing(6, a);
    EXPECT_EQ(stack->customSpacing(a), 6);
    EXPECT_EQ(stack->customSpacing(b), UIStackView::spacingUseDefault);
}

// A stack showing nothing is no longer than its margins along its axis, so what holds it may shrink.
TEST(UIStackView, showingNothingItCollapsesAlongItsAxis) {
    struct Case {
        int shown, hidden;
        UIKit::CGFloat height;
    };
    // The height is what the shown views need plus the margin of 10. With none shown that is 0 +
    // 10, whether the stack is empty or holds two hidden views; with one shown and one hidden it
    // is 30 + 10 = 40.
    for (auto c : {Case{0, 0, 10}, Case{0, 2, 10}, Case{1, 1, 40}}) {
        auto card = UIView::create();
        auto stack = UIStackView::create();
        stack->setAxis(UIKit::NSLayoutConstraint::Axis::vertical);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        for (int i = 0; i < c.shown + c.hidden; ++i) {
            auto view = UIView::create();
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            view->heightAnchor().constraintEqualToConstant(30)->setActive(true);
            view->setHidden(i >= c.shown);
            stack->addArrangedSubview(view);
        }
        card->addSubview(stack);
        // The bottom is an inequality, so it sets a least height for the card and not an exact
        // one.
        UIKit::NSLayoutConstraint::activate(
            {stack->topAnchor().constraintEqualTo(card->topAnchor()),
             stack->leftAnchor().constraintEqualTo(card->leftAnchor()),
             stack->rightAnchor().constraintEqualTo(card->rightAnchor()),
             stack->bottomAnchor().constraintLessThanOrEqualTo(card->bottomAnchor(), -10)});
        // The width of 320 is required, while the height of 0 is a weak wish. The card therefore
        // shrinks until the stack and its margin stop it.
        EXPECT_EQ(card->systemLayoutSizeFitting({320, 0}, UIKit::UILayoutPriority::required(),
                                                UIKit::UILayoutPriority::defaultLow())
                      .height,
                  c.height)
            << c.shown << " " << c.hidden;
    }
}

TEST(UIView, hearsEveryMoveToASuperview) {
    // Notes the superview at the time of each call, with null standing for none. The pointers are
    // kept for comparison and own nothing.
    struct Moving : UIView {
        Moving() : UIView(UIKit::CGRect::zero()) {}
        void didMoveToSuperview() override { moves.push_back(superview().get()); }
        std::vector<UIView*> moves;
    };
    auto view = std::make_shared<Moving>();
    auto first = UIView::create();
    auto second = UIStackView::create();
    first->addSubview(view);
    second->addArrangedSubview(view);
    view->removeFromSuperview();
    // Moving straight from one superview to another is heard once, with no null in between.
    EXPECT_EQ(view->moves, (std::vector<UIView*>{first.get(), second.get(), nullptr}));
}

}  // namespace
