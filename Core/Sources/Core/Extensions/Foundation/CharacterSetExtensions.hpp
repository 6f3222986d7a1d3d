#pragma once

#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Text/CharacterSet.hpp"

namespace Core {

// Every character (the empty set inverted), and no character.
CORE_API Foundation::CharacterSet anyCharacterSet();
CORE_API Foundation::CharacterSet noneCharacterSet();

// Whether the character's first scalar is in the set; the rest of a composed character is not looked
// at, and the empty text is in no set.
CORE_API bool contains(const Foundation::CharacterSet& set, std::string_view character);

}  // namespace Core
