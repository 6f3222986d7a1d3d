/*
 * Renders the error as one line of text and carries it through a keyed container. The key strings
 * in encode and decode must stay the same as each other and as requiredKeys in the header.
 */
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"

namespace TevoKit {

std::string OrvaneAPIError::description() const {
    return "OrvaneAPIError(type: " + type_ + ", status: " + std::to_string(status_) +
           ", code: " + std::to_string(code_) + ", message: " + message_ + ")";
}

void OrvaneAPIError::encode(Foundation::Encoder& encoder) const {
    auto container = encoder.container();
    container.encode(type_, "type");
    container.encode(status_, "status");
    container.encode(code_, "code");
    container.encode(message_, "message");
}

// Supplies no default for a field, so a decoding that throws leaves no half-filled error behind.
OrvaneAPIError OrvaneAPIError::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    auto type = container.decode<std::string>("type");
    auto status = container.decode<std::int64_t>("status");
    auto code = container.decode<std::int64_t>("code");
    return OrvaneAPIError(std::move(type), status, code, container.decode<std::string>("message"));
}

}  // namespace TevoKit
