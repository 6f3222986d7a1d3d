/*
 * Builds the four account screens in windows of two phone sizes and checks their laid-out frames.
 * LaidOut shows a screen, runs one layout pass and keeps what was logged; both fixtures start from
 * it, apart from the supplementary strip, which sets up its own window. ScreenLayout puts each
 * screen, size and appearance through a general audit for conflicts, ambiguity, overlaps, controls
 * off the screen and cut texts. ScreenGeometry then checks the distances particular to each screen
 * by collecting Statements and comparing them together in expectAll. Measured rectangles are
 * converted to the screen's coordinates first, so that they can be compared with the safe area.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/OS/OSLogCapture.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"
#include "Platform/UIKit/Views/UIStackView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/AccountVerificationView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/CreateAccountUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SecondFactorView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SignInUsernamePasswordView.hpp"
#include "SiltraKit/Sources/Siltra/AuthUI/SupplementaryViews/SignInSupplementaryView.hpp"
#include "SiltraKit/Sources/Siltra/VerificationMethodCell/VerificationMethodCell.hpp"
#include "testing/LayoutAudit.hpp"
#include "testing/ViewSearch.hpp"

namespace {

using UIKit::CGFloat;
using UIKit::CGRect;
using UIKit::UIView;

enum class Screen { signIn, createAccount, secondFactor, accountVerification };

// The name goes into the names of the generated tests, where GoogleTest accepts only letters,
// digits and underscores, so a new entry should be written like "375x667".
struct Phone {
    const char* name;
    UIKit::CGSize size;
};
const Phone phones[] = {{"375x667", {375, 667}}, {"320x568", {320, 568}}};

enum class Appearance { light, dark };

// The result is typed as a plain view, and the geometry tests cast it back with static_cast, so a
// changed mapping here must be matched there. A value outside the enumeration gives null, which
// LaidOut would dereference.
std::shared_ptr<UIView> makeScreen(Screen screen) {
    switch (screen) {
        case Screen::signIn:
            return SiltraKit::SignInUsernamePasswordView::create();
        case Screen::createAccount:
            return SiltraKit::CreateAccountUsernamePasswordView::create();
        case Screen::secondFactor:
            return SiltraKit::SecondFactorView::create();
        case Screen::accountVerification: {
            auto view = SiltraKit::AccountVerificationView::create();
            // Three methods are loaded because accountVerificationRows expects exactly three
            // visible cells.
            view->load(
                {{"email", "j.doe@example.com"}, {"work_sms", "+44 20 7946 0958"}, {"mobile_sms", "+44 7700 900123"}});
            return view;
        }
    }
    return nullptr;
}

const char* screenName(Screen screen) {
    switch (screen) {
        case Screen::signIn:
            return "signIn";
        case Screen::createAccount:
            return "createAccount";
        case Screen::secondFactor:
            return "secondFactor";
        case Screen::accountVerification:
            return "accountVerification";
    }
    return "";
}

// A screen filling a shown window of a phone's size after a layout pass, with what the pass logged.
struct LaidOut {
    // Members are initialised in the order of their declaration, not of this list: the log capture
    // comes first, then the window, then the view. The screen itself was already created by the
    // caller as an argument.
    LaidOut(std::shared_ptr<UIView> screen, UIKit::CGSize size, Appearance appearance = Appearance::light)
        : window(UIKit::UIWindow::create({{0, 0}, size})), view(std::move(screen)) {
        // The style is set on the window before the screen is added; ScreenLayout::audit checks
        // that it has reached the screen's traits.
        window->setOverrideUserInterfaceStyle(appearance == Appearance::dark ? UIKit::UIUserInterfaceStyle::dark
                                                                             : UIKit::UIUserInterfaceStyle::light);
        window->makeKeyAndVisible();
        // The window's origin is zero, so the screen covers it exactly and has the phone's full
        // size before the layout pass.
        view->setFrame(window->bounds());
        window->addSubview(view);
        window->layoutIfNeeded();
        // The texts are taken right after the pass, so messages logged later, while a test
        // measures, do not get into logTexts.
        for (const auto& entry : log.entries()) logTexts.push_back(entry.text);
    }
    // A rectangle of the view in the screen's coordinates.
    CGRect rect(const std::shared_ptr<UIView>& of) const { return view->convert(of->bounds(), of); }
    // The guide's frame is in the coordinates of the view that owns it, the same space as rect()
    // returns, so the two can be subtracted directly.
    CGRect safeArea() const { return view->safeAreaLayoutGuide()->layoutFrame(); }

    // Has to stay the first member, so that the capture exists before the window is created and
    // laid out.
    OS::OSLogCapture log;
    std::shared_ptr<UIKit::UIWindow> window;
    std::shared_ptr<UIView> view;
    std::vector<std::string> logTexts;
};

// ---- Every screen at every size: nothing contradicts, nothing is open, nothing collides or is cut.

struct Case {
    Screen screen;
    Phone phone;
    Appearance appearance;
};
// GoogleTest prints the parameter of a failing test with this, for example "signIn 375x667 dark";
// light is left unsaid.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << screenName(c.screen) << " " << c.phone.name << (c.appearance == Appearance::dark ? " dark" : "");
}

// The verification row draws its labels over its own bordered box on purpose.
bool mayOverlap(const UIView& view) {
    // Only the immediate parent counts: direct subviews of the cell are exempt, while views nested
    // deeper inside it are still held to the overlap rule. A view without a superview is not
    // exempt.
    auto* parent = view.superview().get();
    return parent && dynamic_cast<const SiltraKit::VerificationMethodCell*>(parent);
}

// Each test builds its own screen through audit() and looks at one list of the result, so one
// broken rule fails under its own name and does not hide the others.
class ScreenLayout : public testing::TestWithParam<Case> {
protected:
    Testing::LayoutAudit audit() const {
        LaidOut screen(makeScreen(GetParam().screen), GetParam().phone.size, GetParam().appearance);
        // Guards the dark cases: if the style did not reach the screen, they would repeat the
        // light ones and still pass.
        EXPECT_EQ(screen.view->traitCollection().userInterfaceStyle, screen.window->overrideUserInterfaceStyle());
        // The window and the fixture's hold on the screen end with this function, so the tests
        // work on the returned audit alone.
        return Testing::LayoutAudit::of(screen.view, screen.logTexts, mayOverlap);
    }
};

TEST_P(ScreenLayout, requiredConstraintsAgree) {
    // Comparing with an empty vector, rather than asking whether the list is empty, makes a
    // failure print the offending entries. The tests below do the same.
    EXPECT_EQ(audit().conflicts, std::vector<std::string>{});
}

TEST_P(ScreenLayout, everyShownFrameIsSettled) {
    EXPECT_EQ(audit().ambiguous, std::vector<std::string>{});
}

TEST_P(ScreenLayout, noSiblingOverlapsAnother) {
    EXPECT_EQ(audit().overlaps, std::vector<std::string>{});
}

TEST_P(ScreenLayout, everyControlIsOnTheScreen) {
    EXPECT_EQ(audit().controlsOutside, std::vector<std::string>{});
}

TEST_P(ScreenLayout, everyTextFitsItsLabel) {
    EXPECT_EQ(audit().textsCut, std::vector<std::string>{});
}

// Four screens, two phones and two appearances make 16 cases, and each of them runs through every
// ScreenLayout test.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (auto screen : {Screen::signIn, Screen::createAccount, Screen::secondFactor, Screen::accountVerification})
        for (const auto& phone : phones)
            for (auto appearance : {Appearance::light, Appearance::dark}) cases.push_back({screen, phone, appearance});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AccountScreens, ScreenLayout, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Gives names such as "signIn_375x667_dark". Names within a suite
                             // must be unique, so all three parts are needed.
                             std::string name = std::string(screenName(info.param.screen)) + "_" +
                                                info.param.phone.name +
                                                (info.param.appearance == Appearance::dark ? "_dark" : "_light");
                             return name;
                         });

// ---- The geometry each screen promises, as a table of measured against expected values.

struct Statement {
    // Tells which promise failed, since all statements are checked from the same line in
    // expectAll.
    std::string what;
    CGFloat measured;
    CGFloat expected;
};
using Statements = std::vector<Statement>;

// The expectations are not fatal, so one run reports every distance that is off. Half a point of
// difference is accepted: for an expected 48, 47.6 passes and 47.4 fails.
void expectAll(const Statements& statements) {
    for (const auto& statement : statements) EXPECT_NEAR(statement.measured, statement.expected, 0.5) << statement.what;
}

// Each element spans the width less the inset on each side.
void spans(Statements& into, const std::string& name, const CGRect& rect, const CGRect& area, CGFloat inset) {
    // In an area from 0 to 320 with an inset of 32, the edges must lie at 32 and 288. Checking
    // both edges fixes the width as well, here at 256.
    into.push_back({name + " leading", rect.minX(), area.minX() + inset});
    into.push_back({name + " trailing", rect.maxX(), area.maxX() - inset});
}

class ScreenGeometry : public testing::TestWithParam<Phone> {};

// The title hangs from the top and the button stands on the bottom; the table is held between them
// by its two edges, so its height follows from what is left. With a safe area ending at 568, the
// button would end at 556 and start at 508, and the table would end at 488.
TEST_P(ScreenGeometry, accountVerificationColumn) {
    LaidOut screen(makeScreen(Screen::accountVerification), GetParam().size);
    // The cast is unchecked and relies on makeScreen returning this class for the same enumerator.
    auto& view = static_cast<SiltraKit::AccountVerificationView&>(*screen.view);
    auto safe = screen.safeArea();
    auto title = screen.rect(view.title()), instructions = screen.rect(view.instructionLabel());
    auto table = screen.rect(view.verificationMethodsTableView()), button = screen.rect(view.continueButton());
    Statements statements{
        {"title top", title.minY(), safe.minY() + 12},
        {"instructions below the title", instructions.minY(), title.maxY() + 16},
        {"table below the instructions", table.minY(), instructions.maxY() + 20},
        {"table down to the button", table.maxY(), button.minY() - 20},
        {"button bottom", button.maxY(), safe.maxY() - 12},
        {"button height", button.height(), 48},
    };
    // std::pair deduces const char* for a literal of any length, so the entries share one type, as
    // a braced list in a loop requires.
    for (const auto& [name, rect] : {std::pair{"title", title}, std::pair{"instructions", instructions},
                                     std::pair{"table", table}, std::pair{"button", button}})
        spans(statements, name, rect, safe, 32);

    expectAll(statements);
}

// Rows are measured in two spaces: positions inside a row in the cell's coordinates, and the gap
// between two boxes in the table's.
TEST_P(ScreenGeometry, accountVerificationRows) {
    LaidOut screen(makeScreen(Screen::accountVerification), GetParam().size);
    auto& view = static_cast<SiltraKit::AccountVerificationView&>(*screen.view);
    auto table = screen.rect(view.verificationMethodsTableView());
    Statements statements;
    const auto& tableView = view.verificationMethodsTableView();
    // In UIKit a table hands out cells only for rows in sight, so this must hold before the loop
    // asks for each row. On the smaller phone too, all three rows have to be at least partly
    // visible.
    ASSERT_EQ(tableView->visibleCells().size(), 3u);
    // Empty for the first row, which has no box above it to be measured against.
    std::optional<CGFloat> previousBoxBottom;
    for (std::size_t row = 0; row < 3; ++row) {
        auto cell = tableView->cellForRow({row, 0});
        ASSERT_NE(cell, nullptr);
        auto name = "row " + std::to_string(row) + " ";
        // This frame is relative to the cell. A box of 72 starting at 6 in a row of 84 leaves
        // another 6 below it.
        auto box = cell->contentView()->frame();
        auto width = cell->bounds().width();
        // Needed for the gap, because in its own cell every box starts at the same place. In the
        // table, the first box ends at 78 and the second starts at 84 + 6 = 90, which gives the
        // expected 12.
        auto inTable = tableView->convert(box, cell);
        statements.insert(statements.end(), {
                                                {name + "height", cell->frame().height(), 84},
                                                {name + "width", width, table.width()},
                                                {name + "box top", box.minY(), 6},
                                                {name + "box height", box.height(), 72},
                                                {name + "box width", box.width(), width},
                                            });
        if (previousBoxBottom) statements.push_back({name + "box apart", inTable.minY() - *previousBoxBottom, 12});
        previousBoxBottom = inTable.maxY();
        // The labels are told apart only by their order among the cell's direct subviews: title
        // first, detail second. Adding them in another order, or inside the content view, would
        // break the lookup.
        std::vector<std::shared_ptr<UIKit::UILabel>> labels;
        for (const auto& subview : cell->subviews())
            if (auto label = std::dynamic_pointer_cast<UIKit::UILabel>(subview)) labels.push_back(label);
        // Must come before the indexing below. A failure here leaves the test at once, so the
        // statements gathered so far are not reported.
        ASSERT_EQ(labels.size(), 2u);
        auto titleLabel = labels[0]->frame(), detail = labels[1]->frame();
        // Both labels are direct subviews, so their frames are measured from the cell's top: the
        // title starts at 20 and the detail ends 20 above the row's end, at 64.
        statements.insert(statements.end(), {
                                                {name + "title top", titleLabel.minY(), 20},
                                                {name + "detail below the title", detail.minY(), titleLabel.maxY() + 6},
                                                {name + "detail bottom", detail.maxY(), 84 - 20},
                                            });
        spans(statements, name + "title", titleLabel, cell->bounds(), 16);
        spans(statements, name + "detail", detail, cell->bounds(), 16);
    }
    expectAll(statements);
}

// The column and the two field groups are reached as superviews of known elements, so the test
// depends on each field sitting directly in its group together with the nesting of the title in
// the column.
TEST_P(ScreenGeometry, signInColumn) {
    LaidOut screen(makeScreen(Screen::signIn), GetParam().size);
    auto& view = static_cast<SiltraKit::SignInUsernamePasswordView&>(*screen.view);
    auto safe = screen.safeArea();
    auto stack = screen.rect(view.signInLabel()->superview());
    auto title = screen.rect(view.signInLabel());
    auto usernameStack = screen.rect(view.usernameFormField()->superview());
    auto passwordStack = screen.rect(view.passwordFormField()->superview());
    auto button = screen.rect(view.signInButton()), terms = screen.rect(view.termsAndConditionsTextView());
    auto forgot = screen.rect(view.forgotCredentialsTextView());
    // The column is fixed at both ends, and each element is then measured from the end of the one
    // before. Since the last text must also meet the column's bottom, no unexplained space can
    // remain.
    Statements statements{
        {"column top", stack.minY(), safe.minY() + 12},
        {"column bottom", stack.maxY(), safe.maxY() - 24},
        {"title top", title.minY(), stack.minY()},
        {"username below the title", usernameStack.minY(), title.maxY() + 40},
        {"password below the username", passwordStack.minY(), usernameStack.maxY() + 20},
        {"button below the password", button.minY(), passwordStack.maxY() + 28},
        {"terms below the button", terms.minY(), button.maxY() + 24},
        {"forgot right below the terms", forgot.minY(), terms.maxY()},
        {"forgot at the column's bottom", forgot.maxY(), stack.maxY()},
        {"button height", button.height(), 48},
        {"username error below its field", screen.rect(view.usernameErrorLabel()).minY(),
         screen.rect(view.usernameFormField()).maxY() + 5},
        {"password error below its field", screen.rect(view.passwordErrorLabel()).minY(),
         screen.rect(view.passwordFormField()).maxY() + 5},
    };
    spans(statements, "column", stack, safe, 32);
    // The elements are compared with the column, not the safe area, so an inset of 0 here still
    // leaves them 32 from the safe area's sides.
    for (const auto& [name, rect] :
         {std::pair{"title", title}, std::pair{"username", usernameStack}, std::pair{"password", passwordStack},
          std::pair{"button", button}, std::pair{"terms", terms}, std::pair{"forgot", forgot}})
        spans(statements, name, rect, stack, 0);
    expectAll(statements);
    // The table fixes where the two texts lie but not how high each is, so each gets a lower limit
    // of its own.
    EXPECT_GE(terms.height(), 45);
    EXPECT_GE(forgot.height(), 18);
}

TEST_P(ScreenGeometry, secondFactorColumn) {
    LaidOut screen(makeScreen(Screen::secondFactor), GetParam().size);
    auto& view = static_cast<SiltraKit::SecondFactorView&>(*screen.view);
    auto resendButton = Testing::findView(screen.view, "resend");
    ASSERT_NE(resendButton, nullptr);
    // The cast requires the button's parent to be a stack view, whose arranged order is used to
    // find the title.
    auto column = std::dynamic_pointer_cast<UIKit::UIStackView>(resendButton->superview());
    ASSERT_NE(column, nullptr);
    auto arranged = column->arrangedSubviews();
    // Title, instructions, resend, code and verify. The title is taken by its position, so a view
    // inserted before it would make the test measure the wrong element.
    ASSERT_EQ(arranged.size(), 5u);
    auto safe = screen.safeArea();
    auto stack = screen.rect(column), title = screen.rect(arranged[0]);
    auto instructions = screen.rect(view.instructionLabel()), resend = screen.rect(resendButton);
    auto codeStack = screen.rect(view.verifyCodeFormField()->superview());
    auto verify = screen.rect(Testing::findView(screen.view, "verify"));
    // The gaps differ on purpose of grouping: 16 between the texts and resend, 48 before the code
    // and 20 before verify. Hidden or added views in the column would shift every later distance.
    Statements statements{
        {"column top", stack.minY(), safe.minY() + 24},
        {"column bottom", stack.maxY(), safe.maxY() - 24},
        {"title top", title.minY(), stack.minY()},
        {"instructions below the title", instructions.minY(), title.maxY() + 16},
        {"resend below the instructions", resend.minY(), instructions.maxY() + 16},
        {"code below resend", codeStack.minY(), resend.maxY() + 48},
        {"verify below the code", verify.minY(), codeStack.maxY() + 20},
        {"verify at the column's bottom", verify.maxY(), stack.maxY()},
        {"verify height", verify.height(), 48},
        {"error below the code field", screen.rect(Testing::findView(screen.view, "errorLabel")).minY(),
         screen.rect(view.verifyCodeFormField()).maxY() + 5},
    };
    spans(statements, "column", stack, safe, 32);
    for (const auto& [name, rect] :
         {std::pair{"title", title}, std::pair{"instructions", instructions}, std::pair{"resend", resend},
          std::pair{"code", codeStack}, std::pair{"verify", verify}})
        spans(statements, name, rect, stack, 0);
    expectAll(statements);
    // Only a lower limit, as the table states the button's position and not its height.
    EXPECT_GE(resend.height(), 20);
}

// Unlike the other columns, this one fills the safe area from edge to edge, and the margins lie
// inside it: 12 above the title and 30 at each side.
TEST_P(ScreenGeometry, createAccountColumn) {
    LaidOut screen(makeScreen(Screen::createAccount), GetParam().size);
    auto& view = static_cast<SiltraKit::CreateAccountUsernamePasswordView&>(*screen.view);
    auto column = std::dynamic_pointer_cast<UIKit::UIStackView>(view.createAccountLabel()->superview());
    ASSERT_NE(column, nullptr);
    auto arranged = column->arrangedSubviews();
    // Five visible elements and the empty view, which is read below as the sixth.
    ASSERT_EQ(arranged.size(), 6u);
    auto safe = screen.safeArea();
    auto stack = screen.rect(column), title = screen.rect(view.createAccountLabel());
    auto emailStack = screen.rect(view.emailFormField()->superview());
    auto usernameStack = screen.rect(view.usernameFormField()->superview());
    auto passwordStack = screen.rect(view.passwordFormField()->superview());
    // The empty view takes the height left between the button and the column's bottom, so the
    // other elements need not stretch on a taller phone.
    auto button = screen.rect(view.createAccountButton()), filler = screen.rect(arranged[5]);
    Statements statements{
        {"column top", stack.minY(), safe.minY()},
        {"column bottom", stack.maxY(), safe.maxY()},
        {"title top", title.minY(), stack.minY() + 12},
        {"e-mail below the title", emailStack.minY(), title.maxY() + 40},
        {"username below the e-mail", usernameStack.minY(), emailStack.maxY() + 20},
        {"password below the username", passwordStack.minY(), usernameStack.maxY() + 20},
        {"button below the password", button.minY(), passwordStack.maxY() + 28},
        {"button height", button.height(), 48},
        {"empty view right below the button", filler.minY(), button.maxY()},
        {"empty view down to the column's bottom", filler.maxY(), stack.maxY()},
        {"e-mail error below its field", screen.rect(view.emailErrorLabel()).minY(),
         screen.rect(view.emailFormField()).maxY() + 5},
        {"username error below its field", screen.rect(view.usernameErrorLabel()).minY(),
         screen.rect(view.usernameFormField()).maxY() + 5},
    };
    spans(statements, "column", stack, safe, 0);
    // In a column 320 wide, an inset of 30 puts the edges at 30 and 290. The empty view is held to
    // the same margins.
    for (const auto& [name, rect] :
         {std::pair{"title", title}, std::pair{"e-mail", emailStack}, std::pair{"username", usernameStack},
          std::pair{"password", passwordStack}, std::pair{"button", button}, std::pair{"empty view", filler}})
        spans(statements, name, rect, stack, 30);
    expectAll(statements);
}

// The strip is no full screen, so the test does without LaidOut and places it at the window's
// bottom at its own intrinsic height.
TEST_P(ScreenGeometry, supplementaryStripUnderAForm) {
    auto strip = SiltraKit::SignInSupplementaryView::create();
    auto height = strip->intrinsicContentSize().height;
    auto window = UIKit::UIWindow::create({{0, 0}, GetParam().size});
    window->makeKeyAndVisible();
    // With a height of 100 on a phone 667 high, the strip starts at 567 and ends at the window's
    // lower edge.
    strip->setFrame({0, GetParam().size.height - height, GetParam().size.width, height});
    window->addSubview(strip);
    window->layoutIfNeeded();
    std::shared_ptr<UIKit::UITextView> sentence;
    // Searches direct subviews only; the pointer stays null if none is a text view, which the
    // assertion below catches before its frame is read.
    for (const auto& subview : strip->subviews())
        if (auto textView = std::dynamic_pointer_cast<UIKit::UITextView>(subview)) sentence = textView;
    ASSERT_NE(sentence, nullptr);
    expectAll({
        {"strip height", height, 100},
        {"sentence top", sentence->frame().minY(), 24},
        {"sentence leading", sentence->frame().minX(), 0},
        {"sentence trailing", sentence->frame().maxX(), GetParam().size.width},
    });
    // The sentence starts at 24 in a strip of 100, so it may be at most 76 high before it runs out
    // of the strip.
    EXPECT_LE(sentence->frame().maxY(), height);
}

// Appearance plays no part in these distances, so the phones are the only parameter and their
// names suffice to tell the tests apart.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenGeometry, testing::ValuesIn(phones),
                         [](const testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
