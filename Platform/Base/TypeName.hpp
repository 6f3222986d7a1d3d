#pragma once

#include <string>
#include <string_view>

namespace Base {

// The declared, unqualified name of a type, as it appears in file names and log text.
// Each type that needs one declares it beside itself with BASE_TYPE_NAME; there is no demangling.
template <class T>
struct TypeName;

template <class T>
std::string typeName() {
    return std::string(TypeName<T>::value);
}

template <class T>
concept HasTypeName = requires { TypeName<T>::value; };

}  // namespace Base

// Use at global namespace scope with the fully qualified type.
#define BASE_TYPE_NAME(Type, Text)                              \
    template <>                                                 \
    struct Base::TypeName<Type> {                               \
        static constexpr std::string_view value = Text;         \
    }
