/*
 * Accepts a code only if it has the full length and consists of digits, checking the cheap
 * conditions first.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/SecondFactorViewModel.hpp"

#include "Core/Sources/Core/Extensions/Foundation/CharacterSetExtensions.hpp"
#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Text/CharacterSet.hpp"

namespace SiltraKit {

bool SecondFactorViewModel::validate(const std::optional<std::string>& code) const {
    if (!code) return false;
    // Counts characters, not bytes: six Arabic-Indic digits take 12 bytes in UTF-8 but count as 6.
    auto characters = Base::graphemes(*code);
    if (characters.size() != codeLength) return false;
    static const auto digits = Foundation::CharacterSet::decimalDigits();
    for (const auto& character : characters)
        if (!Core::contains(digits, character)) return false;
    return true;
}

}  // namespace SiltraKit
