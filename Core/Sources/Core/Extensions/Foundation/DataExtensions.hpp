#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Core {

// Bytes from base64url text (RFC 4648 section 5), padded or not; none when it is not base64 once the
// URL alphabet is mapped back.
CORE_API std::optional<Foundation::Data> dataFromBase64urlEncoded(std::string_view base64urlEncoded);
// Standard base64 with "+" as "-", "/" as "_" and no padding.
CORE_API std::string base64urlEncodedString(const Foundation::Data& data);

// The bytes read as JSON whose top is an object or an array; none for anything else.
CORE_API std::optional<Foundation::Value> json(const Foundation::Data& data);

}  // namespace Core
