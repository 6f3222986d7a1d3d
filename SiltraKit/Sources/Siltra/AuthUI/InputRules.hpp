#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"

// The character rules the account screens' input models share.
namespace SiltraKit::InputRules {

// No character whose first scalar is a blank (Zs) or a tab; line breaks are no blanks here.
SILTRAKIT_API bool isFreeOfWhitespace(std::string_view text);
// Present, not empty and free of blanks.
SILTRAKIT_API bool isPresentAndFreeOfWhitespace(const std::optional<std::string>& text);

}  // namespace SiltraKit::InputRules
