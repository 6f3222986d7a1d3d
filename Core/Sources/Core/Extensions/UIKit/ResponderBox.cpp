#include "Core/Sources/Core/Extensions/UIKit/ResponderBox.hpp"

#include <cxxabi.h>

#include <cstdlib>

#include "Platform/Base/FatalError.hpp"

namespace Core {

namespace {

// Only for the message of a programming error: values of any type have no declared name to show.
std::string readableName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

}  // namespace

ResponderBox::~ResponderBox() = default;

void ResponderBox::mismatch(const std::type_info& expected) const {
    Base::fatalError("Invalid value. Expected " + readableName(expected) + ", found " + readableName(value_.type()));
}

}  // namespace Core
