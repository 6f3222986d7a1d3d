/*
 * Checks that simulated taps reach a control, a recogniser or a table row just where a finger
 * could. Each tap is aimed at a target but goes to whatever lies on top at that point, so the
 * result says whether the target itself got it, and the counters show who did. Table taps first
 * scroll the row into view when scrolling is enabled, so content offsets are checked along with
 * selections. The fixtures build a shown window and lay it out before anything is tapped.
 */
#include "Platform/UIKit/Gestures/UserActions.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Gestures/UIGestureRecognizer.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "testing/BlockCell.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using Testing::ActionCounter;
using UIKit::UIButton;
using UIKit::UIControl;
using UIKit::UIView;
namespace UserActions = UIKit::UserActions;

// A button in a container in a shown window, as on a screen.
struct ButtonOnScreen {
    // Members initialise in the order they are declared, and taps reads *button, so button has to
    // stay above it. On the window the button spans (30, 110) to (150, 154), with its centre at
    // (70, 32) of the container.
    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<UIView> container = UIView::create({20, 100, 300, 200});
    std::shared_ptr<UIButton> button = UIButton::create({10, 10, 120, 44});
    std::shared_ptr<ActionCounter> taps = ActionCounter::listening(*button, UIControl::Event::touchUpInside);
    ButtonOnScreen() {
        window->addSubview(container);
        container->addSubview(button);
    }
};

TEST(UserActionsTap, aTapReachesAControlAtItsCentreOrAtAPointOfIt) {
    ButtonOnScreen screen;
    EXPECT_TRUE(UserActions::tap(screen.button));
    EXPECT_TRUE(UserActions::tap(screen.button, UIKit::CGPoint{119, 0}));
    // The right edge is exclusive: the button is 120 wide, so x 119 is its last whole point and
    // 120 already misses.
    EXPECT_FALSE(UserActions::tap(screen.button, UIKit::CGPoint{120, 0}));
    EXPECT_EQ(screen.taps->count, 2);
}

TEST(UserActionsTap, aTapOnAControlThatAUserCouldNotTouchDoesNothing) {
    // Each entry spoils one condition of a screen that would otherwise take the tap, so a failure
    // points at that condition alone.
    const std::vector<std::pair<std::string, std::function<void(ButtonOnScreen&)>>> cases{
        {"covered",
         [](ButtonOnScreen& s) {
             // The cover is a plain view with no action. It still stops the tap, because it takes
             // touches by default and was added after the button.
             s.container->addSubview(UIView::create({0, 0, 300, 200}));
         }},
        {"hidden", [](ButtonOnScreen& s) { s.button->setHidden(true); }},
        {"in a hidden container", [](ButtonOnScreen& s) { s.container->setHidden(true); }},
        {"alpha 0.005", [](ButtonOnScreen& s) { s.button->setAlpha(0.005); }},
        {"user interaction off above", [](ButtonOnScreen& s) { s.container->setUserInteractionEnabled(false); }},
        {"disabled", [](ButtonOnScreen& s) { s.button->setEnabled(false); }},
        {"zero size",
         [](ButtonOnScreen& s) {
             s.button->setFrame({10, 10, 0, 0});
         }},
        {"never laid out", [](ButtonOnScreen& s) { s.button->setFrame({}); }},
        {"off-screen",
         [](ButtonOnScreen& s) {
             // The button's centre moves to x 380 + 10 + 60 = 450, so this case relies on the
             // shown window being narrower than that.
             s.container->setFrame({380, 100, 300, 200});
         }},
        {"clipped out",
         [](ButtonOnScreen& s) {
             s.container->setClipsToBounds(true);
             // The centre is now (310, 202), just outside the container's 300 × 200, although a
             // corner of the button still shows inside it.
             s.button->setFrame({250, 180, 120, 44});
         }},
        {"outside a container of no size",
         [](ButtonOnScreen& s) {
             // The container does not clip, so the button would still be drawn. The touch is
             // refused because its point lies outside the parent's bounds.
             s.container->setFrame({20, 100, 0, 0});
         }},
        {"in a hidden window", [](ButtonOnScreen& s) { s.window->setHidden(true); }},
        {"in no window", [](ButtonOnScreen& s) { s.container->removeFromSuperview(); }},
    };
    for (const auto& [name, change] : cases) {
        // A fresh screen for each case keeps one change from leaking into the next.
        ButtonOnScreen screen;
        change(screen);
        EXPECT_FALSE(UserActions::tap(screen.button)) << name;
        EXPECT_EQ(screen.taps->count, 0) << name;
    }
}

TEST(UserActionsTap, whatCoversAControlTakesTheTap) {
    ButtonOnScreen screen;
    auto cover = UIButton::create({0, 0, 300, 200});
    auto coverTaps = ActionCounter::listening(*cover, UIControl::Event::touchUpInside);
    screen.container->addSubview(cover);
    // False although a control did act: the result speaks for the button that was named, not for
    // whether anything handled the tap.
    EXPECT_FALSE(UserActions::tap(screen.button));
    EXPECT_EQ(screen.taps->count, 0);
    EXPECT_EQ(coverTaps->count, 1);
}

TEST(UserActionsTap, aLabelOverAButtonLetsTheTapThroughOnlyWhenItTakesNoTouches) {
    ButtonOnScreen screen;
    auto label = UIKit::UILabel::create({0, 0, 300, 200});
    screen.container->addSubview(label);
    EXPECT_TRUE(UserActions::tap(screen.button));
    label->setUserInteractionEnabled(true);
    EXPECT_FALSE(UserActions::tap(screen.button));
    EXPECT_EQ(screen.taps->count, 1);
}

TEST(UserActionsTap, aTouchOnAViewInsideAControlTravelsUpToTheControl) {
    ButtonOnScreen screen;
    // Covers 40 to 70 by 7 to 37 of the button, so the tap at its centre, (60, 22), lands on the
    // badge first.
    auto badge = UIView::create({40, 7, 30, 30});  // takes touches, handles none
    screen.button->addSubview(badge);
    EXPECT_TRUE(UserActions::tap(screen.button));
    EXPECT_EQ(screen.taps->count, 1);
}

// The unnamed namespace keeps this type apart from the Listener of the recogniser tests, which has
// other members.
struct Listener : Foundation::NSObject {
    void tapped() { ++taps; }
    int taps = 0;
};

TEST(UserActionsTap, aTapRecogniserSeesTapsInsideItsViewThatNoControlTakes) {
    ButtonOnScreen screen;
    auto listener = std::make_shared<Listener>();
    auto recognizer = UIKit::UITapGestureRecognizer::create(listener, UIKIT_GESTURE_ACTION(Listener, tapped));
    screen.container->addGestureRecognizer(recognizer);
    auto plain = UIView::create({0, 0, 300, 200});
    // Index 0 puts it at the back, so the button keeps its own area and plain takes the touches
    // around it.
    screen.container->insertSubview(plain, 0);  // behind the button
    EXPECT_TRUE(UserActions::tap(recognizer));
    EXPECT_EQ(listener->taps, 1);

    EXPECT_TRUE(UserActions::tap(screen.button));  // the control wins over the recogniser above it
    EXPECT_EQ(screen.taps->count, 1);
    EXPECT_EQ(listener->taps, 1);

    screen.button->setFrame({0, 0, 300, 200});
    // The button now fills the container, leaving no point where the recogniser could win. The tap
    // is still delivered, which is why the button's count rises to 2.
    EXPECT_FALSE(UserActions::tap(recognizer));
    EXPECT_EQ(screen.taps->count, 2);
}

struct Rows : UIKit::UITableViewDataSource, UIKit::UITableViewDelegate {
    // Two rows in one section. Index paths are written row first, so {1, 0} is the second row.
    std::size_t numberOfRowsInSection(UIKit::UITableView&, std::size_t) override { return 2; }
    std::shared_ptr<UIKit::UITableViewCell> cellForRowAt(UIKit::UITableView&, const Foundation::IndexPath&) override {
        return UIKit::UITableViewCell::create(UIKit::UITableViewCell::CellStyle::default_, std::nullopt);
    }
    void didSelectRowAt(UIKit::UITableView&, const Foundation::IndexPath& indexPath) override {
        selected.push_back(indexPath);
    }
    // Kept in the order of selection, so the tests can check both which rows were chosen and that
    // a failed tap added none.
    std::vector<Foundation::IndexPath> selected;
};

TEST(UserActionsTap, aRowIsSelectedOnlyWhenTheTapLandsInsideItsCell) {
    auto window = Testing::shownWindow();
    auto table = UIKit::UITableView::create({0, 0, 375, 60},
                                            UIKit::UITableView::Style::plain);  // the second row of 44 is cut at 60
    table->setRowHeight(44);
    auto rows = std::make_shared<Rows>();
    table->setDataSource(rows);
    table->setDelegate(rows);
    window->addSubview(table);
    window->layoutIfNeeded();

    EXPECT_TRUE(UserActions::tapRow(table, {0, 0}));
    table->setScrollEnabled(false);
    EXPECT_FALSE(UserActions::tapRow(table, {1, 0})) << "its middle, at 66, lies below the table's";
    table->setScrollEnabled(true);
    EXPECT_TRUE(UserActions::tapRow(table, {1, 0}));
    // Row 1 ends at 88 and the table is 60 high, so 88 - 60 = 28 is the smallest offset that shows
    // it whole.
    EXPECT_EQ(table->contentOffset(), (UIKit::CGPoint{0, 28})) << "scrolled just enough to show it";
    auto button = UIButton::create({0, 0, 375, 44});
    auto taps = ActionCounter::listening(*button, UIControl::Event::touchUpInside);
    table->cellForRow({0, 0})->contentView()->addSubview(button);
    // The button fills the row's cell and takes the touch, so row 0 is not selected a second time.
    EXPECT_FALSE(UserActions::tapRow(table, {0, 0}));
    EXPECT_EQ(taps->count, 1);
    EXPECT_EQ(rows->selected, (std::vector<Foundation::IndexPath>{{0, 0}, {1, 0}}));
    EXPECT_EQ(table->contentOffset(), (UIKit::CGPoint{0, 0})) << "scrolled back to reach the button";
}

// Twenty rows of 44 in a table 200 high on a screen.
struct LongTable {
    // blocks is built from *table and so must be declared after it. The constructor body runs
    // last, with the rows already served when the first layout happens.
    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<UIKit::UITableView> table =
        UIKit::UITableView::create({0, 100, 375, 200}, UIKit::UITableView::Style::plain);
    std::shared_ptr<Testing::BlockCell::Rows> blocks =
        Testing::BlockCell::Rows::serve(*table, std::vector<UIKit::CGFloat>(20, 44));
    // Serves here as the delegate alone, recording selections; blocks supplies the cells.
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    LongTable() {
        table->setDelegate(rows);
        window->addSubview(table);
        window->layoutIfNeeded();
    }
};

TEST(UserActionsTap, aRowBelowTheBoundsIsScrolledIntoViewAndSelected) {
    LongTable screen;
    ASSERT_TRUE(UserActions::tapRow(screen.table, {12, 0}));
    EXPECT_EQ(screen.rows->selected, (std::vector<Foundation::IndexPath>{{12, 0}}));
    // Row 12 spans 528 to 572 of the content: its bottom comes to the table's.
    EXPECT_EQ(screen.table->contentOffset(), (UIKit::CGPoint{0, 372}));
    // At 110 on the screen, 10 into the table, lies 382 of the content: row 8.
    auto touched = screen.window->hitTest({20, 110});
    ASSERT_TRUE(touched);
    EXPECT_TRUE(touched->isDescendant(*screen.table->cellForRow({8, 0})));

    ASSERT_TRUE(UserActions::tapRow(screen.table, {0, 0}));
    EXPECT_EQ(screen.table->contentOffset(), (UIKit::CGPoint{0, 0}));
    ASSERT_TRUE(UserActions::tapRow(screen.table, {19, 0}));
    // Row 19 is the last, ending at 880, so the offset stops at 680, the furthest the content
    // goes.
    EXPECT_EQ(screen.table->contentOffset(), (UIKit::CGPoint{0, 20 * 44 - 200}));
    EXPECT_EQ(screen.rows->selected, (std::vector<Foundation::IndexPath>{{12, 0}, {0, 0}, {19, 0}}));
}

TEST(UserActionsTap, aRowOutsideATableThatDoesNotScrollStaysOutOfReach) {
    LongTable screen;
    screen.table->setScrollEnabled(false);
    EXPECT_FALSE(UserActions::tapRow(screen.table, {12, 0}));
    EXPECT_EQ(screen.table->contentOffset(), (UIKit::CGPoint{0, 0}));
    EXPECT_TRUE(screen.rows->selected.empty());
    EXPECT_TRUE(UserActions::tapRow(screen.table, {2, 0})) << "a row it shows is still reached";

    // Moved in code, the table shows other rows, and those are reached.
    screen.table->scrollToRow({12, 0}, UIKit::UITableView::ScrollPosition::middle, false);
    // Centring row 12, whose middle is at 550, puts the offset at 450. The table then shows 450 to
    // 650, so row 2, at 88 to 132, is out of reach.
    EXPECT_TRUE(UserActions::tapRow(screen.table, {12, 0}));
    EXPECT_FALSE(UserActions::tapRow(screen.table, {2, 0}));
    EXPECT_EQ(screen.rows->selected, (std::vector<Foundation::IndexPath>{{2, 0}, {12, 0}}));
}

}  // namespace
