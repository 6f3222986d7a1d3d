#pragma once

#include <type_traits>

namespace Base {

template <class E>
requires std::is_enum_v<E>
constexpr auto rawValue(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

// Whether every flag of `flags` is in `options`.
template <class E>
requires std::is_enum_v<E>
constexpr bool contains(E options, E flags) {
    return (rawValue(options) & rawValue(flags)) == rawValue(flags);
}

}  // namespace Base

// Gives a scoped enumeration of single-bit flags the operators of the platform's option sets
// (`a | b`, `a & b`, `a |= b`; the empty set is `E{}`). Use in the enumeration's namespace, so
// argument-dependent lookup finds them.
#define BASE_OPTION_SET(Enum)                                                \
    constexpr Enum operator|(Enum a, Enum b) {                               \
        return static_cast<Enum>(::Base::rawValue(a) | ::Base::rawValue(b)); \
    }                                                                        \
    constexpr Enum operator&(Enum a, Enum b) {                               \
        return static_cast<Enum>(::Base::rawValue(a) & ::Base::rawValue(b)); \
    }                                                                        \
    constexpr Enum& operator|=(Enum& a, Enum b) {                            \
        return a = a | b;                                                    \
    }
