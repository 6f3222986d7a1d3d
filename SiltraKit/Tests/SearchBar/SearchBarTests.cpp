/*
 * Checks a search bar that wraps an icon and a text field in a rounded row: its look, what it
 * forwards to the field, its accessibility and its geometry. Text, keyboard type, delegate and
 * focus are set on the bar and read back from the inner field or from a delegate's log. The
 * geometry test runs on several phone screens through a parameterised fixture, while the others
 * build a bar directly.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/SearchBar/SearchBar.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"
#include "testing/PhoneScreenTest.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using SiltraKit::SearchBar;
using Testing::RecordingTextFieldDelegate;
using Log = RecordingTextFieldDelegate::Log;

TEST(SearchBar, startsAsARoundedRowOfIconAndField) {
    auto bar = SearchBar::create({0, 0, 300, 42});
    EXPECT_EQ(bar->backgroundColor(), SiltraKit::SiltraAsset::Color::Background::secondary().color());
    EXPECT_EQ(bar->layer()->cornerRadius, 8);
    EXPECT_TRUE(bar->clipsToBounds());
    auto icon = bar->iconImageView();
    EXPECT_EQ(icon->image(), SiltraKit::SiltraAsset::Icon::magnifyingGlass().image());
    EXPECT_EQ(icon->tintColor(), SiltraKit::SiltraAsset::Color::Content::secondary().color());
    EXPECT_EQ(icon->contentMode(), UIKit::UIViewContentMode::scaleAspectFit);
    auto stack = bar->stackView();
    EXPECT_EQ(stack->spacing(), 12);
    EXPECT_EQ(stack->alignment(), UIKit::UIStackView::Alignment::center);
    EXPECT_EQ(stack->arrangedSubviews(), (std::vector<std::shared_ptr<UIKit::UIView>>{icon, bar->textField()}));
    auto field = bar->textField();
    EXPECT_EQ(field->clearButtonMode(), UIKit::UITextField::ViewMode::whileEditing);
    EXPECT_EQ(field->returnKeyType(), UIKit::UIReturnKeyType::search);
    EXPECT_EQ(field->font(), SiltraKit::themedFont(SiltraKit::SiltraTextStyle::body()));
    EXPECT_EQ(field->textAlignment(), UIKit::NSTextAlignment::left);
    // The field has a delegate proxy from the start, but the proxy's weak link to a host delegate
    // is still empty.
    EXPECT_TRUE(field->proxy()->inner.expired());
    // Inset 11 on every side, at 750; the icon 20 by 20.
    std::size_t insets = 0;
    // The match is on a positive constant, so a right or bottom inset written as -11 would not be
    // counted and the total would fall below four.
    for (const auto& constraint : bar->constraints())
        if (constraint->constant() == 11 && constraint->priority() == UIKit::UILayoutPriority(750)) ++insets;
    EXPECT_EQ(insets, 4u);
    EXPECT_EQ(icon->constraints().size(), 2u);
}

TEST(SearchBar, passesTextDelegateAndFocusToItsField) {
    // A view can take focus only inside a window, so the bar is added to one before the delegate
    // part.
    auto window = Testing::shownWindow();
    auto bar = SearchBar::create();
    window->addSubview(bar);
    bar->setTextFieldPlaceholder("Search");
    bar->setTextFieldText("shoes");
    bar->setTextFieldKeyboardType(UIKit::UIKeyboardType::webSearch);
    EXPECT_EQ(bar->textField()->placeholder(), "Search");
    EXPECT_EQ(bar->textFieldText(), "shoes");
    EXPECT_EQ(bar->textFieldKeyboardType(), UIKit::UIKeyboardType::webSearch);
    EXPECT_TRUE(bar->isTextField(*bar->textField()));

    auto log = std::make_shared<Log>();
    auto host = RecordingTextFieldDelegate::create("host", log);
    bar->setTextFieldDelegate(host);
    EXPECT_TRUE(bar->becomeFirstResponder());
    EXPECT_TRUE(bar->isFirstResponder());
    UIKit::UserActions::tapReturn(bar->textField());
    EXPECT_TRUE(bar->resignFirstResponder());
    // The log is compared whole, so order and repeats matter: two calls from gaining focus, one
    // from the return key and two from losing focus.
    EXPECT_EQ(*log,
              (Log{"host.shouldBegin", "host.didBegin", "host.shouldReturn", "host.shouldEnd", "host.didEnd reason"}));
    // With the host removed, focus still works but reports to nobody, so the log stays at its five
    // entries.
    bar->setTextFieldDelegate(nullptr);
    bar->becomeFirstResponder();
    EXPECT_EQ(log->size(), 5u);
    bar->resignFirstResponder();
}

TEST(SearchBar, accessibilityStaysOnTheField) {
    auto bar = SearchBar::create();
    // Both writes are expected to have no effect: the bar stays a plain container and its single
    // accessible element is the field.
    bar->setAccessibilityElements(std::vector<std::shared_ptr<Foundation::NSObject>>{});
    bar->setIsAccessibilityElement(true);
    EXPECT_FALSE(bar->isAccessibilityElement());
    EXPECT_EQ(bar->accessibilityElements(), (std::vector<std::shared_ptr<Foundation::NSObject>>{bar->textField()}));
    // A radius changed from outside lasts until the next layout, which puts 8 back.
    bar->layer()->cornerRadius = 0;
    bar->layoutIfNeeded();
    EXPECT_EQ(bar->layer()->cornerRadius, 8);
}

using SearchBarGeometry = Testing::PhoneScreenTest;

TEST_P(SearchBarGeometry, aTwentyPointIconElevenInTheFieldTwelveAfterIt) {
    auto bar = SearchBar::create();
    bar->setTextFieldPlaceholder("Search");
    Testing::ScreenLayout layout(bar, screen());
    auto icon = layout.frameOf(bar->iconImageView());
    EXPECT_EQ(icon.size, (UIKit::CGSize{20, 20}));
    EXPECT_EQ(icon.origin, (UIKit::CGPoint{11, 11}));
    auto stack = layout.frameOf(bar->stackView());
    // The icon's top at 11 and its shared middle with the stack fix the row height: 11 + 10 = 21 =
    // 11 + (h - 22) / 2, so h is 42.
    EXPECT_EQ(stack, UIKit::CGRect(11, 11, width() - 22, layout.rowFrame().height() - 22));
    EXPECT_DOUBLE_EQ(icon.midY(), stack.midY());
    auto field = layout.frameOf(bar->textField());
    // The icon ends at 11 + 20 = 31, so the field starts at 43. On a row 390 wide it ends at 379
    // and is 336 wide.
    EXPECT_EQ(field.minX(), icon.maxX() + 12);
    EXPECT_EQ(field.maxX(), width() - 11);
    EXPECT_EQ(bar->layer()->cornerRadius, 8);
}

// A parameterised test has no cases until its suite is instantiated, so the geometry test depends
// on this line.
INSTANTIATE_PHONE_SCREENS(SearchBarGeometry);

}  // namespace
