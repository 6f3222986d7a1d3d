/*
 * Checks text before it is written; the path is only built from the step once the check has
 * failed.
 */
#include "Platform/Foundation/Coding/TextCheck.hpp"

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"

namespace Foundation {

void requireUTF8(std::string_view text, const CodingPathStep& at) {
    if (!Base::isValidUTF8(text))
        throw EncodingError::invalidValue("String", {at.keys(), "String is not valid UTF-8."});
}

}  // namespace Foundation
