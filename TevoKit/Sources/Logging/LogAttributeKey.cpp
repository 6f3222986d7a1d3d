/*
 * Codes an attribute key as one bare string in a single-value container, so no field name
 * surrounds it.
 */
#include "TevoKit/Sources/Logging/LogAttributeKey.hpp"

#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

void LogAttributeKey::encode(Foundation::Encoder& encoder) const {
    encoder.singleValueContainer().encode(rawValue);
}

LogAttributeKey LogAttributeKey::decode(Foundation::Decoder& decoder) {
    return LogAttributeKey(decoder.singleValueContainer().decode<std::string>());
}

}  // namespace TevoKit
