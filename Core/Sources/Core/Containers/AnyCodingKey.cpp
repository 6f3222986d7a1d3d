#include "Core/Sources/Core/Containers/AnyCodingKey.hpp"

namespace Core {

std::string AnyCodingKey::description() const {
    return Base::typeName<AnyCodingKey>() + "(stringValue: \"" + stringValue +
           "\", intValue: " + (intValue ? std::to_string(*intValue) : "nil") + ")";
}

}  // namespace Core
