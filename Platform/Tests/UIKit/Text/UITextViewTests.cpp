#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NotificationCenter.hpp"
#include "Platform/UIKit/Controls/UISwitch.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"
#include "testing/SystemFonts.hpp"

namespace {

using UIKit::UITextView;
namespace UserActions = UIKit::UserActions;

struct Delegate : UIKit::UITextViewDelegate {
    std::optional<bool> textView(UITextView&, Foundation::NSRange range, const std::string& text) override {
        log.push_back("shouldChange " + std::to_string(range.location) + " " + text);
        return allow;
    }
    void textViewDidChange(UITextView&) override { log.push_back("didChange"); }
    void textViewDidEndEditing(UITextView&) override { log.push_back("didEnd"); }
    std::vector<std::string> log;
    bool allow = true;
};

TEST(UITextView, userEditsAskThenPostThenTell) {
    auto view = UITextView::create();
    auto window = Testing::showInWindow(view);
    auto delegate = std::make_shared<Delegate>();
    view->setDelegate(delegate);
    auto center = Foundation::NotificationCenter::default_();
    auto token = center->addObserver(UITextView::textDidChangeNotification(), view, nullptr,
                                     [&](const Foundation::Notification&) { delegate->log.push_back("posted"); });
    view->setText("in code");
    EXPECT_FALSE(UserActions::type(view, "x"));
    ASSERT_TRUE(UserActions::focus(view));
    EXPECT_TRUE(UserActions::type(view, "!"));
    delegate->allow = false;
    EXPECT_FALSE(UserActions::deleteBackward(view));
    EXPECT_EQ(view->text(), "in code!");
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"shouldChange 7 !", "posted", "didChange", "shouldChange 7 "}));
    center->removeObserver(token);
    view->resignFirstResponder();
}

class UITextViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window->addSubview(view);
        view->setDelegate(delegate);
        ASSERT_TRUE(UserActions::focus(view));
    }
    void TearDown() override { view->resignFirstResponder(); }

    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<UITextView> view = UITextView::create({0, 0, 375, 200});
    std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
};

TEST_F(UITextViewTest, aCaretInsideACharacterDeletesTheCharacterBeforeIt) {
    view->setText("a\U0001F600");
    view->setSelectedTextRange(UIKit::UITextRange{{2}, {2}});
    EXPECT_TRUE(UserActions::deleteBackward(view));
    EXPECT_EQ(view->text(), "\U0001F600");
    EXPECT_EQ(delegate->log.front(), "shouldChange 0 ");
}

TEST_F(UITextViewTest, leavingTheWindowEndsTheEditing) {
    view->removeFromSuperview();
    EXPECT_FALSE(view->isFirstResponder());
    EXPECT_EQ(delegate->log, std::vector<std::string>{"didEnd"});
}

TEST(UITextView, startsWithThePlatformsContainerAndInsets) {
    auto view = UITextView::create({0, 0, 100, 50});
    EXPECT_EQ(view->text(), "");
    EXPECT_EQ(view->textContainer()->lineFragmentPadding(), 5);
    EXPECT_EQ(view->textContainerInset(), (UIKit::UIEdgeInsets{8, 0, 8, 0}));
    EXPECT_TRUE(view->isScrollEnabled());
}

TEST(UITextView, withoutScrollingGrowsByALineHeightForEachLine) {
    auto view = UITextView::create({0, 0, 200, 50});
    view->setScrollEnabled(false);
    view->setFont(Testing::dejaVuSansFont(17));
    auto lineHeight = Testing::dejaVuSansFont(17).lineHeight();
    auto insets = view->textContainerInset().top + view->textContainerInset().bottom;
    std::string text = "one";
    for (int lines = 1; lines <= 3; ++lines) {
        view->setText(text);
        EXPECT_EQ(view->intrinsicContentSize(),
                  (UIKit::CGSize{UIKit::UIView::noIntrinsicMetric, Testing::pixelCeil(lines * lineHeight) + insets}));
        EXPECT_EQ(view->contentSize().height, view->intrinsicContentSize().height);
        text += "\nmore";
    }
    view->setText("");
    EXPECT_EQ(view->intrinsicContentSize().height, Testing::pixelCeil(lineHeight) + insets);  // the caret's line
    view->setScrollEnabled(true);
    EXPECT_EQ(view->intrinsicContentSize().height, UIKit::UIView::noIntrinsicMetric);
}

TEST(UITextView, wrapsInItsContainerLessInsetsAndPadding) {
    auto view = UITextView::create({0, 0, 120, 50});
    view->setFont(Testing::dejaVuSansFont(17));
    view->setText("words that wrap onto several lines");
    auto layout = view->textLayout();
    ASSERT_GT(layout.lines.size(), 2u);
    for (const auto& line : layout.lines) EXPECT_LE(line.width, 120 - 2 * view->textContainer()->lineFragmentPadding());
    EXPECT_EQ(view->textLayoutOrigin(), (UIKit::CGPoint{5, 8}));
    EXPECT_EQ(view->sizeThatFits({120, 0}).height, layout.size.height + 16);
}

TEST(UITextView, aTapPutsTheCaretWhereTheGlyphsAre) {
    auto window = Testing::shownWindow();
    auto view = UITextView::create({0, 0, 200, 100});
    window->addSubview(view);
    view->setFont(Testing::dejaVuSansFont(17));
    view->setText("ab\nWil");
    auto secondLine = view->caretRect({3});
    auto afterW = view->caretRect({4});
    EXPECT_GT(secondLine.minY(), view->caretRect({0}).minY());
    ASSERT_TRUE(
        UserActions::focus(view, UIKit::CGPoint{(secondLine.minX() + afterW.minX() * 3) / 4, secondLine.midY()}));
    EXPECT_EQ(view->selectedTextRange(), (UIKit::UITextRange{{4}, {4}}));  // the right half of "W": after it
    view->resignFirstResponder();
}

TEST(UISwitch, aUserToggleFlipsThenSendsValueChangedButCodeSendsNothing) {
    struct Receiver : Foundation::NSObject {
        void changed(UIKit::UIControl& sender) { states.push_back(static_cast<UIKit::UISwitch&>(sender).isOn()); }
        std::vector<bool> states;
    };
    auto window = Testing::shownWindow();
    auto control = UIKit::UISwitch::create({0, 0, 51, 31});
    window->addSubview(control);
    auto receiver = std::shared_ptr<Receiver>(new Receiver());
    control->addTarget(receiver, UIKIT_ACTION(Receiver, changed), UIKit::UIControl::Event::valueChanged);
    control->setOn(true, true);
    EXPECT_TRUE(UserActions::toggle(control));
    control->setEnabled(false);
    EXPECT_FALSE(UserActions::toggle(control));
    EXPECT_EQ(receiver->states, std::vector<bool>{false});
}

TEST(UISwitch, hasOneNaturalSize) {
    auto row = UIKit::UIView::create({0, 0, 320, 100});
    auto control = UIKit::UISwitch::create();
    control->setTranslatesAutoresizingMaskIntoConstraints(false);
    row->addSubview(control);
    UIKit::NSLayoutConstraint::activate({control->trailingAnchor().constraintEqualTo(row->trailingAnchor()),
                                         control->centerYAnchor().constraintEqualTo(row->centerYAnchor())});
    control->setOn(true);
    row->layoutIfNeeded();
    EXPECT_EQ(control->frame(), UIKit::CGRect(320 - 51, 50 - 15.5, 51, 31));
}

}  // namespace
