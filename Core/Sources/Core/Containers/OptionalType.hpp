#pragma once

#include <concepts>
#include <optional>
#include <type_traits>

namespace Core {

// Lets generic code require an optional and name what it wraps.
template <class T>
concept OptionalType = requires {
    typename std::remove_cvref_t<T>::value_type;
}
&&std::same_as<std::remove_cvref_t<T>, std::optional<typename std::remove_cvref_t<T>::value_type>>;

template <OptionalType T>
using WrappedType = typename std::remove_cvref_t<T>::value_type;

}  // namespace Core
