#include "Core/Sources/Core/Extensions/Standard/BoolExtensions.hpp"

#include <dlfcn.h>

namespace Core {

bool isUnitTesting() {
    // testing::UnitTest::GetInstance(), present in every process the test framework runs.
    static const bool loaded = dlsym(RTLD_DEFAULT, "_ZN7testing8UnitTest11GetInstanceEv") != nullptr;
    return loaded;
}

bool isNotUnitTesting() {
    return !isUnitTesting();
}

}  // namespace Core
