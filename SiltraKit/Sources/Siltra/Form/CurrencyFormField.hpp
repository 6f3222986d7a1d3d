#pragma once

#include <memory>
#include <optional>

#include "Platform/Base/Export.hpp"
#include "SiltraKit/Sources/Siltra/Form/SimpleFormField.hpp"
#include "SiltraKit/Sources/Siltra/TextField/CurrencyTextField.hpp"

namespace SiltraKit {

// A simple form field whose text field is a currency text field; the amount, the currency and the
// placeholder are the text field's.
class SILTRAKIT_API CurrencyFormField : public SimpleFormField {
public:
    static std::shared_ptr<CurrencyFormField> create(UIKit::CGRect frame = UIKit::CGRect::zero());
    static std::shared_ptr<CurrencyFormField> create(const Foundation::NSCoder& coder);

    std::optional<Foundation::Decimal> amount() const;
    void setAmount(std::optional<Foundation::Decimal> amount);
    void configure(const CurrencyFormFieldConfiguration& with);

    // The formatted placeholder amount; writes are ignored.
    std::optional<std::string> textFieldPlaceholder() const override;
    void setTextFieldPlaceholder(std::optional<std::string>) override {}

protected:
    explicit CurrencyFormField(UIKit::CGRect frame) : SimpleFormField(frame) {}
    explicit CurrencyFormField(const Foundation::NSCoder& coder) : SimpleFormField(coder) {}
    void sharedInit() override;

private:
    CurrencyTextField& currencyTextField() const;
};

}  // namespace SiltraKit
