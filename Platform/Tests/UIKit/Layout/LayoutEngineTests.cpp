/*
 * Checks the constraint solver by building small view trees, running a layout pass and comparing
 * frames worked out by hand. Constraints are activated once their views share a tree, and
 * layoutIfNeeded then solves them and writes the frames, which read in the superview's
 * coordinates. Later tests change constants, sizes, traits or structure between passes to see that
 * the next pass picks the change up. The stack view and layout direction tests run tables of cases
 * through the same steps. Some tests look at the engine itself: its log, its ambiguity answers and
 * which solver a view belongs to.
 */
#include "Platform/UIKit/Layout/LayoutEngine.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/OS/OSLogCapture.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "Platform/UIKit/Views/UIView.hpp"
#include "testing/DeviceTraits.hpp"
#include "testing/IntrinsicSizeView.hpp"

namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using CoreGraphics::UIEdgeInsets;
using UIKit::NSLayoutConstraint;
using UIKit::UILayoutPriority;
using UIKit::UISemanticContentAttribute;
using UIKit::UIStackView;
using UIKit::UIView;
using UIKit::UIWindow;
using Axis = NSLayoutConstraint::Axis;

using Sized = Testing::IntrinsicSizeView;

// Text that wraps: its area is fixed, so its height follows the width it is given.
class Wrapping : public UIView {
public:
    // The constructor is private, so instances come from here, with their autoresizing mask
    // already out of the way of the constraints.
    static std::shared_ptr<Wrapping> create() {
        auto view = finishCreating(new Wrapping());
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        return view;
    }
    CGSize intrinsicContentSize() override {
        auto width = bounds().width();
        // Without a width yet there is nothing to divide by, so it answers a single line of 20. At
        // width 300 it answers 9000 / 300 = 30. It states no width of its own, so constraints have
        // to supply one.
        return {noIntrinsicMetric, width > 0 ? 9000 / width : 20};
    }

private:
    Wrapping() : UIView(CGRect::zero()) {}
};

class CountingView : public UIView {
public:
    static std::shared_ptr<CountingView> create() { return finishCreating(new CountingView()); }
    void layoutSubviews() override {
        UIView::layoutSubviews();
        // Counted after the base class has done its work, one for each call. Tests compare
        // differences, since showing a window may already have caused layouts.
        ++layouts;
    }
    int layouts = 0;

private:
    CountingView() : UIView(CGRect::zero()) {}
};

// A view placed by constraints alone. If its mask were still translated, its zero frame would
// become constraints too and contradict the ones a test adds.
std::shared_ptr<UIView> constrained() {
    auto view = UIView::create();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

TEST(LayoutEngine, aViewPinnedToTheSafeAreaOfAWindowFillsItsInsetBounds) {
    auto window = UIWindow::create(CGRect(0, 0, 375, 667));
    window->setSafeAreaInsets(UIEdgeInsets{20, 0, 34, 0});
    auto view = constrained();
    window->addSubview(view);
    const auto& safeArea = window->safeAreaLayoutGuide();
    NSLayoutConstraint::activate({view->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), 16),
                                  view->trailingAnchor().constraintEqualTo(safeArea->trailingAnchor(), -16),
                                  view->topAnchor().constraintEqualTo(safeArea->topAnchor()),
                                  view->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor())});
    window->layoutIfNeeded();
    // Width is 375 - 16 - 16 = 343 and height 667 - 20 - 34 = 613.
    EXPECT_EQ(view->frame(), CGRect(16, 20, 343, 613));
    EXPECT_FALSE(view->hasAmbiguousLayout());
}

TEST(LayoutEngine, aSubviewInheritsTheSafeAreaItOverlaps) {
    auto window = UIWindow::create(CGRect(0, 0, 375, 667));
    window->setSafeAreaInsets(UIEdgeInsets{44, 0, 34, 0});
    auto container = UIView::create(CGRect(0, 24, 375, 643));
    window->addSubview(container);
    // The container starts 24 down, so 24 of the window's 44 at the top are already behind it and
    // 20 remain. It reaches the window's bottom edge, 24 + 643 = 667, so the 34 there apply in
    // full.
    EXPECT_EQ(container->safeAreaInsets(), (UIEdgeInsets{20, 0, 34, 0}));
    auto content = constrained();
    container->addSubview(content);
    const auto& safeArea = container->safeAreaLayoutGuide();
    NSLayoutConstraint::activate({content->topAnchor().constraintEqualTo(safeArea->topAnchor()),
                                  content->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor()),
                                  content->leadingAnchor().constraintEqualTo(container->leadingAnchor()),
                                  content->widthAnchor().constraintEqualToConstant(10)});
    window->layoutIfNeeded();
    // Measured from the container, not the window: the top is at its inset of 20, and 643 - 20 -
    // 34 leaves 589.
    EXPECT_EQ(content->frame(), CGRect(0, 20, 10, 589));
}

TEST(LayoutEngine, aViewOutsideAnyWindowLaysOutItsTree) {
    auto root = UIView::create(CGRect(0, 0, 200, 40));
    auto spinner = constrained();
    root->addSubview(spinner);
    NSLayoutConstraint::activate({spinner->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
                                  spinner->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
                                  spinner->heightAnchor().constraintEqualToMultiplier(root->heightAnchor(), 0.5),
                                  spinner->widthAnchor().constraintEqualTo(spinner->heightAnchor())});
    root->layoutIfNeeded();
    // Half of the root's 40 gives a height of 20, and the width copies it. Centring gives (200 -
    // 20) / 2 = 90 and (40 - 20) / 2 = 10.
    EXPECT_EQ(spinner->frame(), CGRect(90, 10, 20, 20));
    root->setFrame(CGRect(0, 0, 100, 60));
    root->layoutIfNeeded();
    EXPECT_EQ(spinner->frame(), CGRect(35, 15, 30, 30));
    // The root's frame is an input: solving for its content must not move or resize it.
    EXPECT_EQ(root->frame(), CGRect(0, 0, 100, 60));
}

TEST(LayoutEngine, aChangedConstantMovesOnlyWhatDependsOnIt) {
    auto root = UIView::create(CGRect(0, 0, 300, 300));
    auto a = constrained(), b = constrained();
    root->addSubview(a);
    root->addSubview(b);
    // Kept in a variable because the test changes its constant and later deactivates it. The chain
    // is 5 + 50 + 10 = 65 for the left edge of b, then 95 once the gap is 40.
    auto gap = b->leadingAnchor().constraintEqualTo(a->trailingAnchor(), 10);
    NSLayoutConstraint::activate(
        {a->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 5),
         a->topAnchor().constraintEqualTo(root->topAnchor()), a->widthAnchor().constraintEqualToConstant(50),
         a->heightAnchor().constraintEqualToConstant(20), gap, b->topAnchor().constraintEqualTo(a->bottomAnchor()),
         b->widthAnchor().constraintEqualTo(a->widthAnchor()), b->heightAnchor().constraintEqualTo(a->heightAnchor())});
    root->layoutIfNeeded();
    EXPECT_EQ(b->frame(), CGRect(65, 20, 50, 20));
    gap->setConstant(40);
    root->layoutIfNeeded();
    EXPECT_EQ(b->frame(), CGRect(95, 20, 50, 20));
    EXPECT_EQ(a->frame(), CGRect(5, 0, 50, 20));
    // Without the gap nothing sets the horizontal place of b. The question is asked with no layout
    // pass in between, so the answer has to come from the constraints as they now stand.
    gap->setActive(false);
    EXPECT_TRUE(b->hasAmbiguousLayout());
}

// Each tree sees the constants changed in it since its own last pass, whatever other trees did between.
TEST(LayoutEngine, aConstantChangedInATreeMovesItWhenItsOwnPassComes) {
    // Two of these live side by side, so a change noted for one tree must not be used up by a pass
    // over the other. inset refers to the anchors of root and box, so both are declared above it.
    // It is activated after box joins root, since a constraint needs its two views in one tree.
    struct Tree {
        std::shared_ptr<UIView> root = UIView::create(CGRect(0, 0, 300, 100));
        std::shared_ptr<UIView> box = constrained();
        std::shared_ptr<NSLayoutConstraint> inset = box->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 5);
        Tree() {
            root->addSubview(box);
            NSLayoutConstraint::activate({inset, box->topAnchor().constraintEqualTo(root->topAnchor()),
                                          box->widthAnchor().constraintEqualToConstant(50),
                                          box->heightAnchor().constraintEqualToConstant(20)});
            root->layoutIfNeeded();
        }
    };
    Tree first, second;
    first.inset->setConstant(20);
    second.inset->setConstant(40);
    first.root->layoutIfNeeded();
    EXPECT_EQ(first.box->frame(), CGRect(20, 0, 50, 20));
    // The second tree has had no pass yet, so it keeps the old 5 although its constant is already
    // 40.
    EXPECT_EQ(second.box->frame(), CGRect(5, 0, 50, 20));
    // A second change before any pass of its own: 40 is replaced without ever reaching a frame,
    // and the pass below must land on 30.
    second.inset->setConstant(30);
    first.inset->setConstant(25);
    first.root->layoutIfNeeded();
    second.root->layoutIfNeeded();
    EXPECT_EQ(first.box->frame(), CGRect(25, 0, 50, 20));
    EXPECT_EQ(second.box->frame(), CGRect(30, 0, 50, 20));
    // A change of the other tree's structure between the change and the pass.
    second.inset->setConstant(10);
    // Adding a view alters the first tree's structure. Its pass has to take that in while the
    // second tree's pending 10 stays pending.
    first.root->addSubview(UIView::create());
    first.root->layoutIfNeeded();
    second.root->layoutIfNeeded();
    EXPECT_EQ(second.box->frame(), CGRect(10, 0, 50, 20));
}

TEST(LayoutEngine, itemsInOtherBranchesLineUpInLayoutSpace) {
    auto root = UIView::create(CGRect(0, 0, 400, 400));
    auto left = UIView::create(CGRect(10, 10, 100, 100)), right = UIView::create(CGRect(200, 50, 100, 100));
    root->addSubview(left);
    root->addSubview(right);
    auto a = constrained(), b = constrained();
    left->addSubview(a);
    right->addSubview(b);
    // The last two positions tie b to a across branches, so the engine must compare them in a
    // common space, here that of root.
    NSLayoutConstraint::activate(
        {a->leadingAnchor().constraintEqualTo(left->leadingAnchor(), 5),
         a->topAnchor().constraintEqualTo(left->topAnchor(), 5), a->widthAnchor().constraintEqualToConstant(20),
         a->heightAnchor().constraintEqualToConstant(20), b->leadingAnchor().constraintEqualTo(a->leadingAnchor()),
         b->topAnchor().constraintEqualTo(a->bottomAnchor()), b->widthAnchor().constraintEqualToConstant(10),
         b->heightAnchor().constraintEqualToConstant(10)});
    root->layoutIfNeeded();
    // a sits at (15, 15) in the root; b below it, in right's coordinates.
    EXPECT_EQ(b->frame(), CGRect(-185, -15, 10, 10));
}

TEST(LayoutEngine, translatedFramesFollowTheirAutoresizingMasks) {
    auto window = UIWindow::create(CGRect(0, 0, 375, 667));
    auto content = UIView::create(CGRect(0, 0, 375, 667));
    content->setAutoresizingMask(UIKit::UIViewAutoresizing::flexibleWidth | UIKit::UIViewAutoresizing::flexibleHeight);
    window->addSubview(content);
    auto badge = UIView::create(CGRect(325, 10, 40, 20));
    // Only the left margin may stretch, so the badge keeps its 10 from the right edge: 414 - 10 -
    // 40 = 364.
    badge->setAutoresizingMask(UIKit::UIViewAutoresizing::flexibleLeftMargin);
    content->addSubview(badge);
    // An empty mask holds the left and top distances and the size, so this one stays where it was
    // when the window grows.
    auto fixed = UIView::create(CGRect(10, 10, 40, 20));
    content->addSubview(fixed);
    window->layoutIfNeeded();
    EXPECT_EQ(badge->frame(), CGRect(325, 10, 40, 20));

    // Resizing the window has to pass down two levels: content follows its flexible size, and
    // badge then follows content.
    window->setFrame(CGRect(0, 0, 414, 896));
    window->layoutIfNeeded();
    EXPECT_EQ(content->frame(), CGRect(0, 0, 414, 896));
    EXPECT_EQ(badge->frame(), CGRect(364, 10, 40, 20));
    EXPECT_EQ(fixed->frame(), CGRect(10, 10, 40, 20));
}

TEST(LayoutEngine, anIntrinsicSizeHoldsByHuggingAndResistanceAtTheViewsPriorities) {
    auto root = UIView::create(CGRect(0, 0, 300, 50));
    auto label = Sized::create({80, 20}), field = Sized::create({100, 20});
    root->addSubview(label);
    root->addSubview(field);
    // Both views would like their own width, yet together they must fill 300. The lower hugging
    // makes field the one to stretch, to 300 - 80 = 220.
    field->setContentHuggingPriority(200, Axis::horizontal);
    NSLayoutConstraint::activate({label->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                  field->leadingAnchor().constraintEqualTo(label->trailingAnchor()),
                                  field->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                  label->topAnchor().constraintEqualTo(root->topAnchor()),
                                  field->topAnchor().constraintEqualTo(root->topAnchor())});
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame(), CGRect(0, 0, 80, 20));
    EXPECT_EQ(field->frame(), CGRect(80, 0, 220, 20));

    // Too narrow: the lower resistance gives first.
    root->setFrame(CGRect(0, 0, 150, 50));
    // The two widths need 180 and there are 150. At 751 the label resists just more than the
    // field, so the whole shortfall of 30 comes out of the field: 100 - 30 = 70.
    label->setContentCompressionResistancePriority(751, Axis::horizontal);
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame(), CGRect(0, 0, 80, 20));
    EXPECT_EQ(field->frame().width(), 70);

    // A keystroke: the size changes, the next pass follows.
    label->setSize({100, 20});
    root->layoutIfNeeded();
    EXPECT_EQ(field->frame(), CGRect(100, 0, 50, 20));
}

TEST(LayoutEngine, aViewThatWrapsIsAskedAgainOnceItKnowsItsWidth) {
    auto root = UIView::create(CGRect(0, 0, 300, 500));
    auto text = Wrapping::create();
    root->addSubview(text);
    NSLayoutConstraint::activate({text->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                  text->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                  text->topAnchor().constraintEqualTo(root->topAnchor())});
    root->layoutIfNeeded();
    // One call to layoutIfNeeded is enough. The text first answers 20 because it has no width, so
    // a height of 30 shows that it was asked again after 300 had been solved.
    EXPECT_EQ(text->frame(), CGRect(0, 0, 300, 30));
}

TEST(LayoutEngine, layoutMarginsGuideInsetsTheBounds) {
    auto root = UIView::create(CGRect(0, 0, 200, 100));
    // The order is top, left, bottom, right, with four different values so that a swapped pair
    // would show. They leave 200 - 10 - 20 = 170 by 100 - 4 - 6 = 90.
    root->setLayoutMargins({4, 10, 6, 20});
    auto view = constrained();
    root->addSubview(view);
    const auto& margins = root->layoutMarginsGuide();
    NSLayoutConstraint::activate({view->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
                                  view->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
                                  view->topAnchor().constraintEqualTo(margins->topAnchor()),
                                  view->bottomAnchor().constraintEqualTo(margins->bottomAnchor())});
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(10, 4, 170, 90));
    // The guide's own frame is solved as well, not just the view pinned to it.
    EXPECT_EQ(margins->layoutFrame(), CGRect(10, 4, 170, 90));
}

TEST(LayoutEngine, aGuideOfItsOwnGetsItsSolvedFrame) {
    auto root = UIView::create(CGRect(0, 0, 200, 100));
    auto guide = UIKit::UILayoutGuide::create();
    // The guide takes part in layout through its owner, so it is added before its constraints are
    // activated, as a subview would be.
    root->addLayoutGuide(guide);
    NSLayoutConstraint::activate({guide->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 30),
                                  guide->widthAnchor().constraintEqualToMultiplier(root->widthAnchor(), 0.5),
                                  guide->topAnchor().constraintEqualTo(root->topAnchor()),
                                  guide->heightAnchor().constraintEqualToConstant(10)});
    root->layoutIfNeeded();
    EXPECT_EQ(guide->layoutFrame(), CGRect(30, 0, 100, 10));
}

TEST(LayoutEngine, contradictingRequiredConstraintsLogOnceAndBreakTheLatest) {
    // Created first, so that whatever is logged from activation onward is caught.
    OS::OSLogCapture capture;
    auto root = UIView::create(CGRect(0, 0, 300, 300));
    auto view = constrained();
    root->addSubview(view);
    auto first = view->widthAnchor().constraintEqualToConstant(100);
    auto second = view->widthAnchor().constraintEqualToConstant(200);
    // The order matters: second comes last in the list, and it is the one given up when both
    // widths cannot hold.
    NSLayoutConstraint::activate({view->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                  view->topAnchor().constraintEqualTo(root->topAnchor()),
                                  view->heightAnchor().constraintEqualToConstant(10), first, second});
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame().width(), 100);
    // The same conflict is solved again here. The single entry checked below shows that a known
    // conflict is not reported on each pass.
    root->setNeedsLayout();
    root->layoutIfNeeded();
    auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1u);
    // Searching backward from position 0 can match there alone, so this tests that the text begins
    // with the message.
    EXPECT_EQ(entries[0].text.rfind(UIKit::LayoutEngine::unsatisfiableMessage, 0), 0u);
    EXPECT_NE(entries[0].text.find("width == 100"), std::string::npos);
    EXPECT_NE(entries[0].text.find("breaking constraint \n<NSLayoutConstraint"), std::string::npos);
    EXPECT_NE(entries[0].text.rfind("width == 200"), std::string::npos);

    // Breaking a constraint does not deactivate it. Once first is gone the conflict is over, and
    // second takes effect with no new activation.
    first->setActive(false);  // the broken one holds now
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame().width(), 200);
}

TEST(LayoutEngine, ambiguityIsReportedUntilTheFrameIsPinned) {
    auto root = UIView::create(CGRect(0, 0, 300, 300));
    auto view = constrained();
    root->addSubview(view);
    NSLayoutConstraint::activate({view->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                  view->topAnchor().constraintEqualTo(root->topAnchor())});
    // Place is fixed but size is not, and a plain view has no intrinsic size to settle it. No pass
    // runs in this test, so ambiguity must be answered on demand.
    EXPECT_TRUE(view->hasAmbiguousLayout());
    NSLayoutConstraint::activate(
        {view->widthAnchor().constraintEqualToConstant(10), view->heightAnchor().constraintEqualToConstant(10)});
    EXPECT_FALSE(view->hasAmbiguousLayout());
}

TEST(LayoutEngineDeath, aConstantThatIsNotFiniteIsRefused) {
    auto view = UIView::create();
    // Each death check runs its statement in a child process, so the test goes on afterwards. The
    // expected text is matched as a pattern against what the child printed.
    EXPECT_DEATH(view->widthAnchor().constraintEqualToConstant(std::numeric_limits<double>::infinity()),
                 "NSLayoutConstraint constant is not finite! That's illegal.");
    auto width = view->widthAnchor().constraintEqualToConstant(1);
    // A constant can also be changed after creation, so the setter has to refuse what the factory
    // refuses.
    EXPECT_DEATH(width->setConstant(std::nan("")), "NSLayoutConstraint constant is not finite!");
    EXPECT_DEATH(view->widthAnchor().constraintEqualToMultiplier(view->heightAnchor(), std::nan("")),
                 "NSLayoutConstraint multiplier is not finite!");
}

TEST(LayoutEngine, fittingSizesComeFromTheContentAtThePriorities) {
    auto card = UIView::create();
    auto title = Sized::create({120, 20}), body = Sized::create({200, 40});
    card->addSubview(title);
    card->addSubview(body);
    // Each trailing edge is an inequality, so the card can be wider than its content, while the
    // vertical chain of equalities fixes its height: 8 + 20 + 4 + 40 + 8 = 80.
    NSLayoutConstraint::activate({title->topAnchor().constraintEqualTo(card->topAnchor(), 8),
                                  title->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 8),
                                  card->trailingAnchor().constraintGreaterThanOrEqualTo(title->trailingAnchor(), 8),
                                  body->topAnchor().constraintEqualTo(title->bottomAnchor(), 4),
                                  body->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 8),
                                  card->trailingAnchor().constraintGreaterThanOrEqualTo(body->trailingAnchor(), 8),
                                  card->bottomAnchor().constraintEqualTo(body->bottomAnchor(), 8)});
    // The wider body decides: 8 + 200 + 8 = 216, where the title needs just 136.
    EXPECT_EQ(card->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize()), (CGSize{216, 80}));
    // The width of 300 is required and holds exactly. The height of 0 is asked for at the low
    // fitting priority, so it yields to the content's 80.
    EXPECT_EQ(
        card->systemLayoutSizeFitting({300, 0}, UILayoutPriority::required(), UILayoutPriority::fittingSizeLevel()),
        (CGSize{300, 80}));
    // Extra width costs the content nothing because of the inequalities, so even a low priority
    // reaches 10000. Extra height would have to stretch the views against their hugging, which is
    // stronger than the fitting level.
    EXPECT_EQ(card->systemLayoutSizeFitting(UIView::layoutFittingExpandedSize(), UILayoutPriority::defaultLow(),
                                            UILayoutPriority::fittingSizeLevel()),
              (CGSize{10000, 80}));
    EXPECT_EQ(title->frame(), CGRect::zero());  // fitting moves nothing
}

// A cell of a list: laid out at the frame its superview gives it, by an engine of its own, so the list's
// solver holds none of its constraints however many cells there are.
TEST(LayoutEngine, aViewLaidOutApartKeepsItsConstraintsOutOfItsSuperviewsTree) {
    auto list = UIView::create(CGRect(0, 0, 200, 100));
    auto cell = UIView::create(CGRect(0, 40, 200, 44));
    auto badge = constrained();
    cell->addSubview(badge);
    NSLayoutConstraint::activate({badge->trailingAnchor().constraintEqualTo(cell->trailingAnchor(), -8),
                                  badge->centerYAnchor().constraintEqualTo(cell->centerYAnchor()),
                                  badge->widthAnchor().constraintEqualToConstant(20),
                                  badge->heightAnchor().constraintEqualTo(badge->widthAnchor())});
    list->addSubview(cell);
    // The constraints are already active when the cell is set apart, so this has to move them out
    // of the list's tree as well as keep later ones out.
    UIKit::LayoutEngine::layOutApart(*cell);
    list->layoutIfNeeded();
    // The pass over the list still reaches the cell's content: 200 - 8 - 20 = 172 across and (44 -
    // 20) / 2 = 12 down.
    EXPECT_EQ(badge->frame(), CGRect(172, 12, 20, 20));
    EXPECT_FALSE(badge->hasAmbiguousLayout());
    EXPECT_EQ(UIKit::LayoutEngine::solver(*list).entries().size(), 4u);  // the list's own size and place
    // Compared by address: a view inside the cell must resolve to the cell's solver, not to an
    // equal one of its own.
    EXPECT_EQ(&UIKit::LayoutEngine::solver(*badge), &UIKit::LayoutEngine::solver(*cell));

    cell->setFrame(CGRect(0, 84, 100, 60));
    list->layoutIfNeeded();
    // The new frame feeds the cell's engine: 100 - 8 - 20 = 72 and (60 - 20) / 2 = 20. The badge
    // moves while the cell stays where it was put.
    EXPECT_EQ(badge->frame(), CGRect(72, 20, 20, 20));
    EXPECT_EQ(cell->frame(), CGRect(0, 84, 100, 60));

    // Moved to another superview, it keeps its own engine.
    auto& own = UIKit::LayoutEngine::solver(*cell);
    cell->removeFromSuperview();
    auto other = UIView::create(CGRect(0, 0, 300, 300));
    other->addSubview(cell);
    other->layoutIfNeeded();
    EXPECT_EQ(&UIKit::LayoutEngine::solver(*badge), &own);
    EXPECT_EQ(badge->frame(), CGRect(72, 20, 20, 20));
}

TEST(LayoutEngine, setNeedsLayoutInAShownWindowLaysOutOnTheMainQueuesNextTurn) {
    auto window = UIWindow::create(CGRect(0, 0, 100, 100));
    auto view = CountingView::create();
    window->addSubview(view);
    window->makeKeyAndVisible();
    // Runs what showing the window has queued. Otherwise those layouts would be counted with the
    // one under test.
    Dispatch::MainQueue::drain();
    auto before = view->layouts;
    view->setNeedsLayout();
    // Marking the view must not lay it out at once; the work waits for the queue.
    EXPECT_EQ(view->layouts, before);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(view->layouts, before + 1);
}

TEST(LayoutEngine, aPassRunsLayoutSubviewsAfterFramesAreSetAndSolvesAgainForWhatItMoves) {
    // A container that places one translated child by hand, whose constrained child follows.
    class Manual : public UIView {
    public:
        static std::shared_ptr<Manual> create() { return finishCreating(new Manual()); }
        void layoutSubviews() override {
            UIView::layoutSubviews();
            // Uses the bounds the solver has just set, so the child is 100 wide in a view of 200.
            // This happens after the frames of the first solution are in place.
            child->setFrame(CGRect(0, 0, bounds().width() / 2, bounds().height()));
        }
        // Its mask is still translated, so the frame set by hand enters the solver and inner can
        // be pinned to it.
        std::shared_ptr<UIView> child = UIView::create();

    private:
        Manual() : UIView(CGRect::zero()) {}
    };
    auto root = UIView::create(CGRect(0, 0, 200, 100));
    auto manual = Manual::create();
    manual->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(manual);
    manual->addSubview(manual->child);
    auto inner = constrained();
    manual->child->addSubview(inner);
    NSLayoutConstraint::activate({manual->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                  manual->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                                  manual->topAnchor().constraintEqualTo(root->topAnchor()),
                                  manual->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
                                  inner->trailingAnchor().constraintEqualTo(manual->child->trailingAnchor()),
                                  inner->topAnchor().constraintEqualTo(manual->child->topAnchor()),
                                  inner->widthAnchor().constraintEqualToConstant(10),
                                  inner->heightAnchor().constraintEqualToConstant(10)});
    root->layoutIfNeeded();
    EXPECT_EQ(manual->frame(), CGRect(0, 0, 200, 100));
    // The trailing edge of inner follows the child's, 100 - 10 = 90. Solving once would have used
    // the child's earlier zero width, so one layoutIfNeeded has to solve again after
    // layoutSubviews.
    EXPECT_EQ(inner->frame(), CGRect(90, 0, 10, 10));
}

// Stacks

struct StackCase {
    // Becomes part of the test's name, so it is limited to letters, digits and underscores.
    std::string name;
    UIStackView::Distribution distribution;
    UIStackView::Alignment alignment;
    // One frame for each view, in the order they are arranged.
    std::vector<CGRect> frames;
};

class StackArrangement : public testing::TestWithParam<StackCase> {};

// Three views of intrinsic widths 30, 90 and 60 and height 20 in a row 300 × 50.
TEST_P(StackArrangement, placesItsViews) {
    auto root = UIView::create(CGRect(0, 0, 300, 50));
    // Stack and root share one size, so the row has a fixed length to hand out and the
    // distribution alone decides the split.
    auto stack = UIStackView::create(CGRect(0, 0, 300, 50));
    root->addSubview(stack);
    std::vector<std::shared_ptr<Sized>> views{Sized::create({30, 20}), Sized::create({90, 20}),
                                              Sized::create({60, 20})};
    views[1]->setContentHuggingPriority(200, Axis::horizontal);  // the one that stretches under fill
    for (const auto& view : views) stack->addArrangedSubview(view);
    stack->setDistribution(GetParam().distribution);
    stack->setAlignment(GetParam().alignment);
    root->layoutIfNeeded();
    for (std::size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->frame(), GetParam().frames[i]) << i;
}

using Distribution = UIStackView::Distribution;
using Alignment = UIStackView::Alignment;
// Fill gives the middle view 300 - 30 - 60 = 210. Proportional filling scales the widths by 300 /
// 180, to 50, 150 and 100. Equal spacing shares the spare 120 as two gaps of 60. Equal centring
// puts the middle view's centre halfway between 15 and 270, at 142.5, so its left edge is at 97.5.
// Across the row, fill stretches to 50, while the others keep 20 and sit at 0, 15 or 30.
INSTANTIATE_TEST_SUITE_P(Table, StackArrangement,
                         testing::Values(StackCase{"fill",
                                                   Distribution::fill,
                                                   Alignment::fill,
                                                   {{0, 0, 30, 50}, {30, 0, 210, 50}, {240, 0, 60, 50}}},
                                         StackCase{"fillEqually",
                                                   Distribution::fillEqually,
                                                   Alignment::top,
                                                   {{0, 0, 100, 20}, {100, 0, 100, 20}, {200, 0, 100, 20}}},
                                         StackCase{"fillProportionally",
                                                   Distribution::fillProportionally,
                                                   Alignment::center,
                                                   {{0, 15, 50, 20}, {50, 15, 150, 20}, {200, 15, 100, 20}}},
                                         StackCase{"equalSpacing",
                                                   Distribution::equalSpacing,
                                                   Alignment::bottom,
                                                   {{0, 30, 30, 20}, {90, 30, 90, 20}, {240, 30, 60, 20}}},
                                         StackCase{"equalCentering",
                                                   Distribution::equalCentering,
                                                   Alignment::leading,
                                                   {{0, 0, 30, 20}, {97.5, 0, 90, 20}, {240, 0, 60, 20}}}),
                         [](const auto& info) { return info.param.name; });

// Three views of intrinsic widths 30, 90 and 60 and equal priorities in a fill row: the tie settles by index,
// and the frame is no longer ambiguous.
TEST(UIStackViewLayout, aFillRowSettlesATieOfPrioritiesByIndex) {
    struct Case {
        const char* name;
        double width;
        std::vector<double> widths;
    };
    // The three need 180. At 300 the spare 120 makes the last 60 + 120 = 180. At 120 the shortfall
    // is 60: the first gives all its 30 and the second the other 30. At 100 it is 80, so the
    // second gives 50 and keeps 40.
    for (const auto& c : {Case{"spare length goes to the last view", 300, {30, 90, 180}},
                          Case{"a shortfall is taken from the first view", 120, {0, 60, 60}},
                          Case{"then from the next", 100, {0, 40, 60}}}) {
        SCOPED_TRACE(c.name);
        auto root = UIView::create(CGRect(0, 0, c.width, 50));
        auto stack = UIStackView::create(CGRect(0, 0, c.width, 50));
        root->addSubview(stack);
        std::vector<std::shared_ptr<Sized>> views{Sized::create({30, 20}), Sized::create({90, 20}),
                                                  Sized::create({60, 20})};
        for (const auto& view : views) stack->addArrangedSubview(view);
        root->layoutIfNeeded();
        for (std::size_t i = 0; i < views.size(); ++i) {
            EXPECT_EQ(views[i]->frame().width(), c.widths[i]) << i;
            // Equal priorities alone would allow many splits, so the stack has to add something
            // that leaves one solution for each view.
            EXPECT_FALSE(views[i]->hasAmbiguousLayout()) << i;
        }
    }
}

TEST(UIStackViewLayout, aColumnOfFixedSizesWithSpacingHidingAndCustomSpacing) {
    auto root = UIView::create(CGRect(0, 0, 375, 667));
    auto stack = UIStackView::create();
    // The stack was created without a frame. Translating that would hold it at no size, whereas
    // here its size should grow from its content.
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setAxis(Axis::vertical);
    stack->setSpacing(10);
    stack->setAlignment(Alignment::leading);
    root->addSubview(stack);
    NSLayoutConstraint::activate({stack->topAnchor().constraintEqualTo(root->topAnchor(), 20),
                                  stack->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16)});
    auto a = Sized::create({100, 40}), b = Sized::create({80, 30}), c = Sized::create({120, 20});
    for (const auto& view : {a, b, c}) stack->addArrangedSubview(view);
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame(), CGRect(0, 0, 100, 40));
    EXPECT_EQ(b->frame(), CGRect(0, 50, 80, 30));
    EXPECT_EQ(c->frame(), CGRect(0, 90, 120, 20));
    // Just the top and leading edges are pinned. The widest view gives 120, and 40 + 10 + 30 + 10
    // + 20 gives 110.
    EXPECT_EQ(stack->frame(), CGRect(16, 20, 120, 110));

    // Replaces the general 10 after a alone. It stays tied to a, so when b is hidden it becomes
    // the gap between a and c.
    stack->setCustomSpacing(4, a);
    b->setHidden(true);
    root->layoutIfNeeded();
    EXPECT_EQ(b->frame().height(), 0);
    // The hidden view gives up its length and the spacing after it, leaving 40 + 4 = 44 above c
    // and 44 + 20 = 64 in all.
    EXPECT_EQ(c->frame(), CGRect(0, 44, 120, 20));
    EXPECT_EQ(stack->frame(), CGRect(16, 20, 120, 64));

    stack->setLayoutMargins({5, 6, 7, 8});
    // The margins have no effect on the arrangement until this is switched on. They then add 6 + 8
    // to the width and 5 + 7 to the height.
    stack->setLayoutMarginsRelativeArrangement(true);
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame(), CGRect(6, 5, 100, 40));
    EXPECT_EQ(stack->frame(), CGRect(16, 20, 134, 76));
}

// Layout direction

using Constraints = std::vector<std::shared_ptr<NSLayoutConstraint>>;

// A view 50 wide in a container 300 × 100 whose margins are 4 on the left and 12 on the right; where the
// view's constraints put it left to right and right to left.
struct DirectionCase {
    const char* name;
    // A function rather than a ready list, because the views it constrains are created anew inside
    // each test.
    std::function<Constraints(UIView& view, UIView& container)> constraints;
    // The expected left edge of the view in the container, whichever way the layout runs.
    double leftToRight, rightToLeft;
};

// Right to left, leading means the right edge and the sign of a constant turns with it. A leading
// inset of 10 gives 300 - 10 - 50 = 240. Ten past the centre puts the view's right edge at 140, so
// it starts at 90. The leading margin becomes the right one: 300 - 12 - 50 = 238. Left and right
// anchors give the same place both ways.
const std::vector<DirectionCase> directionCases{
    {"leadingInset",
     [](UIView& v, UIView& c) { return Constraints{v.leadingAnchor().constraintEqualTo(c.leadingAnchor(), 10)}; }, 10,
     240},
    {"trailingInset",
     [](UIView& v, UIView& c) { return Constraints{v.trailingAnchor().constraintEqualTo(c.trailingAnchor(), -10)}; },
     240, 10},
    {"leadingAfterTheCentre",
     [](UIView& v, UIView& c) { return Constraints{v.leadingAnchor().constraintEqualTo(c.centerXAnchor(), 10)}; }, 160,
     90},
    {"leadingMargin",
     [](UIView& v, UIView& c) {
         return Constraints{v.leadingAnchor().constraintEqualTo(c.layoutMarginsGuide()->leadingAnchor())};
     },
     4, 238},
    {"leftNeverFlips",
     [](UIView& v, UIView& c) { return Constraints{v.leftAnchor().constraintEqualTo(c.leftAnchor(), 10)}; }, 10, 10},
    {"rightNeverFlips",
     [](UIView& v, UIView& c) { return Constraints{v.rightAnchor().constraintEqualTo(c.rightAnchor(), -10)}; }, 240,
     240},
    {"leftMarginNeverFlips",
     [](UIView& v, UIView& c) {
         return Constraints{v.leftAnchor().constraintEqualTo(c.layoutMarginsGuide()->leftAnchor())};
     },
     4, 4},
};

// Where the direction comes from: the window's traits, or a container's own attribute.
struct DirectionSetting {
    const char* name;
    UIKit::UIUserInterfaceLayoutDirection device;
    UISemanticContentAttribute container;
    // The outcome to expect once both sources are weighed: the container's attribute wins when it
    // is set, else the device's direction holds.
    bool rightToLeft;
};

// Each setting meets each constraint case, four by seven, so 28 tests come from one body.
class LeadingAndTrailing : public testing::TestWithParam<std::tuple<DirectionSetting, DirectionCase>> {};

TEST_P(LeadingAndTrailing, followTheEffectiveDirection) {
    const auto& [setting, c] = GetParam();
    auto traits = Testing::DeviceTraits::rightToLeft();
    // The preset supplies the other traits and the direction alone is replaced, so the left to
    // right settings differ from the rest in nothing else.
    traits.layoutDirection = setting.device;
    // The traits stay in force while this object lives, so it must outlast the layout pass.
    Testing::DeviceTraits device(traits);
    auto window = UIWindow::create(CGRect(0, 0, 300, 100));
    auto container = UIView::create(CGRect(0, 0, 300, 100));
    container->setLayoutMargins({0, 4, 0, 12});
    container->setSemanticContentAttribute(setting.container);
    window->addSubview(container);
    auto view = constrained();
    container->addSubview(view);
    auto constraints = c.constraints(*view, *container);
    // The case settles the horizontal place. These three give the width, top and height, without
    // which the frame would be ambiguous.
    constraints.push_back(view->widthAnchor().constraintEqualToConstant(50));
    constraints.push_back(view->topAnchor().constraintEqualTo(container->topAnchor()));
    constraints.push_back(view->heightAnchor().constraintEqualToConstant(20));
    NSLayoutConstraint::activate(constraints);
    window->layoutIfNeeded();
    EXPECT_EQ(view->frame(), CGRect(setting.rightToLeft ? c.rightToLeft : c.leftToRight, 0, 50, 20));
}

using Direction = UIKit::UIUserInterfaceLayoutDirection;
// The two names are joined to tell all combinations apart in the test output, such as
// rightToLeftWindow_leadingInset.
INSTANTIATE_TEST_SUITE_P(
    Table, LeadingAndTrailing,
    testing::Combine(testing::Values(DirectionSetting{"leftToRightWindow", Direction::leftToRight,
                                                      UISemanticContentAttribute::unspecified, false},
                                     DirectionSetting{"rightToLeftWindow", Direction::rightToLeft,
                                                      UISemanticContentAttribute::unspecified, true},
                                     DirectionSetting{"forcedRightToLeftInALeftToRightWindow", Direction::leftToRight,
                                                      UISemanticContentAttribute::forceRightToLeft, true},
                                     DirectionSetting{"forcedLeftToRightInARightToLeftWindow", Direction::rightToLeft,
                                                      UISemanticContentAttribute::forceLeftToRight, false}),
                     testing::ValuesIn(directionCases)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

// Three views of intrinsic widths 30, 90 and 60, 10 apart, in a row 300 wide whose margins are 5 on the
// left and 15 on the right.
TEST(UIStackViewLayout, aRowRunsFromTheRightInARightToLeftWindow) {
    struct Case {
        UIKit::UIUserInterfaceLayoutDirection direction;
        // Listed in the order the views are arranged, not as they appear on the screen, so the
        // values fall when the row runs from the right.
        std::vector<double> xs;
    };
    // From the right, the first view ends at the margin, 300 - 15 = 285, and starts at 255. The
    // second ends 10 before that and starts at 245 - 170 = 75. The third ends at 65 and starts at
    // 5, the left margin.
    for (auto c : {Case{Direction::leftToRight, {5, 45, 225}}, Case{Direction::rightToLeft, {255, 75, 5}}}) {
        auto traits = Testing::DeviceTraits::rightToLeft();
        traits.layoutDirection = c.direction;
        Testing::DeviceTraits device(traits);
        auto window = UIWindow::create(CGRect(0, 0, 300, 50));
        auto stack = UIStackView::create(CGRect(0, 0, 300, 50));
        stack->setSpacing(10);
        stack->setLayoutMargins({0, 5, 0, 15});
        stack->setLayoutMarginsRelativeArrangement(true);
        window->addSubview(stack);
        std::vector<std::shared_ptr<Sized>> views{Sized::create({30, 20}), Sized::create({90, 20}),
                                                  Sized::create({60, 20})};
        // Makes the middle view take the spare length: 300 - 5 - 15 - 20 - 30 - 60 = 170.
        views[1]->setContentHuggingPriority(200, Axis::horizontal);
        for (const auto& view : views) stack->addArrangedSubview(view);
        window->layoutIfNeeded();
        std::vector<double> widths{30, 170, 60};
        for (std::size_t i = 0; i < views.size(); ++i)
            EXPECT_EQ(views[i]->frame(), CGRect(c.xs[i], 0, widths[i], 50)) << static_cast<int>(c.direction) << i;
    }
}

// Each change of direction, from the device or from an attribute above, lays the tree out anew; so does a
// constant changed while right to left.
TEST(LayoutEngine, aChangeOfDirectionLaysOutAgain) {
    auto window = UIWindow::create(CGRect(0, 0, 300, 100));
    auto container = UIView::create(CGRect(0, 0, 300, 100));
    window->addSubview(container);
    auto view = constrained();
    container->addSubview(view);
    auto inset = view->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 10);
    NSLayoutConstraint::activate({inset, view->widthAnchor().constraintEqualToConstant(50),
                                  view->topAnchor().constraintEqualTo(container->topAnchor()),
                                  view->heightAnchor().constraintEqualToConstant(20)});
    auto stack = UIStackView::create(CGRect(0, 50, 300, 50));
    stack->setLayoutMargins({0, 5, 0, 15});
    stack->setLayoutMarginsRelativeArrangement(true);
    auto item = Sized::create({30, 20});
    stack->addArrangedSubview(item);
    stack->addArrangedSubview(Sized::create({30, 20}));
    window->addSubview(stack);
    // Runs a pass before reading, so each check below sees the latest change. No check calls
    // setNeedsLayout: the change itself has to make the tree stale.
    auto x = [&] {
        window->layoutIfNeeded();
        return view->frame().minX();
    };
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(item->frame().minX(), 5);
    {
        // The window already exists when the traits change, so the change has to reach views that
        // were laid out before.
        Testing::DeviceTraits device(Testing::DeviceTraits::rightToLeft());
        // Leading is now the right edge: 300 - 10 - 50 = 240. With the constant at 20 the view
        // moves further left, to 230.
        EXPECT_EQ(x(), 240);
        EXPECT_EQ(item->frame().maxX(), 285);  // the right margin leads now
        inset->setConstant(20);
        EXPECT_EQ(x(), 230);
        // The container's attribute overrides the device for the view inside it, so the inset
        // counts from the left again.
        container->setSemanticContentAttribute(UISemanticContentAttribute::forceLeftToRight);
        EXPECT_EQ(x(), 20);
        // Without an attribute the container goes back to the device's direction, which is still
        // right to left here.
        container->setSemanticContentAttribute(UISemanticContentAttribute::unspecified);
        EXPECT_EQ(x(), 230);
    }
    // The device's traits ended with the block, so the layout runs left to right again, and the
    // constant set meanwhile is kept: 20, not 10.
    EXPECT_EQ(x(), 20);
    EXPECT_EQ(item->frame().minX(), 5);
}

}  // namespace
