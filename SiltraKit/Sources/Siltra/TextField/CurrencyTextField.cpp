/*
 * Turns every edit into an amount by reading the digits back out of the displayed text. The
 * delegate call checks an edit before it happens and notes whether a trailing symbol is being
 * deleted; the editingChanged action then strips the text to digits, scales them by the currency's
 * fraction digits and writes the formatted amount back. The two share isSymbolOnRight_, so the
 * check has to run before the action.
 */
#include "SiltraKit/Sources/Siltra/TextField/CurrencyTextField.hpp"

#include <numeric>

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Runtime/NSCoder.hpp"

namespace SiltraKit {

namespace {

// Judges a character by its first scalar alone; an empty string has none and counts as no number.
bool isNumberCharacter(const std::string& character) {
    auto scalar = Base::firstScalar(character);
    return scalar && Base::hasNumericType(*scalar);
}

// Multiplies within Decimal, so no binary rounding enters the amount. An exponent of zero or less
// gives 1.
Foundation::Decimal powerOfTen(int exponent) {
    Foundation::Decimal power = 1;
    for (int step = 0; step < exponent; ++step) power *= 10;
    return power;
}

}  // namespace

std::shared_ptr<CurrencyTextField> CurrencyTextField::create(UIKit::CGRect frame) {
    return finishCreating(new CurrencyTextField(frame));
}

std::shared_ptr<CurrencyTextField> CurrencyTextField::create(const Foundation::NSCoder& coder) {
    if (coder.failsDecoding()) return nullptr;
    return finishCreating(new CurrencyTextField(coder), coder);
}

void CurrencyTextField::didCreate() {
    TextField::didCreate();
    sharedInit();
}

void CurrencyTextField::prepareForInterfaceBuilder() {
    TextField::prepareForInterfaceBuilder();
    sharedInit();
}

void CurrencyTextField::sharedInit() {
    // TextField::setDelegate files this field as the proxy's outer delegate, which is how
    // textField(...) below gets asked about edits.
    setDelegate(sharedAs<CurrencyTextField>());
    setKeyboardType(UIKit::UIKeyboardType::numberPad);
    addTarget(sharedAs<CurrencyTextField>(), UIKIT_ACTION(CurrencyTextField, textDidChange), Event::editingChanged);
    refreshPlaceholder();
}

const std::shared_ptr<Foundation::NumberFormatter>& CurrencyTextField::numberFormatter() const {
    // Made on first use from const methods, hence the mutable member. configure changes this same
    // formatter in place, so later amounts follow it.
    if (!numberFormatter_) {
        numberFormatter_ = Foundation::NumberFormatter::create();
        numberFormatter_->setNumberStyle(Foundation::NumberFormatter::Style::currency);
    }
    return numberFormatter_;
}

std::optional<std::string> CurrencyTextField::formatted(const Foundation::Decimal& amount) const {
    return numberFormatter()->string(amount);
}

void CurrencyTextField::setAmount(std::optional<Foundation::Decimal> amount) {
    amount_ = std::move(amount);
    // In UIKit a text set from code sends no editingChanged, so this write does not lead back into
    // textDidChange.
    setText(amount_ ? formatted(*amount_) : std::nullopt);
}

void CurrencyTextField::setPlaceholderAmount(Foundation::Decimal amount) {
    placeholderAmount_ = amount;
    refreshPlaceholder();
}

void CurrencyTextField::configure(const CurrencyFormFieldConfiguration& with) {
    numberFormatter()->setLocale(with.locale);
    numberFormatter()->setCurrencyCode(with.currencyCode);
    refreshPlaceholder();
}

void CurrencyTextField::refreshPlaceholder() {
    setPlaceholder(formatted(placeholderAmount_));
}

std::optional<UIKit::UITextPosition> CurrencyTextField::closestPosition(UIKit::CGPoint) const {
    // The touched point is ignored, because a digit entered in the middle of the text would break
    // the reading from the right.
    return endOfDocument();
}

// Works out the text as it would be after the edit and refuses it when its digits make no exact
// amount. With "12,34 €", a backspace removes only the "€"; the empty replacement and the
// non-number at the end set symbolOnRight, so the last digit is dropped too and "123" is tested.
std::optional<bool> CurrencyTextField::textField(UIKit::UITextField&, Foundation::NSRange shouldChangeCharactersIn,
                                                 const std::string& replacementString) {
    auto current = text().value_or("");
    auto characters = Base::graphemes(current);
    // An empty field forgets a symbol seen before, so a paste into it keeps all its digits.
    bool symbolOnRight = !characters.empty() && replacementString.empty() && !isNumberCharacter(characters.back());
    auto prospective = Base::replacingUTF16Range(current, shouldChangeCharactersIn.location,
                                                 shouldChangeCharactersIn.length, replacementString);
    if (!holdsExactly(digits(prospective, symbolOnRight))) return false;
    // Stored only for an accepted edit, since a refused one changes no text and brings no
    // textDidChange to use it.
    isSymbolOnRight_ = symbolOnRight;
    return true;
}

std::vector<std::string> CurrencyTextField::numberCharacters(const std::string& text) {
    std::vector<std::string> kept;
    for (auto& character : Base::graphemes(text)) {
        if (!isNumberCharacter(character)) continue;
        // A locale that writes native digits must still read back as the digits it shows.
        if (auto digit = Base::decimalDigitValue(*Base::firstScalar(character)))
            character = std::string(1, static_cast<char>('0' + *digit));
        // A numeral without a decimal value, such as "½", is kept as it is, so that holdsExactly
        // can refuse the edit instead of losing it silently.
        kept.push_back(std::move(character));
    }
    return kept;
}

std::string CurrencyTextField::digits(const std::string& text, bool symbolOnRight) {
    auto characters = numberCharacters(text);
    // The deleted symbol stands for the digit before it: "1234" becomes "123". A single digit is
    // left in place.
    if (characters.size() > 1 && symbolOnRight) characters.pop_back();
    return std::accumulate(characters.begin(), characters.end(), std::string());
}

// Parses the digits and compares the number's own text with them, leading zeros removed: "0075"
// must come back as "75", and "000" as "0". A number that was rounded reads differently and fails.
bool CurrencyTextField::holdsExactly(const std::string& digits) {
    if (digits.empty()) return true;
    // Numerals that are no decimal digits (a fraction, a Roman numeral) make no number.
    auto number = Foundation::Decimal::fromString(digits);
    auto significant = digits.find_first_not_of('0');
    return number && number->description() == (significant == std::string::npos ? "0" : digits.substr(significant));
}

void CurrencyTextField::textDidChange() {
    auto digits = CurrencyTextField::digits(text().value_or(""), isSymbolOnRight_);
    auto fractionDigits = numberFormatter()->maximumFractionDigits();
    // Deleting from "$0.05" leaves "$0.0", whose digits are "00"; that empties the field and
    // brings the placeholder back. A first typed "0" is one digit only and shows as a zero amount.
    bool onlyFractionZeros =
        fractionDigits >= 2 && digits == std::string(static_cast<std::size_t>(fractionDigits), '0');
    if (digits.empty() || onlyFractionZeros) {
        setAmount(std::nullopt);
        return;
    }
    auto number = Foundation::Decimal::fromString(digits).value_or(0);
    // With two fraction digits, typing 5 after "$12.34" gives the digits "12345" and the amount
    // 123.45. A currency without fraction digits takes the number whole.
    setAmount(fractionDigits > 0 ? number / powerOfTen(fractionDigits) : number);
}

}  // namespace SiltraKit
