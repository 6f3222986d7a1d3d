#pragma once

#include <optional>
#include <type_traits>

namespace Core {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Lets generic code require an optional and name what it wraps.
template <class T>
concept OptionalType = IsOptional<std::remove_cvref_t<T>>::value;

template <OptionalType T>
using WrappedType = typename std::remove_cvref_t<T>::value_type;

}  // namespace Core
