#pragma once

#include <concepts>
#include <string>

#include "Core/Sources/Core/Containers/Cloak.hpp"

namespace Core {

// A text identifier that carries the type it identifies: identifiers of different types cannot be mixed.
template <class T>
struct Identifier : Cloak<Identifier<T>, std::string> {
    using Cloak<Identifier<T>, std::string>::Cloak;
};

// A type that exposes an identifier of itself as `id`.
template <class T>
concept Identifiable = requires(const T& item) {
    { item.id } -> std::convertible_to<Identifier<T>>;
};

}  // namespace Core
