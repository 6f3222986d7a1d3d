/*
 * Checks a currency field in which typed digits enter at the right and the amount is formatted
 * anew after each edit. User actions drive a focused field, and its amount, text and caret are
 * then compared with expected decimals and with what the platform's formatter writes. The fixture
 * owns the window and the field; a test that loops over cases replaces the field and gives up its
 * focus at the end of each round. An empty field has no amount, which is different from an amount
 * of zero.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Formatters/NumberFormatter.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/TextField/CurrencyTextField.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

// GCC 12's optimiser takes the optional currency codes of the case table, destroyed after the loop, for ones that
// may be uninitialised; clang and later GCC see none.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

using Foundation::Decimal;
using Foundation::Locale;
using SiltraKit::CurrencyFormFieldConfiguration;
using SiltraKit::CurrencyTextField;
namespace UserActions = UIKit::UserActions;

// The text must be a valid decimal, since the result is unwrapped without a check.
Decimal decimal(const char* text) {
    return *Decimal::fromString(text);
}

// What the platform's own currency formatter writes for the amount.
std::string formatted(const CurrencyFormFieldConfiguration& configuration, const Decimal& amount) {
    // Taking the expected text from the formatter keeps symbols, separators, spacing and local
    // digits out of the tests.
    auto formatter = Foundation::NumberFormatter::create();
    formatter->setNumberStyle(Foundation::NumberFormatter::Style::currency);
    formatter->setLocale(configuration.locale);
    formatter->setCurrencyCode(configuration.currencyCode);
    return *formatter->string(amount);
}

class CurrencyTextFieldTest : public ::testing::Test {
protected:
    // Reaches just the field held at the end of the test, which is why the loops resign earlier
    // fields themselves.
    void TearDown() override { field->resignFirstResponder(); }

    // Configures the field before it gets focus, so the first edit already uses the right
    // currency. A failed assertion leaves this helper but not the calling test.
    void focus(const CurrencyFormFieldConfiguration& configuration) {
        field->configure(configuration);
        window->addSubview(field);
        ASSERT_TRUE(UserActions::focus(field));
    }

    std::shared_ptr<UIKit::UIWindow> window = Testing::shownWindow();
    std::shared_ptr<CurrencyTextField> field = CurrencyTextField::create({0, 0, 200, 40});
};

TEST_F(CurrencyTextFieldTest, digitsEnterAtTheRightInEveryLocale) {
    struct Case {
        CurrencyFormFieldConfiguration configuration;
        // The digits are read as a whole number and shifted by the currency's decimal places: 123
        // is 1.23 in dollars, 123 in yen and 0.123 in Kuwaiti dinars.
        std::vector<const char*> amounts;  // after typing 1, then 2, then 3
    };
    const std::vector<Case> cases{
        {{Locale("en_US"), "USD"}, {"0.01", "0.12", "1.23"}},
        {{Locale("ja_JP"), "JPY"}, {"1", "12", "123"}},
        {{Locale("fr_FR"), "EUR"}, {"0.01", "0.12", "1.23"}},
        {{Locale("en_US"), "KWD"}, {"0.001", "0.012", "0.123"}},
        // Arabic-Indic digits are shown and must read back as the same digits.
        {{Locale("ar_EG"), "EGP"}, {"0.01", "0.12", "1.23"}},
        {{Locale("fa_IR"), "USD"}, {"0.01", "0.12", "1.23"}},
        {{Locale("de_DE"), std::nullopt}, {"0.01", "0.12", "1.23"}},
    };
    for (const auto& c : cases) {
        field = CurrencyTextField::create({0, 0, 200, 40});
        focus(c.configuration);
        for (std::size_t typed = 0; typed < 3; ++typed) {
            UserActions::type(field, std::string(1, static_cast<char>('1' + typed)));
            auto amount = decimal(c.amounts[typed]);
            EXPECT_EQ(field->amount(), amount) << c.configuration.locale.identifier() << " " << typed;
            EXPECT_EQ(field->text(), formatted(c.configuration, amount)) << c.configuration.locale.identifier();
            // The caret must end up behind the whole text, even where the currency symbol stands
            // on the right.
            EXPECT_EQ(field->selectedTextRange()->start, field->endOfDocument());
        }
        field->resignFirstResponder();
    }
}

TEST_F(CurrencyTextFieldTest, deletingWalksBackToAnEmptyField) {
    CurrencyFormFieldConfiguration usd{Locale("en_US"), "USD"};
    focus(usd);
    UserActions::type(field, "123");
    UserActions::deleteBackward(field);
    EXPECT_EQ(field->text(), formatted(usd, decimal("0.12")));
    UserActions::deleteBackward(field);
    UserActions::deleteBackward(field);
    // The deletions go from 1.23 to 0.12, to 0.01 and then to empty. Removing the last digit that
    // is not zero clears the field instead of leaving a formatted zero, which appears as the
    // placeholder.
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->amount(), std::nullopt);
    EXPECT_EQ(field->placeholder(), formatted(usd, 0));
    // A typed zero is an amount, so the field shows a formatted zero as text and not as
    // placeholder.
    UserActions::type(field, "0");
    EXPECT_EQ(field->amount(), Decimal(0));
    EXPECT_EQ(field->text(), formatted(usd, 0));
}

TEST_F(CurrencyTextFieldTest, aSymbolOnTheRightIsDeletedWithTheDigitBeforeIt) {
    CurrencyFormFieldConfiguration euro{Locale("fr_FR"), "EUR"};
    focus(euro);
    UserActions::type(field, "123");
    ASSERT_EQ(field->text(), formatted(euro, decimal("1.23")));
    // The character before the caret is the symbol, so deleting that alone would bring the same
    // amount back after formatting. The digit 3 goes with it, and 1.23 becomes 0.12.
    UserActions::deleteBackward(field);
    EXPECT_EQ(field->text(), formatted(euro, decimal("0.12")));
    // Emptied at a right-hand symbol, a paste keeps every digit.
    UserActions::select(field, {field->beginningOfDocument(), field->endOfDocument()});
    UserActions::deleteBackward(field);
    EXPECT_EQ(field->text(), "");
    UserActions::paste(field, "12");
    // Both pasted digits must count: losing one would leave 0.01 or 0.02.
    EXPECT_EQ(field->amount(), decimal("0.12"));
}

TEST_F(CurrencyTextFieldTest, aSingleDigitBeforeTheSymbolIsKept) {
    CurrencyFormFieldConfiguration yen{Locale("fr_FR"), "JPY"};
    focus(yen);
    UserActions::type(field, "5");
    auto shown = field->text();
    UserActions::deleteBackward(field);
    // With one digit before a symbol on the right, a backspace changes neither text nor amount.
    // Selecting everything and deleting does empty such a field, as the euro test shows.
    EXPECT_EQ(field->text(), shown);
    EXPECT_EQ(field->amount(), Decimal(5));
}

TEST_F(CurrencyTextFieldTest, lettersEmptyTheFieldAndTapsKeepTheCaretAtTheEnd) {
    focus({Locale("en_US"), "USD"});
    UserActions::type(field, "12");
    UserActions::paste(field, "abc");
    // The letters are dropped and the digits already there still make 0.12. Pasted over a full
    // selection, the same letters leave no digit at all, so the field empties.
    EXPECT_EQ(field->amount(), decimal("0.12"));
    UserActions::select(field, {field->beginningOfDocument(), field->endOfDocument()});
    UserActions::paste(field, "abc");
    EXPECT_EQ(field->amount(), std::nullopt);
    EXPECT_EQ(field->text(), "");
    UserActions::type(field, "42");
    // The tap lands at the top left corner, where a plain text field would put the caret at the
    // start.
    UserActions::focus(field, {0, 0});
    EXPECT_EQ(field->selectedTextRange()->start, field->endOfDocument());
}

TEST_F(CurrencyTextFieldTest, anEditWhoseDigitsTheAmountCannotHoldIsRefused) {
    struct Case {
        std::string typed;
        std::string pasted;
        bool accepted;
    };
    // Fills the decimal's precision exactly, so one more digit that is not zero can no longer be
    // held without loss.
    const std::string thirtyEight(Decimal::maximumDigits, '1');
    const std::vector<Case> cases{
        {"12", std::string(Decimal::maximumDigits - 2, '3'), true},
        {thirtyEight, "0", true},  // a trailing zero costs no precision
        {thirtyEight, "2", false},
        {"", std::string(200, '9'), false},
        {"12", "\u00BD", false},  // a vulgar half
        {"", "\u216B", false},    // a Roman numeral twelve
    };
    // The first row reaches the limit exactly with 2 + (maximum - 2) digits. The last two paste
    // characters that have a numeric value but are not decimal digits; they are refused, unlike
    // letters, which are dropped.
    CurrencyFormFieldConfiguration usd{Locale("en_US"), "USD"};
    for (const auto& c : cases) {
        field = CurrencyTextField::create({0, 0, 200, 40});
        focus(usd);
        UserActions::paste(field, c.typed);
        // Text and amount are kept from before the paste, because a refused edit must leave both
        // as they were.
        auto text = field->text();
        auto amount = field->amount();
        EXPECT_EQ(UserActions::paste(field, c.pasted), c.accepted) << c.typed << " + " << c.pasted;
        if (c.accepted) {
            // Dollars have two decimal places, so the joined digits are divided by 100.
            EXPECT_EQ(field->amount(), decimal((c.typed + c.pasted).c_str()) / 100) << c.pasted;
        } else {
            EXPECT_EQ(field->text(), text) << c.typed << " + " << c.pasted;
            EXPECT_EQ(field->amount(), amount) << c.typed << " + " << c.pasted;
        }
        field->resignFirstResponder();
    }
}

TEST_F(CurrencyTextFieldTest, theClearButtonIsAUserEdit) {
    auto listener = Testing::ActionCounter::listening(*field, UIKit::UIControl::Event::editingChanged);
    focus({Locale("en_US"), "USD"});
    UserActions::type(field, "750");
    ASSERT_EQ(field->amount(), decimal("7.5"));
    EXPECT_TRUE(UserActions::tapClear(field));
    EXPECT_EQ(field->amount(), std::nullopt);
    EXPECT_EQ(field->text(), "");
    // Three typed digits and one tap on the clear button make four events, so clearing reports a
    // change just as typing does.
    EXPECT_EQ(listener->count, 4);
}

// Runs without window or focus: a write in code formats the text at once, and writing no amount
// clears it.
TEST(CurrencyTextField, amountsWrittenInCodeAreShownFormatted) {
    auto field = CurrencyTextField::create();
    CurrencyFormFieldConfiguration usd{Locale("en_US"), "USD"};
    field->configure(usd);
    field->setAmount(Decimal(5));
    EXPECT_EQ(field->text(), formatted(usd, 5));
    field->setPlaceholderAmount(decimal("9.99"));
    EXPECT_EQ(field->placeholder(), formatted(usd, decimal("9.99")));
    field->setAmount(std::nullopt);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->keyboardType(), UIKit::UIKeyboardType::numberPad);
    // The field listens to its own edits through a single action, and configuring it must not add
    // a second, which would handle an edit twice.
    EXPECT_EQ(field->actions(field, UIKit::UIControl::Event::editingChanged),
              std::vector<std::string>{"textDidChange"});
}

}  // namespace
