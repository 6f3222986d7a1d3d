#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Formatters/NumberFormatter.hpp"
#include "Platform/Foundation/Text/Locale.hpp"
#include "Platform/Foundation/Values/Decimal.hpp"
#include "SiltraKit/Sources/Siltra/TextField/TextField.hpp"

namespace SiltraKit {

// The locale and currency of a money amount; without a code, the locale's own currency.
struct SILTRAKIT_API CurrencyFormFieldConfiguration {
    CurrencyFormFieldConfiguration(Foundation::Locale locale, std::optional<std::string> currencyCode)
        : locale(std::move(locale)), currencyCode(std::move(currencyCode)) {}

    Foundation::Locale locale;
    std::optional<std::string> currencyCode;
};

// A text field for a money amount typed digit by digit, as a till takes it: each digit enters at the
// right, and the field always shows the amount in the currency format. The caret stays at the end. The
// field is the outer delegate of its own proxy until a user assigns another delegate.
class SILTRAKIT_API CurrencyTextField : public TextField, public UIKit::UITextFieldDelegate {
public:
    static std::shared_ptr<CurrencyTextField> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    // None when the coder fails.
    static std::shared_ptr<CurrencyTextField> create(const Foundation::NSCoder& coder);

    // Absent while the field is empty; a write shows the formatted amount, or empties the field.
    const std::optional<Foundation::Decimal>& amount() const { return amount_; }
    void setAmount(std::optional<Foundation::Decimal> amount);
    // Shown formatted as the placeholder.
    const Foundation::Decimal& placeholderAmount() const { return placeholderAmount_; }
    void setPlaceholderAmount(Foundation::Decimal amount);

    // Sets locale and currency and refreshes the placeholder; a shown amount keeps its text until it changes.
    void configure(const CurrencyFormFieldConfiguration& with);

    std::optional<UIKit::UITextPosition> closestPosition(UIKit::CGPoint to) const override;
    std::optional<bool> textField(UIKit::UITextField& textField, Foundation::NSRange shouldChangeCharactersIn,
                                  const std::string& replacementString) override;
    void prepareForInterfaceBuilder() override;

protected:
    explicit CurrencyTextField(UIKit::CGRect frame) : TextField(frame) {}
    explicit CurrencyTextField(const Foundation::NSCoder& coder) : TextField(coder) {}
    void didCreate() override;

private:
    const std::shared_ptr<Foundation::NumberFormatter>& numberFormatter() const;
    void sharedInit();
    void refreshPlaceholder();
    void textDidChange();
    std::optional<std::string> formatted(const Foundation::Decimal& amount) const;
    // The number characters of the text, decimal digits of every script written as ASCII digits.
    static std::vector<std::string> numberCharacters(const std::string& text);
    // The digits an amount is read from: without the last one while deleting before a trailing symbol.
    static std::string digits(const std::string& text, bool symbolOnRight);
    // Whether an amount can hold the digits without rounding; an edit that it cannot is refused.
    static bool holdsExactly(const std::string& digits);

    mutable std::shared_ptr<Foundation::NumberFormatter> numberFormatter_;
    std::optional<Foundation::Decimal> amount_;
    Foundation::Decimal placeholderAmount_ = 0;
    bool isSymbolOnRight_ = false;
};

}  // namespace SiltraKit
