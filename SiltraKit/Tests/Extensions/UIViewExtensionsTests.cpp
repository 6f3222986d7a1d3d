/*
 * Tests the view, button and colour helpers: borders added as tagged subviews, a delayed call
 * driven by an animated timing view, animated titles, and colour values. Borders are checked
 * twice, first as the frame and constraints they get at once on a receiver of known size, then as
 * the frame that layout gives them on various screen widths. The delay tests run on a manual
 * clock, so time passes only when a test advances it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Resources/UITraitCollection.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIButtonExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIColorExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIViewExtensions.hpp"
#include "testing/DeviceTraits.hpp"
#include "testing/PhoneScreenTest.hpp"

namespace {

using namespace SiltraKit;
using UIKit::CGRect;
using UIKit::NSLayoutAttribute;
using UIKit::UIColor;
using UIKit::UIRectEdge;
using UIKit::UIView;
using Attribute = NSLayoutAttribute;

// Each constraint of a border as (attribute, whether it pins to the receiver, constant).
using Pin = std::tuple<Attribute, bool, double>;

// Gathers the border's constraints from both views, because those to the receiver and the border's
// own size may be held by different ones. Sorting makes the result independent of the order in
// which they were added.
std::vector<Pin> pins(const UIView& receiver, const UIView& border) {
    std::vector<Pin> result;
    auto collect = [&](const UIView& holder) {
        for (const auto& c : holder.constraints()) {
            EXPECT_EQ(c->firstItem().get(), &border);
            if (c->secondItem()) {
                EXPECT_EQ(c->secondAttribute(), c->firstAttribute());
            }
            // A size constraint has no second item, so it is recorded as not pinned to the
            // receiver.
            result.emplace_back(c->firstAttribute(), c->secondItem().get() == &receiver, c->constant());
        }
    };
    collect(receiver);
    collect(border);
    std::ranges::sort(result);
    return result;
}

TEST(AddBorder, eachSingleEdgeGetsItsFrameAndAbsoluteConstraints) {
    struct Case {
        UIRectEdge edge;
        CGRect frame;
        std::vector<Pin> pins;
    };
    // On a receiver of 200 by 40 with thickness 2, the bottom border starts at 40 - 2 = 38 and the
    // right one at 200 - 2 = 198. Each has three edge pins and one size, that of its thin side.
    for (const auto& c : std::vector<Case>{
             {UIRectEdge::bottom,
              {0, 38, 200, 2},
              {{Attribute::left, true, 0},
               {Attribute::right, true, 0},
               {Attribute::bottom, true, 0},
               {Attribute::height, false, 2}}},
             {UIRectEdge::top,
              {0, 0, 200, 2},
              {{Attribute::left, true, 0},
               {Attribute::right, true, 0},
               {Attribute::top, true, 0},
               {Attribute::height, false, 2}}},
             {UIRectEdge::left,
              {0, 0, 2, 40},
              {{Attribute::left, true, 0},
               {Attribute::top, true, 0},
               {Attribute::bottom, true, 0},
               {Attribute::width, false, 2}}},
             {UIRectEdge::right,
              {198, 0, 2, 40},
              {{Attribute::right, true, 0},
               {Attribute::top, true, 0},
               {Attribute::bottom, true, 0},
               {Attribute::width, false, 2}}},
         }) {
        // The origin is not zero, so a border placed by the receiver's frame instead of its bounds
        // would be off by 10.
        auto view = UIView::create(CGRect(10, 10, 200, 40));
        // A subview that is already there shows that the border is added after it, as the last
        // one.
        view->addSubview(UIView::create());
        addBorder(*view, c.edge, UIColor::black(), 2);
        auto border = view->subviews().back();
        EXPECT_EQ(border->tag(), 999999999);
        EXPECT_FALSE(border->translatesAutoresizingMaskIntoConstraints());
        EXPECT_EQ(border->backgroundColor(), UIColor::black());
        // No layout has been forced yet, so this is the frame the border was given when it was
        // added.
        EXPECT_EQ(border->frame(), c.frame);
        auto expected = c.pins;
        std::ranges::sort(expected);
        EXPECT_EQ(pins(*view, *border), expected);
    }
}

TEST(AddBorder, aCombinedOrEmptyEdgeAddsATaggedViewWithoutFrameOrConstraints) {
    auto view = UIView::create(CGRect(0, 0, 100, 30));
    // Only a single edge has a position; a combination is not split into two borders, so each of
    // these calls adds exactly one view.
    addBorder(*view, UIRectEdge::top | UIRectEdge::bottom, UIColor::black(), 1);
    addBorder(*view, UIRectEdge{}, UIColor::black(), 1);
    ASSERT_EQ(view->subviews().size(), 2u);
    for (const auto& border : view->subviews()) {
        EXPECT_EQ(border->tag(), borderViewTag);
        EXPECT_EQ(border->frame(), CGRect::zero());
        EXPECT_TRUE(border->constraints().empty());
    }
    EXPECT_TRUE(view->constraints().empty());
}

TEST(RemoveAllBorders, removesOnlyTheDirectTaggedSubviews) {
    auto view = UIView::create(CGRect(0, 0, 100, 30));
    auto plain = UIView::create(), child = UIView::create();
    view->addSubview(plain);
    view->addSubview(child);
    addBorder(*view, UIRectEdge::top, UIColor::black(), 1);
    // The same edge twice gives two borders, as adding does not replace an earlier one; with the
    // two plain views that makes four subviews.
    addBorder(*view, UIRectEdge::top, UIColor::black(), 1);
    addBorder(*child, UIRectEdge::left, UIColor::black(), 1);
    EXPECT_EQ(view->subviews().size(), 4u);

    removeAllBorders(*view);
    EXPECT_EQ(view->subviews(), (std::vector{plain, child}));
    // The child's own border stays, because removal does not go down into subviews.
    EXPECT_EQ(child->subviews().size(), 1u);
    // The pins to the removed borders must go with them, or the receiver would keep constraints to
    // views it no longer has.
    EXPECT_TRUE(view->constraints().empty());
}

class AfterDelayTest : public testing::Test {
protected:
    // gtest builds the fixture anew for each test, so each one starts with its own clock.
    Dispatch::ManualClock clock;
};

TEST_F(AfterDelayTest, callsOnceAfterTheDelayHavingRemovedItsTimingView) {
    auto view = UIView::create();
    std::vector<std::size_t> subviewsWhenCalled;
    // Records the number of subviews at the moment of the call: a 0 proves that the timing view
    // was removed before the callback ran, not after.
    afterDelay(*view, 60, [&] { subviewsWhenCalled.push_back(view->subviews().size()); });
    ASSERT_EQ(view->subviews().size(), 1u);
    auto timing = view->subviews().front();
    EXPECT_EQ(timing->frame(), CGRect::zero());
    EXPECT_EQ(timing->alpha(), 0.01);  // animated from 0

    // Stops just short of the delay; the next 0.1 completes the 60.
    clock.advance(59.9);
    EXPECT_TRUE(subviewsWhenCalled.empty());
    clock.advance(0.1);
    EXPECT_EQ(subviewsWhenCalled, std::vector<std::size_t>{0});
    clock.advance(100);
    EXPECT_EQ(subviewsWhenCalled.size(), 1u);
}

TEST_F(AfterDelayTest, aZeroDelayStillCallsOnceLater) {
    auto view = UIView::create();
    int calls = 0;
    afterDelay(*view, 0, [&] { ++calls; });
    // Even with no delay the callback must not run inside afterDelay itself, so callers can rely
    // on it coming later.
    EXPECT_EQ(calls, 0);
    clock.advance(0);
    // Advancing by zero and then draining covers completion by the clock as well as by a block
    // waiting on the main queue.
    Dispatch::MainQueue::drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(view->subviews().empty());
}

TEST(SetTitleAnimated, setsOrClearsTheTitleInsideAnAnimation) {
    auto button = UIKit::UIButton::create();
    setTitleAnimated(*button, 0.25, "Sent", UIKit::UIControl::State::normal);
    EXPECT_EQ(button->title(UIKit::UIControl::State::normal), "Sent");
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.25);
    // An absent title clears the one set before, rather than leaving it or setting an empty
    // string.
    setTitleAnimated(*button, 0.25, std::nullopt, UIKit::UIControl::State::normal);
    EXPECT_EQ(button->title(UIKit::UIControl::State::normal), std::nullopt);
}

TEST(UIColorExtensions, alphaIsZeroWithoutComponentsAndTheBackgroundFollowsTheAppearance) {
    EXPECT_EQ(alpha(UIColor(1, 0, 0, 1)), 1);
    EXPECT_EQ(alpha(UIColor(1, 0, 0, 0.5)), 0.5);
    // A pattern colour is made from an image and has no alpha component to read, which gives 0 and
    // not 1.
    EXPECT_EQ(alpha(UIColor::patternImage(UIKit::UIImage("Stripes", {2, 2}))), 0);

    auto background = compatibleSystemBackground();
    EXPECT_EQ(background.resolved(), UIColor::white());
    // The same colour object is resolved again under dark traits, so it must look up the
    // appearance at that moment and not when it was made.
    UIKit::UITraitCollection::setCurrent({UIKit::UIUserInterfaceStyle::dark});
    EXPECT_EQ(background.resolved(), UIColor::black());
    // The current traits outlive this test, so they are put back to the default for the ones that
    // follow.
    UIKit::UITraitCollection::setCurrent({});
}

using AddBorderGeometry = Testing::PhoneScreenTest;

TEST_P(AddBorderGeometry, eachBorderRunsAlongItsEdgeOfTheLaidOutReceiver) {
    struct Case {
        UIRectEdge edge;
        CGRect frame;  // on a receiver of width w and 40 high
    };
    auto w = width();
    for (const auto& c : {Case{UIRectEdge::bottom, {0, 37, w, 3}}, Case{UIRectEdge::top, {0, 0, w, 3}},
                          Case{UIRectEdge::left, {0, 0, 3, 40}}, Case{UIRectEdge::right, {w - 3, 0, 3, 40}}}) {
        auto view = UIView::create();
        // An empty view has no height of its own, so this fixes the 40 that the expected frames
        // count on: the bottom border lies at 40 - 3 = 37.
        view->heightAnchor().constraintEqualToConstant(40)->setActive(true);
        addBorder(*view, c.edge, UIColor::black(), 3);  // before the receiver has a size
        Testing::ScreenLayout layout(view, screen());
        EXPECT_EQ(view->subviews().back()->frame(), c.frame);
    }
}

// The border pins to left and right, so it keeps its side; a view pinned to the leading edge shows that the
// layout does run right to left.
TEST_P(AddBorderGeometry, aLeftBorderStaysLeftInARightToLeftLayout) {
    // Kept in a variable for the whole test, so that it is in force when the layout below runs.
    Testing::DeviceTraits device(Testing::DeviceTraits::rightToLeft());
    auto w = width();
    auto view = UIView::create();
    view->heightAnchor().constraintEqualToConstant(40)->setActive(true);
    auto leading = UIView::create();
    leading->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(leading);
    UIKit::NSLayoutConstraint::activate({leading->leadingAnchor().constraintEqualTo(view->leadingAnchor(), 10),
                                         leading->widthAnchor().constraintEqualToConstant(20),
                                         leading->topAnchor().constraintEqualTo(view->topAnchor()),
                                         leading->heightAnchor().constraintEqualToConstant(20)});
    addBorder(*view, UIRectEdge::left, UIColor::black(), 3);
    Testing::ScreenLayout layout(view, screen());
    EXPECT_EQ(view->effectiveUserInterfaceLayoutDirection(), UIKit::UIUserInterfaceLayoutDirection::rightToLeft);
    EXPECT_EQ(view->subviews().back()->frame(), CGRect(0, 0, 3, 40));
    // Leading means the right side here: 10 in from it and 20 wide puts the left side at w - 10 -
    // 20 = w - 30.
    EXPECT_EQ(leading->frame(), CGRect(w - 30, 0, 20, 20));
}

// Parameterised tests have no cases until they are instantiated; this supplies the phone screens
// they run on.
INSTANTIATE_PHONE_SCREENS(AddBorderGeometry);

}  // namespace
