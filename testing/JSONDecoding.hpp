#pragma once

#include <optional>
#include <string_view>

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"

namespace Testing {

// A value from JSON text with a default decoder.
template <Foundation::Decodable T>
T decodeJSON(std::string_view json) {
    return Foundation::JSONDecoder().decode<T>(Foundation::Data::fromString(json));
}

// The decoding error the text gives, or none when it decodes.
template <Foundation::Decodable T>
std::optional<Foundation::DecodingError> decodingErrorOf(std::string_view json) {
    try {
        decodeJSON<T>(json);
    } catch (const Foundation::DecodingError& error) {
        return error;
    }
    return std::nullopt;
}

}  // namespace Testing
