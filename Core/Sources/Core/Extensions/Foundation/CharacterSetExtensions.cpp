#include "Core/Sources/Core/Extensions/Foundation/CharacterSetExtensions.hpp"

#include "Platform/Base/Text.hpp"

namespace Core {

Foundation::CharacterSet anyCharacterSet() {
    return noneCharacterSet().inverted();
}

Foundation::CharacterSet noneCharacterSet() {
    return Foundation::CharacterSet();
}

bool contains(const Foundation::CharacterSet& set, std::string_view character) {
    auto scalar = Base::firstScalar(character);
    return scalar && set.contains(*scalar);
}

}  // namespace Core
