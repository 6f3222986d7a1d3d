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
    stack->addArrangedSubview(a);
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<UIView>>{b, c, a}));
}

TEST(UIStackView, leavingTheSubviewsLeavesTheArrangement) {
    auto stack = UIStackView::create();
    auto a = UIView::create(), b = UIView::create();
    stack->addArrangedSubview(a);
    stack->addArrangedSubview(b);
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
    stack->setCustomSpacing(0, a);
    stack->setCustomSpacing(6, a);
    EXPECT_EQ(stack->customSpacing(a), 6);
    EXPECT_EQ(stack->customSpacing(b), UIStackView::spacingUseDefault);
}

TEST(UIView, hearsEveryMoveToASuperview) {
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
    EXPECT_EQ(view->moves, (std::vector<UIView*>{first.get(), second.get(), nullptr}));
}

}  // namespace
