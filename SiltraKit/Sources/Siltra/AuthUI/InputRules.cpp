/*
 * Checks text for blanks one user-visible character at a time; the optional form adds presence and
 * emptiness checks before handing over.
 */
#include "SiltraKit/Sources/Siltra/AuthUI/InputRules.hpp"

#include "Core/Sources/Core/Extensions/Foundation/CharacterSetExtensions.hpp"
#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Text/CharacterSet.hpp"

namespace SiltraKit::InputRules {

bool isFreeOfWhitespace(std::string_view text) {
    static const auto allowed = Foundation::CharacterSet::whitespaces().inverted();
    // The loop never runs for empty text, so an empty string passes.
    for (const auto& character : Base::graphemes(text))
        if (!Core::contains(allowed, character)) return false;
    return true;
}

bool isPresentAndFreeOfWhitespace(const std::optional<std::string>& text) {
    return text && !text->empty() && isFreeOfWhitespace(*text);
}

}  // namespace SiltraKit::InputRules
