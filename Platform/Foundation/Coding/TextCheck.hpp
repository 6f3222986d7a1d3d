#pragma once

#include <string_view>

#include "Platform/Foundation/Coding/CodingKey.hpp"

namespace Foundation {

// The writers' gate for text: C++ strings may hold any bytes, JSON and property lists only UTF-8.
// Throws EncodingError::invalidValue at the given place otherwise.
void requireUTF8(std::string_view text, const CodingPathStep& at);

}  // namespace Foundation
