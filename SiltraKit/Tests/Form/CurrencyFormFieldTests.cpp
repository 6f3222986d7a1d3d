/*
 * Checks a form field whose text field is replaced by one that formats amounts of money. The first
 * test follows the links between field, text field and proxy, and the second sends amounts, a
 * placeholder and typed digits through the outer field.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Formatters/NumberFormatter.hpp"
#include "Platform/UIKit/Text/TextInputActions.hpp"
#include "SiltraKit/Sources/Siltra/Form/CurrencyFormField.hpp"
#include "testing/RecordingTextFieldDelegate.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using Foundation::Decimal;
using Foundation::Locale;
using SiltraKit::CurrencyFormField;
using SiltraKit::CurrencyTextField;

// Lets the platform's formatter write the expected text, so the tests don't depend on how it
// spells a US dollar amount.
std::string dollars(const Decimal& amount) {
    auto formatter = Foundation::NumberFormatter::create();
    formatter->setNumberStyle(Foundation::NumberFormatter::Style::currency);
    formatter->setLocale(Locale("en_US"));
    formatter->setCurrencyCode("USD");
    return *formatter->string(amount);
}

TEST(CurrencyFormField, buildsItsRowAroundACurrencyTextField) {
    auto field = CurrencyFormField::create();
    auto currency = std::dynamic_pointer_cast<CurrencyTextField>(field->textField());
    ASSERT_TRUE(currency);
    EXPECT_EQ(currency->innerDelegate(), field);
    // The proxy's link back to the text field has to be locked before it can be compared.
    EXPECT_EQ(currency->proxy()->outer.lock(), currency);
    EXPECT_EQ(field->inputStackView()->arrangedSubviews().front(), currency);
    EXPECT_EQ(field->configuration().name, "simpleUnfocused");
}

TEST(CurrencyFormField, passesAmountCurrencyAndPlaceholderThrough) {
    auto field = CurrencyFormField::create();
    auto window = Testing::showInWindow(field);
    field->configure({Locale("en_US"), "USD"});
    EXPECT_EQ(field->textFieldPlaceholder(), dollars(0));
    // A placeholder set by hand doesn't show: the formatted zero stays.
    field->setTextFieldPlaceholder("Amount");
    EXPECT_EQ(field->textFieldPlaceholder(), dollars(0));
    field->setAmount(*Decimal::fromString("12.5"));
    EXPECT_EQ(field->textFieldText(), dollars(*Decimal::fromString("12.5")));
    // Clears the 12.50 so that the typed digits start from nothing.
    field->setAmount(std::nullopt);
    ASSERT_TRUE(UIKit::UserActions::focus(field->textField()));
    UIKit::UserActions::type(field->textField(), "123");
    // Digits fill in from the cents, so 1, 2, 3 gives 1.23 and not 123.
    EXPECT_EQ(field->amount(), *Decimal::fromString("1.23"));
    EXPECT_EQ(field->configuration().name, "simpleFocused");
    field->resignFirstResponder();
}

}  // namespace
