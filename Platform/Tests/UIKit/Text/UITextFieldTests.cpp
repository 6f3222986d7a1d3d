#include <gtest/gtest.h>

#include <functional>

#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"
#include "testing/SystemFonts.hpp"

namespace {

using Testing::RecordingTextFieldDelegate;
using UIKit::UITextField;
using UIKit::UITextRange;
namespace UserActions = UIKit::UserActions;
using Log = RecordingTextFieldDelegate::Log;

class UITextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        window->addSubview(field);
        field->setDelegate(delegate);
    }
    void TearDown() override { field->resignFirstResponder(); }

    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<UITextField> field = UITextField::create({0, 0, 200, 40});
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<RecordingTextFieldDelegate> delegate = RecordingTextFieldDelegate::create("d", log);
};

TEST_F(UITextFieldTest, focusAsksThenEndsTheOtherEditorThenBegins) {
    auto other = UITextField::create();
    window->addSubview(other);
    auto otherDelegate = RecordingTextFieldDelegate::create("other", log);
    other->setDelegate(otherDelegate);
    ASSERT_TRUE(other->becomeFirstResponder());
    log->clear();

    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_EQ(*log, (Log{"d.shouldBegin", "other.shouldEnd", "other.didEnd reason", "d.didBegin"}));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_FALSE(other->isFirstResponder());
}

TEST_F(UITextFieldTest, refusalsKeepTheFocusWhereItWas) {
    delegate->answers["shouldBegin"] = false;
    EXPECT_FALSE(field->becomeFirstResponder());
    delegate->answers["shouldBegin"] = true;
    ASSERT_TRUE(field->becomeFirstResponder());
    delegate->answers["shouldEnd"] = false;
    EXPECT_FALSE(field->resignFirstResponder());
    EXPECT_TRUE(field->isFirstResponder());
    delegate->answers["shouldEnd"] = std::nullopt;
}

TEST_F(UITextFieldTest, endOfEditingUsesTheOneArgumentFormOnlyWhenTheReasonFormIsMissing) {
    delegate->implementsReason = false;
    ASSERT_TRUE(field->becomeFirstResponder());
    log->clear();
    EXPECT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(*log, (Log{"d.shouldEnd", "d.didEnd"}));
}

TEST(UITextField, becomesFirstResponderOnlyInAShownWindow) {
    auto field = UITextField::create();
    EXPECT_FALSE(field->becomeFirstResponder());
    auto window = UIKit::UIWindow::create();
    window->addSubview(field);
    EXPECT_FALSE(field->becomeFirstResponder());
    window->makeKeyAndVisible();
    EXPECT_TRUE(field->becomeFirstResponder());
    field->resignFirstResponder();
}

TEST_F(UITextFieldTest, leavingTheWindowEndsTheEditing) {
    struct Move {
        std::function<void(UITextField&, UIKit::UIView& container)> act;
        bool leavesWindow;
    };
    const std::vector<Move> moves{
        {[](UITextField& field, UIKit::UIView&) { field.removeFromSuperview(); }, true},
        {[](UITextField&, UIKit::UIView& container) { container.removeFromSuperview(); }, true},
        {[](UITextField& field, UIKit::UIView&) { UIKit::UIView::create()->addSubview(field.sharedAs<UITextField>()); },
         true},
        {[](UITextField& field, UIKit::UIView&) { field.superview()->addSubview(field.sharedAs<UITextField>()); },
         false},
        {[](UITextField& field, UIKit::UIView&) { field.window()->addSubview(field.sharedAs<UITextField>()); }, false},
    };
    for (std::size_t move = 0; move < moves.size(); ++move) {
        auto container = UIKit::UIView::create({0, 0, 375, 100});
        window->addSubview(container);
        container->addSubview(field);
        delegate->answers["shouldEnd"] = false;  // not asked: off screen nothing can keep the focus
        ASSERT_TRUE(UserActions::focus(field));
        log->clear();

        moves[move].act(*field, *container);
        EXPECT_EQ(field->isFirstResponder(), !moves[move].leavesWindow) << move;
        EXPECT_EQ(*log, moves[move].leavesWindow ? Log{"d.didEnd reason"} : Log{}) << move;
        EXPECT_EQ(UserActions::type(field, "x"), !moves[move].leavesWindow) << move;
        delegate->answers["shouldEnd"] = std::nullopt;
        field->resignFirstResponder();
    }
}

TEST_F(UITextFieldTest, typingAsksPerCharacterAndEditsAtTheCaret) {
    ASSERT_TRUE(UserActions::focus(field));
    log->clear();
    EXPECT_TRUE(UserActions::type(field, "ab"));
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(*log,
              (Log{"d.shouldChange 0+0 a", "d.didChangeSelection", "d.shouldChange 1+0 b", "d.didChangeSelection"}));
    EXPECT_EQ(field->selectedTextRange(), (UITextRange{{2}, {2}}));
}

TEST_F(UITextFieldTest, aRefusedCharacterChangesNothing) {
    ASSERT_TRUE(UserActions::focus(field));
    delegate->answers["shouldChange"] = false;
    log->clear();
    EXPECT_FALSE(UserActions::type(field, "a"));
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(*log, (Log{"d.shouldChange 0+0 a"}));
}

TEST_F(UITextFieldTest, pasteIsOneEditOverTheSelection) {
    field->setText("hello");
    ASSERT_TRUE(UserActions::focus(field));
    ASSERT_TRUE(UserActions::select(field, {{1}, {4}}));
    log->clear();
    EXPECT_TRUE(UserActions::paste(field, "ipp"));
    EXPECT_EQ(field->text(), "hippo");
    EXPECT_EQ(log->front(), "d.shouldChange 1+3 ipp");
}

TEST_F(UITextFieldTest, deleteBackwardTakesTheWholeCharacterBeforeTheCaret) {
    // A flag is two scalars and four UTF-16 units, but one character.
    field->setText("a\U0001F1EF\U0001F1F5");
    ASSERT_TRUE(UserActions::focus(field, {200, 0}));
    log->clear();
    EXPECT_TRUE(UserActions::deleteBackward(field));
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(log->front(), "d.shouldChange 1+4 ");
    EXPECT_TRUE(UserActions::deleteBackward(field));
    EXPECT_FALSE(UserActions::deleteBackward(field));
    EXPECT_EQ(field->text(), "");
}

// A grinning face is one scalar of two UTF-16 units; "e" with a combining acute is two scalars, one
// character.
constexpr const char* face = "\U0001F600";
constexpr const char* acute = "\u0301";

struct CharacterEdit {
    std::string name;
    std::string text;
    UITextRange selected;
    UITextRange snapped;  // what the selection reads back
    std::string typed;    // empty: a backward delete
    std::string told;     // what the delegate hears
    std::string result;
    std::size_t caret;
};

void PrintTo(const CharacterEdit& value, std::ostream* out) {
    *out << value.name;
}

class UITextFieldCharacterTest : public UITextFieldTest, public ::testing::WithParamInterface<CharacterEdit> {};

TEST_P(UITextFieldCharacterTest, caretsSnapToCharactersAndTheRangeToldIsTheRangeReplaced) {
    const auto& edit = GetParam();
    field->setText(edit.text);
    ASSERT_TRUE(UserActions::focus(field));
    ASSERT_TRUE(UserActions::select(field, edit.selected));
    EXPECT_EQ(field->selectedTextRange(), edit.snapped);
    log->clear();
    EXPECT_TRUE(edit.typed.empty() ? UserActions::deleteBackward(field) : UserActions::type(field, edit.typed));
    EXPECT_EQ(log->front(), "d.shouldChange " + edit.told);
    EXPECT_EQ(field->text(), edit.result);
    EXPECT_EQ(field->selectedTextRange(), (UITextRange{{edit.caret}, {edit.caret}}));
}

INSTANTIATE_TEST_SUITE_P(
    UITextField, UITextFieldCharacterTest,
    ::testing::Values(
        CharacterEdit{"deleteInsidePair", std::string("a") + face, {{2}, {2}}, {{1}, {1}}, "", "0+1 ", face, 0},
        CharacterEdit{"typeInsidePair",
                      std::string("a") + face,
                      {{2}, {2}},
                      {{1}, {1}},
                      "b",
                      "1+0 b",
                      std::string("ab") + face,
                      2},
        CharacterEdit{"deleteHalvesOfTwoPairs", std::string(face) + face, {{1}, {3}}, {{0}, {4}}, "", "0+4 ", "", 0},
        CharacterEdit{"typeOverAllPastTheEnd", std::string("a") + face, {{0}, {9}}, {{0}, {3}}, "x", "0+3 x", "x", 1},
        CharacterEdit{"typeInsideComposed",
                      std::string("e") + acute + "x",
                      {{1}, {1}},
                      {{0}, {0}},
                      "y",
                      "0+0 y",
                      std::string("ye") + acute + "x",
                      1},
        CharacterEdit{
            "deleteFromInsideComposed", std::string("e") + acute + "x", {{1}, {3}}, {{0}, {3}}, "", "0+3 ", "", 0},
        CharacterEdit{"typeAMarkThatJoins",
                      "e",
                      {{1}, {1}},
                      {{1}, {1}},
                      acute,
                      std::string("1+0 ") + acute,
                      std::string("e") + acute,
                      2}),
    [](const auto& info) { return info.param.name; });

TEST_F(UITextFieldTest, editingChangedFollowsUserEditsOnly) {
    auto counter = Testing::ActionCounter::listening(*field, UIKit::UIControl::Event::editingChanged);
    field->setText("code");
    field->replace({{0}, {4}}, "x");
    ASSERT_TRUE(UserActions::focus(field, {200, 0}));
    field->deleteBackward();
    EXPECT_EQ(counter->count, 0);
    UserActions::type(field, "yz");
    EXPECT_EQ(counter->count, 2);
    EXPECT_EQ(field->text(), "yz");
}

TEST_F(UITextFieldTest, selectionIsAbsentUntilEditingOrWrittenAndEveryWriteIsReported) {
    field->setText("abc");
    EXPECT_EQ(field->selectedTextRange(), std::nullopt);
    field->setSelectedTextRange(UITextRange{{1}, {1}});
    field->setSelectedTextRange(UITextRange{{1}, {1}});
    EXPECT_EQ(*log, (Log{"d.didChangeSelection", "d.didChangeSelection"}));
    field->setText("abcdef");
    EXPECT_EQ(field->selectedTextRange(), (UITextRange{{6}, {6}}));
}

TEST_F(UITextFieldTest, aTapPutsTheCaretAtTheCharacterBoundaryNearestByTheGlyphs) {
    field->setFont(Testing::dejaVuSansFont(17));
    field->setText("Wil");
    auto afterW = field->caretRect({1}).origin.x;
    EXPECT_GT(afterW, 2 * (field->caretRect({2}).origin.x - afterW));  // a "W" is far wider than an "i"
    for (auto [x, caret] : {std::pair{afterW * 0.6, 1u}, {afterW * 0.4, 0u}, {190.0, 3u}}) {
        ASSERT_TRUE(UserActions::focus(field, {x, 20}));
        EXPECT_EQ(field->selectedTextRange(), (UITextRange{{caret}, {caret}})) << x;
    }

    field->setSecureTextEntry(true);
    field->setText("pe\u0301");                                               // two characters, the second of two units
    EXPECT_EQ(field->textLayout().lines.at(0).runs.at(0).glyphs.size(), 2u);  // a bullet each
    ASSERT_TRUE(UserActions::focus(field, {190, 20}));
    EXPECT_EQ(field->selectedTextRange(), (UITextRange{{3}, {3}}));
    field->setHidden(true);
    field->resignFirstResponder();
    EXPECT_FALSE(UserActions::focus(field));
}

TEST(UITextField, measuresItsTextElseItsPlaceholderOnOneLine) {
    auto field = UITextField::create({0, 0, 50, 40});
    field->setFont(Testing::dejaVuSansFont(17));
    field->setPlaceholder("A placeholder wider than the field");
    auto placeholder = field->intrinsicContentSize();
    EXPECT_GT(placeholder.width, 50);
    EXPECT_EQ(placeholder.height, Testing::pixelCeil(field->font().lineHeight()));
    auto before = field->intrinsicContentSizeInvalidations();
    field->setText("abc");
    EXPECT_EQ(field->intrinsicContentSizeInvalidations(), before + 1);
    auto text = field->intrinsicContentSize();
    EXPECT_LT(text.width, placeholder.width);
    field->setBorderStyle(UITextField::BorderStyle::roundedRect);
    EXPECT_EQ(field->intrinsicContentSize().width, text.width + 14);  // inset on both sides
}

TEST_F(UITextFieldTest, returnAndClearAskTheDelegate) {
    field->setText("abc");
    ASSERT_TRUE(UserActions::focus(field));
    delegate->answers["shouldReturn"] = false;
    EXPECT_FALSE(UserActions::tapReturn(field));
    delegate->answers["shouldClear"] = false;
    EXPECT_FALSE(UserActions::tapClear(field));
    EXPECT_EQ(field->text(), "abc");
    delegate->answers["shouldClear"] = std::nullopt;
    EXPECT_TRUE(UserActions::tapClear(field));
    EXPECT_EQ(field->text(), "");
}

TEST(UITextField, textNeverReadsAbsentAndTheDelegateIsWeak) {
    auto field = UITextField::create();
    field->setText(std::nullopt);
    EXPECT_EQ(field->text(), "");
    auto log = std::make_shared<Log>();
    field->setDelegate(RecordingTextFieldDelegate::create("gone", log));
    EXPECT_EQ(field->delegate(), nullptr);
}

}  // namespace
