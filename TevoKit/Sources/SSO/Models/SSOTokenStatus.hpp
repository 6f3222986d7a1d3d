#pragma once

#include <string>
#include <variant>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"

namespace TevoKit {

// How a token answer ended: a second factor is still needed, the sign-in is complete, or a contact must be
// verified first. Decoded from the answer's "code": for 1 the whole object is the token record, for 2, 3 and 4
// "data" is the partial token. Never encoded.
class TEVOKIT_API SSOTokenStatus {
public:
    enum class Kind { incomplete, complete, challenge };

    static SSOTokenStatus incomplete(std::string partialToken) {
        return SSOTokenStatus(Variant(std::in_place_index<0>, std::move(partialToken)));
    }
    static SSOTokenStatus complete(SSOToken token) {
        return SSOTokenStatus(Variant(std::in_place_index<1>, std::move(token)));
    }
    static SSOTokenStatus challenge(std::string partialToken) {
        return SSOTokenStatus(Variant(std::in_place_index<2>, std::move(partialToken)));
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    // The partial token of incomplete and challenge, else null.
    const std::string* partialToken() const;
    // The token of complete, else null.
    const SSOToken* token() const { return std::get_if<1>(&value_); }

    bool operator==(const SSOTokenStatus&) const = default;

    static SSOTokenStatus decode(Foundation::Decoder& decoder);

private:
    using Variant = std::variant<std::string, SSOToken, std::string>;
    explicit SSOTokenStatus(Variant value) : value_(std::move(value)) {}

    Variant value_;
};

}  // namespace TevoKit
