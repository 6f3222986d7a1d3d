/*
 * Follows a choice of verification method from loading the list, through tapping a row and
 * Continue, to the value the screen emits. The fixture subscribes to that output and records it in
 * `emitted`. The screen moves between three states: pending, with Continue disabled and no row
 * highlighted; chosen, with one row highlighted; and loading, with the table locked. A layout pass
 * of the view turns a choice back to pending but leaves loading alone, and reset() ends loading.
 * Tests therefore load and lay out first, and tap afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Combine/AnyCancellable.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/AccountVerificationView.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraL10n.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCell.hpp"
#include "testing/ScreenWindow.hpp"
#include "testing/ViewSearch.hpp"

namespace {

using SiltraKit::AccountVerificationView;
using SiltraKit::VerificationMethod;
using SiltraKit::VerificationMethodCell;
using UIKit::UserActions::tap;
using UIKit::UserActions::tapRow;
namespace Texts = SiltraKit::SiltraL10n::AccountVerification;

// A host showing the screen in a window and listening to its output.
class AccountVerificationScreen : public testing::Test {
protected:
    void SetUp() override {
        window->addSubview(view);  // laid out by the first tap or layOut(), as the tests need
        subscription = view->verificationMethodSelection().sink([this](const VerificationMethod& method) {
            emitted.push_back(method);
            // Runs after the method is recorded and still inside the emission, so a test can react
            // while the screen is handling the tap on Continue.
            if (onEmit) onEmit();
        });
    }

    void loadAndLayOut() { loadAndLayOut({email, mobile}); }
    void loadAndLayOut(const std::vector<VerificationMethod>& methods) {
        view->load(methods);
        layOut();
    }
    void layOut() {
        // layoutIfNeeded() does nothing when no layout is due, so the view is marked first to
        // force a pass.
        view->setNeedsLayout();
        view->layoutIfNeeded();
    }
    std::shared_ptr<VerificationMethodCell> cell(std::size_t row) {
        // Gives null when the row has no cell or when its cell is of another type.
        return std::dynamic_pointer_cast<VerificationMethodCell>(table()->cellForRow({row, 0}));
    }
    // The highlight is recognised by a border exactly 2 wide on the content view's layer.
    bool highlighted(std::size_t row) { return cell(row)->contentView()->layer()->borderWidth == 2; }
    const std::shared_ptr<UIKit::UITableView>& table() { return view->verificationMethodsTableView(); }
    const std::shared_ptr<SiltraKit::RoundedButton>& continueButton() { return view->continueButton(); }

    const VerificationMethod email{"email", "a@b.co"};
    const VerificationMethod mobile{"mobile_sms", "+44 7700 900123"};
    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<AccountVerificationView> view = AccountVerificationView::create({{0, 0}, Testing::phoneScreenSize});
    std::vector<VerificationMethod> emitted;
    std::function<void()> onEmit;
    // Members are destroyed in reverse order, so the subscription goes before `emitted` and
    // `onEmit`, which its closure uses.
    Combine::AnyCancellable subscription;
};

TEST_F(AccountVerificationScreen, isBuiltWithItsIdentifiedElements) {
    EXPECT_EQ(Testing::findView(view, "title"), view->title());
    EXPECT_EQ(Testing::findView(view, "instructions"), view->instructionLabel());
    EXPECT_EQ(Testing::findView(view, "verificationMethods"), table());
    EXPECT_EQ(Testing::findView(view, "continue"), continueButton());
    EXPECT_EQ(view->title()->text(), Texts::title());
    EXPECT_EQ(view->instructionLabel()->text(), Texts::label());
    // Zero means no limit on the number of lines, so long instructions can wrap.
    EXPECT_EQ(view->instructionLabel()->numberOfLines(), 0);
    EXPECT_EQ(continueButton()->title(UIKit::UIControl::State::normal), Texts::continue_());
    EXPECT_EQ(view->constraints().size(), 13u);  // the Continue button holds its own height
    EXPECT_EQ(table()->backgroundColor(), UIKit::UIColor::withWhite(0, 0));
}

TEST_F(AccountVerificationScreen, theFirstLayoutPassMakesItPending) {
    // Built, no state applied yet.
    EXPECT_TRUE(continueButton()->isEnabled());
    loadAndLayOut();
    EXPECT_FALSE(continueButton()->isEnabled());
    EXPECT_FALSE(continueButton()->isLoading());
    EXPECT_EQ(table()->separatorStyle(), UIKit::UITableViewCell::SeparatorStyle::none);
    EXPECT_TRUE(table()->isUserInteractionEnabled());
    ASSERT_EQ(table()->visibleCells().size(), 2u);
    EXPECT_EQ(cell(0)->titleText(), Texts::email());
    EXPECT_EQ(cell(0)->descriptionText(), "a@b.co");
    EXPECT_EQ(cell(1)->titleText(), Texts::mobileSMS());
    EXPECT_FALSE(highlighted(0));
    EXPECT_FALSE(highlighted(1));
    EXPECT_TRUE(emitted.empty());
}

TEST_F(AccountVerificationScreen, choosingARowHighlightsOnlyItAndEnablesContinue) {
    loadAndLayOut();
    ASSERT_TRUE(tapRow(table(), {1, 0}));
    EXPECT_TRUE(highlighted(1));
    EXPECT_FALSE(highlighted(0));
    EXPECT_TRUE(continueButton()->isEnabled());
    ASSERT_TRUE(tapRow(table(), {0, 0}));
    EXPECT_TRUE(highlighted(0));
    EXPECT_FALSE(highlighted(1));
    EXPECT_TRUE(continueButton()->isEnabled());
    // Choosing, and changing the choice, sends nothing; emission waits for Continue.
    EXPECT_TRUE(emitted.empty());
}

TEST_F(AccountVerificationScreen, continueEmitsTheChosenMethodOnceAndLocksTheScreen) {
    loadAndLayOut();
    tapRow(table(), {1, 0});
    ASSERT_TRUE(tap(continueButton()));
    EXPECT_EQ(emitted, (std::vector{mobile}));
    EXPECT_FALSE(continueButton()->isEnabled());
    EXPECT_TRUE(continueButton()->isLoading());
    EXPECT_FALSE(table()->isUserInteractionEnabled());
    // The locked table refuses the tap, so row 1 keeps its highlight and the method already sent
    // remains the visible choice.
    EXPECT_FALSE(tapRow(table(), {0, 0}));
    EXPECT_FALSE(tap(continueButton()));
    EXPECT_TRUE(highlighted(1));
    EXPECT_EQ(emitted.size(), 1u);
}

TEST_F(AccountVerificationScreen, resetLetsTheUserChooseAgain) {
    loadAndLayOut();
    tapRow(table(), {0, 0});
    tap(continueButton());
    view->reset();
    EXPECT_FALSE(continueButton()->isEnabled());
    EXPECT_FALSE(continueButton()->isLoading());
    EXPECT_TRUE(table()->isUserInteractionEnabled());
    // Reset drops the choice as well as the loading state: row 0 was chosen before and has to be
    // tapped again, or another row instead.
    EXPECT_FALSE(highlighted(0));
    EXPECT_EQ(emitted.size(), 1u);

    tapRow(table(), {1, 0});
    tap(continueButton());
    EXPECT_EQ(emitted, (std::vector{email, mobile}));
}

TEST_F(AccountVerificationScreen, aListenerThatResetsWhileHearingLeavesTheTableUsable) {
    loadAndLayOut();
    // The reset happens while Continue is still being handled. If the screen entered loading only
    // after emitting, it would overwrite the reset and leave the table locked.
    onEmit = [this] { view->reset(); };
    tapRow(table(), {0, 0});
    tap(continueButton());
    EXPECT_EQ(emitted, (std::vector{email}));
    EXPECT_FALSE(continueButton()->isEnabled());
    EXPECT_FALSE(continueButton()->isLoading());
    EXPECT_TRUE(table()->isUserInteractionEnabled());
    EXPECT_TRUE(tapRow(table(), {1, 0}));
    EXPECT_TRUE(continueButton()->isEnabled());
}

TEST_F(AccountVerificationScreen, continueBeforeAnyChoiceEmitsNothing) {
    // Loads without layOut(), so Continue still has the enabled state it was built with.
    view->load({email});
    ASSERT_TRUE(continueButton()->isEnabled());  // no layout pass yet
    EXPECT_FALSE(tap(continueButton())) << "the screen a user taps has been laid out: pending";
    // Enabling the button by hand gets a tap through to the handler while nothing is chosen. The
    // tap is delivered, yet nothing is emitted and loading does not start.
    continueButton()->setEnabled(true);
    EXPECT_TRUE(tap(continueButton()));
    EXPECT_TRUE(emitted.empty());
    EXPECT_FALSE(continueButton()->isLoading());
    EXPECT_TRUE(table()->isUserInteractionEnabled());
}

TEST_F(AccountVerificationScreen, aLayoutPassReturnsAChoiceToPending) {
    loadAndLayOut();
    tapRow(table(), {1, 0});
    // The changed size makes a layout due, so the next call really runs a pass and the choice of
    // row 1 is lost.
    view->setFrame({{0, 0}, {844, 390}});
    view->layoutIfNeeded();
    EXPECT_FALSE(continueButton()->isEnabled());
    EXPECT_FALSE(highlighted(1));
    EXPECT_TRUE(tapRow(table(), {0, 0}));
    EXPECT_TRUE(continueButton()->isEnabled());
}

// The host sends a code request for each emitted method; while one is out, the screen turning and every
// tap that follows it send nothing more, until the host lets the user choose again.
TEST_F(AccountVerificationScreen, aMethodIsSentOnceWhateverIsTappedWhileItIsOut) {
    loadAndLayOut();
    ASSERT_TRUE(tapRow(table(), {1, 0}));
    ASSERT_TRUE(tap(continueButton()));
    // Turns the screen to landscape and back. Each time the taps come before the explicit layout
    // pass, so they meet the screen just after its frame changed, and the state is read once that
    // pass is over.
    for (CoreGraphics::CGSize size : {CoreGraphics::CGSize{844, 390}, Testing::phoneScreenSize}) {
        window->setFrame({{0, 0}, size});
        view->setFrame(window->bounds());
        EXPECT_FALSE(tapRow(table(), {0, 0}));
        EXPECT_FALSE(tap(continueButton()));
        layOut();
        EXPECT_FALSE(continueButton()->isEnabled());
        EXPECT_TRUE(continueButton()->isLoading());
        EXPECT_FALSE(table()->isUserInteractionEnabled());
        EXPECT_TRUE(highlighted(1));
    }
    // One entry after two turns and four refused taps.
    EXPECT_EQ(emitted, (std::vector{mobile}));

    view->reset();
    ASSERT_TRUE(tapRow(table(), {0, 0}));
    ASSERT_TRUE(tap(continueButton()));
    EXPECT_EQ(emitted, (std::vector{mobile, email}));
}

TEST_F(AccountVerificationScreen, loadingKeepsTheEarlierChoiceUntilReset) {
    loadAndLayOut();
    tapRow(table(), {0, 0});
    VerificationMethod work("work_sms", "+1 555");
    view->load({work});
    // Lays out the table alone. A pass of the whole view would return the screen to pending and
    // lose the choice this test is about.
    table()->layoutIfNeeded();
    ASSERT_EQ(table()->visibleCells().size(), 1u);
    EXPECT_EQ(cell(0)->titleText(), Texts::workSMS());
    EXPECT_FALSE(highlighted(0));
    EXPECT_TRUE(continueButton()->isEnabled());
    // Emits email, the method chosen earlier, although the list now shows only the work number and
    // highlights nothing.
    tap(continueButton());
    EXPECT_EQ(emitted, (std::vector{email}));

    view->reset();
    EXPECT_FALSE(continueButton()->isEnabled());
}

TEST_F(AccountVerificationScreen, theSearchByIdentifierReachesTheLaidOutCells) {
    loadAndLayOut();
    // The identifier is put on a cell inside the table, so finding it shows that the search goes
    // down into the table's rows.
    cell(1)->setAccessibilityIdentifier("second");
    EXPECT_EQ(Testing::findView(view, "second"), cell(1));
}

TEST_F(AccountVerificationScreen, anEmptyListShowsAnEmptyTable) {
    loadAndLayOut(std::vector<VerificationMethod>{});
    EXPECT_EQ(table()->visibleCells().size(), 0u);
}

TEST_F(AccountVerificationScreen, aReleasedViewIsNotKeptByItsRowsOrSubscribers) {
    std::weak_ptr<AccountVerificationView> released = view;
    loadAndLayOut();
    // The subscription, the window and the fixture's own pointer are let go in turn. If the weak
    // pointer is still alive after that, something inside the view, such as a row's closure, is
    // holding it.
    subscription.cancel();
    window->subviews().front()->removeFromSuperview();
    view.reset();
    EXPECT_TRUE(released.expired());
}

}  // namespace
