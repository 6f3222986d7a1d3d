#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"

namespace TevoKit {

std::optional<SSOTokenCode> ssoTokenCodeFromRawValue(std::int64_t rawValue) {
    if (rawValue < 1 || rawValue > 4) return std::nullopt;
    return static_cast<SSOTokenCode>(rawValue);
}

SSOTokenCode decodeSSOTokenCode(Foundation::Decoder& decoder) {
    auto container = decoder.singleValueContainer();
    auto rawValue = container.decode<std::int64_t>();
    if (auto code = ssoTokenCodeFromRawValue(rawValue)) return *code;
    throw Foundation::DecodingError::dataCorrupted(Foundation::DecodingError::Context(
        container.codingPath(), "Cannot initialize Code from invalid Int64 value " + std::to_string(rawValue)));
}

}  // namespace TevoKit
