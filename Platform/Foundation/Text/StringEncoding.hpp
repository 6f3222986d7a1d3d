#pragma once

#include <optional>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

// The text encodings text can be turned into bytes with.
enum class StringEncoding { ascii, utf8, isoLatin1 };

// The text's bytes in the encoding, without loss: none when a character has no form in it.
PLATFORM_API std::optional<Data> data(std::string_view text, StringEncoding using_);

}  // namespace Foundation
