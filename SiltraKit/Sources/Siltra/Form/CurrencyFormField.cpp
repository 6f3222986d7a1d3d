/*
 * Puts a currency text field into the simple form row and hands amounts and configuration straight
 * to it, keeping no copy in the row.
 */
#include "SiltraKit/Sources/Siltra/Form/CurrencyFormField.hpp"

#include "Platform/Foundation/Runtime/NSCoder.hpp"

namespace SiltraKit {

std::shared_ptr<CurrencyFormField> CurrencyFormField::create(UIKit::CGRect frame) {
    return finishCreating(new CurrencyFormField(frame));
}

std::shared_ptr<CurrencyFormField> CurrencyFormField::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new CurrencyFormField(coder), coder);
}

void CurrencyFormField::sharedInit() {
    // The swap must come first: the base set-up builds the views, constraints and delegate link
    // around the text field it finds.
    setTextField(CurrencyTextField::create());
    SimpleFormField::sharedInit();
}

CurrencyTextField& CurrencyFormField::currencyTextField() const {
    // The cast is unchecked, so the text field must be a CurrencyTextField, as it is once
    // sharedInit has run.
    return static_cast<CurrencyTextField&>(*textField());
}

std::optional<Foundation::Decimal> CurrencyFormField::amount() const {
    return currencyTextField().amount();
}

void CurrencyFormField::setAmount(std::optional<Foundation::Decimal> amount) {
    currencyTextField().setAmount(std::move(amount));
}

void CurrencyFormField::configure(const CurrencyFormFieldConfiguration& with) {
    currencyTextField().configure(with);
}

std::optional<std::string> CurrencyFormField::textFieldPlaceholder() const {
    return textField()->placeholder();
}

}  // namespace SiltraKit
