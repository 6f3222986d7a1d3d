#pragma once

#include "Platform/Base/Export.hpp"

namespace Core {

constexpr bool isTrue(bool value) {
    return value;
}
constexpr bool isFalse(bool value) {
    return !value;
}

// Whether the test framework is loaded in this process; decided once.
CORE_API bool isUnitTesting();
CORE_API bool isNotUnitTesting();

}  // namespace Core
