/*
 * Presents a sheet through its custom presentation on a manually driven clock and checks where it
 * sits, how it is laid out and what moves or dismisses it. Constructing a Sheet sets the screen
 * size, presents the sheet and advances the clock by the length of the transition, so a test
 * starts from a sheet at rest; a later transition ends when the test advances the clock again. The
 * expected frames rest on one sum: the content's height plus 92, placed against the bottom of the
 * container.
 */
#include "SiltraKit/Sources/Siltra/ActionSheet/ActionSheetViewController.hpp"

#include <gtest/gtest.h>

#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/UIKit/Application/UIScreen.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Text/UIKeyboard.hpp"
#include "SiltraKit/Sources/Siltra/ActionSheet/ModalPresentationController.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "testing/DeviceTraits.hpp"

namespace {

using namespace SiltraKit;
using UIKit::CGPoint;
using UIKit::CGRect;
using UIKit::NSLayoutAttribute;

// A sheet presented from a window of the screen's size; by default 300 high from its content, a spacer
// of 208 between the drag indicator's 32 above and the 60 below.
struct Sheet {
    Dispatch::ManualClock clock;
    // Read before the constructor body changes the shared main screen; the destructor puts it
    // back, so one test's size does not reach the next.
    CGRect screenBefore = UIKit::UIScreen::main()->bounds();
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<UIKit::UIViewController> root = UIKit::UIViewController::create();
    std::shared_ptr<ActionSheetViewController> sheet;

    explicit Sheet(std::vector<ActionSheetItem> items = {ActionSheetItem::spacer(208)},
                   UIKit::CGSize screen = {400, 800}, UIKit::CGFloat threshold = 10)
        : window(UIKit::UIWindow::create({{0, 0}, screen})) {
        UIKit::UIScreen::main()->setBounds({{0, 0}, screen});
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        sheet = ActionSheetViewController::create(std::move(items), threshold);
        sheet->setModalPresentationStyle(UIKit::UIModalPresentationStyle::custom);
        // The sheet acts as its own transitioning delegate, which UIKit asks for a presentation
        // controller only with the custom style; both settings have to be in place before present.
        sheet->setTransitioningDelegate(sheet);
        root->present(sheet, true);
        clock.advance(UIKit::UIViewController::transitionDuration());
    }
    ~Sheet() { UIKit::UIScreen::main()->setBounds(screenBefore); }

    std::shared_ptr<UIKit::UIPanGestureRecognizer> pan() {
        return std::dynamic_pointer_cast<UIKit::UIPanGestureRecognizer>(sheet->view()->gestureRecognizers().at(0));
    }
    UIKit::CGFloat y() { return sheet->view()->frame().origin.y; }
};

TEST(ActionSheetViewController, LaysOutAnIndicatorOverTheStack) {
    Sheet s;
    auto view = s.sheet->view();
    EXPECT_EQ(view->backgroundColor(), SiltraAsset::Color::Background::base().color());
    EXPECT_EQ(view->layer()->cornerRadius, 10);
    // Y grows downwards, so the two minY corners are the top ones; the bottom corners stay square.
    EXPECT_EQ(view->layer()->maskedCorners,
              QuartzCore::CACornerMask::layerMinXMinYCorner | QuartzCore::CACornerMask::layerMaxXMinYCorner);
    EXPECT_EQ(view->autoresizingMask(), UIKit::UIViewAutoresizing::flexibleHeight);
    auto indicator = s.sheet->dragIndicator();
    EXPECT_EQ(indicator->layer()->cornerRadius, 2);
    EXPECT_EQ(view->subviews().at(0), indicator);
    auto stack = std::dynamic_pointer_cast<UIKit::UIStackView>(view->subviews().at(1));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->spacing(), 10);
    EXPECT_EQ(stack->distribution(), UIKit::UIStackView::Distribution::equalSpacing);

    // A constant is added to the other item's edge, so right and bottom insets are negative. The
    // bottom is an inequality: the stack may end more than 60 above the sheet's bottom but not
    // closer. From the top, 8 + 4 + 20 puts the stack at 32.
    struct Expected {
        UIKit::UIView* first;
        NSLayoutAttribute attribute;
        UIKit::NSLayoutRelation relation;
        UIKit::CGFloat constant;
    };
    using R = UIKit::NSLayoutRelation;
    std::vector<Expected> expected{
        {stack.get(), NSLayoutAttribute::bottom, R::lessThanOrEqual, -60},
        {stack.get(), NSLayoutAttribute::right, R::equal, -32},
        {stack.get(), NSLayoutAttribute::left, R::equal, 32},
        {stack.get(), NSLayoutAttribute::top, R::equal, 20},
        {indicator.get(), NSLayoutAttribute::top, R::equal, 8},
        {indicator.get(), NSLayoutAttribute::height, R::equal, 4},
        {indicator.get(), NSLayoutAttribute::width, R::equal, 36},
        {indicator.get(), NSLayoutAttribute::centerX, R::equal, 0},
    };
    // A constraint lives on the nearest common ancestor of its items, so the indicator's own width
    // and height sit on the indicator and not on the sheet's view; both lists are needed.
    std::vector<std::shared_ptr<UIKit::NSLayoutConstraint>> all(view->constraints());
    all.insert(all.end(), indicator->constraints().begin(), indicator->constraints().end());
    for (const auto& e : expected) {
        auto found = std::find_if(all.begin(), all.end(), [&](const auto& c) {
            return c->firstItem().get() == e.first && c->firstAttribute() == e.attribute &&
                   c->relation() == e.relation && c->constant() == e.constant &&
                   c->priority() == UIKit::UILayoutPriority::required();
        });
        EXPECT_NE(found, all.end()) << static_cast<int>(e.attribute) << " " << e.constant;
    }
    EXPECT_FALSE(s.pan()->delaysTouchesBegan());
    EXPECT_FALSE(s.pan()->delaysTouchesEnded());
}

// The stack's sides pin to left and right, so the sheet does not turn round in a right-to-left window.
TEST(ActionSheetViewController, KeepsItsStackWhereItIsInARightToLeftWindow) {
    // Each call presents a new sheet and returns copies of two frames. The right-to-left traits
    // are set between the calls, so the second sheet is laid out under them from the start.
    auto frames = [] {
        Sheet s;
        return std::pair(s.sheet->view()->subviews().at(1)->frame(), s.sheet->dragIndicator()->frame());
    };
    auto leftToRight = frames();
    Testing::DeviceTraits device(Testing::DeviceTraits::rightToLeft());
    EXPECT_EQ(frames(), leftToRight);
}

TEST(ActionSheetViewController, SitsAtTheBottomOverADimmerAndFollowsADragPastTheThreshold) {
    Sheet s;
    auto presentation = std::dynamic_pointer_cast<ModalPresentationController>(s.sheet->presentationController());
    ASSERT_NE(presentation, nullptr);
    EXPECT_EQ(s.sheet->view()->frame(), CGRect(0, 500, 400, 300));
    EXPECT_EQ(presentation->dimmingView()->alpha(), 1);
    // The colour carries the 0.4 shade itself; the view's alpha, 1 here, is what fades the dimmer
    // in and out.
    EXPECT_EQ(presentation->dimmingView()->backgroundColor(), UIKit::UIColor(0, 0, 0, 0.4));
    EXPECT_EQ(presentation->containerView()->subviews().front(), presentation->dimmingView());

    // The points are total translations since the pan began, and the threshold is 10. An upward
    // -30 and a downward 5 both stay under it.
    UIKit::UserActions::pan(s.pan(), {CGPoint{0, -30}, CGPoint{0, 5}});  // never reaches the threshold
    EXPECT_EQ(s.y(), 500);
    // 20 and 30 are past the threshold and move the sheet from 500 to 520 and 530. The last 4 is
    // below it, so it neither moves the sheet back nor dismisses it.
    UIKit::UserActions::pan(s.pan(), {CGPoint{0, 20}, CGPoint{0, 30}, CGPoint{0, 4}});  // back below before ending
    EXPECT_EQ(s.y(), 530);  // followed the finger, not ahead of it, and stays
    EXPECT_EQ(s.root->presentedViewController(), s.sheet);
    // This pan starts from 530, and a translation equal to the threshold counts: the sheet goes to
    // 540 and the end of the pan dismisses it. The clock has not moved since, so the checks see
    // the state the transition is heading for.
    UIKit::UserActions::pan(s.pan(), {CGPoint{0, 10}});  // ends at the threshold
    EXPECT_EQ(s.y(), 540);
    EXPECT_EQ(s.root->presentedViewController(), nullptr);
    EXPECT_EQ(presentation->dimmingView()->alpha(), 0);
}

TEST(ActionSheetViewController, ADragTheUserGivesUpLeavesTheSheetOverItsDimmer) {
    Sheet s;
    auto presentation = std::dynamic_pointer_cast<ModalPresentationController>(s.sheet->presentationController());
    UIKit::UserActions::pan(s.pan(), {CGPoint{0, 10}});
    // The flag has to be set between the start of the dismissal and the clock's advance, since the
    // outcome is settled when the transition ends; the sheet and its dimmer then stay in place.
    s.sheet->transitionCoordinator()->context()->setTransitionWasCancelled(true);
    s.clock.advance(UIKit::UIViewController::transitionDuration());
    EXPECT_EQ(s.root->presentedViewController(), s.sheet);
    EXPECT_EQ(s.sheet->view()->window(), s.window);
    EXPECT_EQ(presentation->dimmingView()->alpha(), 1);
    EXPECT_EQ(presentation->dimmingView()->superview(), presentation->containerView());
}

TEST(ActionSheetViewController, ATapOnTheDimmerDismisses) {
    Sheet s;
    auto presentation = std::dynamic_pointer_cast<ModalPresentationController>(s.sheet->presentationController());
    auto tap = std::dynamic_pointer_cast<UIKit::UITapGestureRecognizer>(
        presentation->dimmingView()->gestureRecognizers().at(0));
    EXPECT_TRUE(UIKit::UserActions::tap(tap));
    EXPECT_EQ(s.root->presentedViewController(), nullptr);
}

TEST(ActionSheetViewController, MovesWithTheKeyboard) {
    // A keyboard docked at the bottom: the sheet's bottom meets its top, then the screen's bottom again.
    for (auto screen : {UIKit::CGSize{400, 800}, UIKit::CGSize{375, 667}, UIKit::CGSize{320, 568}}) {
        Sheet s({ActionSheetItem::spacer(208)}, screen);
        // On the 800 high screen the keyboard's top is at 540, so the 300 high sheet moves up to
        // 240.
        UIKit::UserActions::showKeyboard({0, screen.height - 260, screen.width, 260});
        EXPECT_EQ(s.sheet->view()->frame(), CGRect(0, screen.height - 260 - 300, screen.width, 300)) << screen.width;
        Foundation::NotificationCenter::default_()->post(UIKit::keyboardWillChangeFrameNotification());
        EXPECT_EQ(s.y(), screen.height - 560);  // no end frame: ignored
        UIKit::UserActions::hideKeyboard();
        EXPECT_EQ(s.sheet->view()->frame(), CGRect(0, screen.height - 300, screen.width, 300)) << screen.width;
    }
}

TEST(ModalPresentationController, FrameIsTheClampedBottomSliceOfTheInsetContainer) {
    struct Case {
        UIKit::CGFloat content;
        CGRect frame;
    };
    // The insets set below leave a slice from 20 to 360 across and from 10 to 770 down in the 400
    // × 800 container. 208 + 92 gives 300, so the sheet starts at 770 - 300 = 470. A sheet of 2000
    // is cut to the 760 available and starts at 10.
    for (auto c : {Case{208, {20, 470, 340, 300}}, Case{2000 - 92, {20, 10, 340, 760}}}) {
        Sheet s({ActionSheetItem::spacer(c.content)});
        auto presentation = s.sheet->presentationController();
        presentation->containerView()->setAlignmentRectInsets({10, 20, 30, 40});
        EXPECT_EQ(presentation->frameOfPresentedViewInContainerView(), c.frame) << c.content;
    }
}

// The slice is the sheet's compressed height at the container's width: the content's height plus 92.
TEST(ModalPresentationController, TheSheetTakesItsContentsHeightAtTheBottomOfTheScreen) {
    struct Case {
        UIKit::CGSize screen;
        std::vector<UIKit::CGFloat> spacers;
        UIKit::CGFloat height;
    };
    // 92 is the 32 above the stack and the 60 below. The stack adds 10 between neighbours: 100 and
    // 50 have one gap and give 252, three of 40 have two and give 232.
    for (const auto& c : std::vector<Case>{{{375, 667}, {}, 92},
                                           {{320, 568}, {}, 92},
                                           {{375, 667}, {100}, 192},
                                           {{320, 568}, {100, 50}, 92 + 150 + 10},
                                           {{375, 667}, {40, 40, 40}, 92 + 120 + 20}}) {
        std::vector<ActionSheetItem> items;
        for (auto height : c.spacers) items.push_back(ActionSheetItem::spacer(height));
        Sheet s(std::move(items), c.screen);
        auto view = s.sheet->view();
        auto label = std::to_string(c.screen.width) + " " + std::to_string(c.spacers.size());
        // The width is required and the height only a weak wish for the smallest size, so the
        // constraints of the content decide the height.
        EXPECT_EQ(
            view->systemLayoutSizeFitting({c.screen.width, UIKit::UIView::layoutFittingCompressedSize().height},
                                          UIKit::UILayoutPriority::required(), UIKit::UILayoutPriority::defaultLow())
                .height,
            c.height)
            << label;
        EXPECT_EQ(view->frame(), CGRect(0, c.screen.height - c.height, c.screen.width, c.height)) << label;
        // The drag indicator, 36 × 4, centred 8 below the top; the stack 32 from each side, 20 below it.
        EXPECT_EQ(s.sheet->dragIndicator()->frame(), CGRect((c.screen.width - 36) / 2, 8, 36, 4)) << label;
        EXPECT_EQ(view->subviews().at(1)->frame(), CGRect(32, 32, c.screen.width - 64, c.height - 92)) << label;
    }
}

TEST(ModalPresentationController, ResizingRecomputesTheSliceAndABeginAgainReusesTheDimmer) {
    Sheet s;
    auto presentation = std::dynamic_pointer_cast<ModalPresentationController>(s.sheet->presentationController());
    // The height stays 300 while the container shrinks to 400, so the top moves to 100.
    UIKit::UserActions::resizePresentation(s.sheet, {800, 400});
    EXPECT_EQ(s.sheet->view()->frame(), CGRect(0, 100, 800, 300));
    auto dimming = presentation->dimmingView();
    EXPECT_EQ(dimming->autoresizingMask(),
              UIKit::UIViewAutoresizing::flexibleWidth | UIKit::UIViewAutoresizing::flexibleHeight);
    auto subviews = presentation->containerView()->subviews().size();
    // Called directly a second time: it sets the alpha back to 0 for a fade-in and must not insert
    // another dimmer, which the view count taken before would show.
    presentation->presentationTransitionWillBegin();  // no transition runs: the alpha stays 0
    EXPECT_EQ(presentation->dimmingView(), dimming);
    EXPECT_EQ(dimming->alpha(), 0);
    EXPECT_EQ(presentation->containerView()->subviews().size(), subviews);
}

}  // namespace
