#pragma once

#include <concepts>

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Time/Date.hpp"

namespace Core {

// Names the coded form of a date (RawValue) and converts between it and a date; either way may throw.
template <class S>
concept DateCodingStrategy = requires {
    typename S::RawValue;
}
&&Foundation::Codable<typename S::RawValue>&& requires(const Foundation::Date& date,
                                                       const typename S::RawValue& value) {
    { S::encode(date) } -> std::same_as<typename S::RawValue>;
    { S::decode(value) } -> std::same_as<Foundation::Date>;
};

}  // namespace Core
