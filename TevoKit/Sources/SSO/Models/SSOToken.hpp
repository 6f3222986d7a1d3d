#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Core/Sources/Core/Containers/Identifier.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/SSO/Models/JWT.hpp"
#include "TevoKit/Sources/SSO/Models/PercentEncoded.hpp"

// The parts of SSOToken stand at namespace scope so that their coding and names can be declared before the
// record uses them; SSOToken names them as its nested types.
namespace TevoKit {

// The result code of a token answer, coded as its integer.
enum class SSOTokenCode : std::int64_t { success = 1, sms = 2, authenticatorApp = 3, tacRequired = 4 };

// None outside 1 to 4.
TEVOKIT_API std::optional<SSOTokenCode> ssoTokenCodeFromRawValue(std::int64_t rawValue);
// Reads a code; one outside 1 to 4 is dataCorrupted at its path.
TEVOKIT_API SSOTokenCode decodeSSOTokenCode(Foundation::Decoder& decoder);

}  // namespace TevoKit

template <>
struct Foundation::Coding<TevoKit::SSOTokenCode> {
    static void encode(TevoKit::SSOTokenCode code, Encoder& encoder) {
        encoder.singleValueContainer().encode(static_cast<std::int64_t>(code));
    }
    static TevoKit::SSOTokenCode decode(Decoder& decoder) { return TevoKit::decodeSSOTokenCode(decoder); }
};

namespace TevoKit {

// The JWT header; both fields required.
struct SSOTokenHeader {
    std::string alg;
    std::string kid;

    bool operator==(const SSOTokenHeader&) const = default;
    CODABLE(SSOTokenHeader, alg, kid)
};

// The user record of the info token; the names are left out when absent.
struct SSOTokenInfo {
    std::optional<std::string> firstname;
    std::optional<std::string> lastname;
    std::string username;
    std::string info_cid;

    bool operator==(const SSOTokenInfo&) const = default;
    CODABLE(SSOTokenInfo, firstname, lastname, username, info_cid)
};

// The JWT payload: the issue time and the optional second time in whole seconds since 1970.
struct SSOTokenPayload {
    std::string auth;
    std::string shopperId;
    std::string cid;
    std::int64_t iat;
    std::optional<std::int64_t> vat;
    std::optional<std::string> typ;

    bool operator==(const SSOTokenPayload&) const = default;
    CODABLE(SSOTokenPayload, auth, shopperId, cid, iat, vat, typ)
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::SSOTokenInfo, "Info");

namespace TevoKit {

// The record of a sign-in as the identity service hands it out. Its two wrapped fields keep the text they were
// decoded from, so a record stored and read back is unchanged and the token text received is the one sent on.
// Every key is required both ways and read in the order of the fields. Neither the signature, the times nor
// the relation of the user record to the payload is checked.
struct SSOToken {
    using Code = SSOTokenCode;
    using Header = SSOTokenHeader;
    using Info = SSOTokenInfo;
    using Payload = SSOTokenPayload;

    Core::Identifier<SSOToken> id;
    std::string type;
    Code code;
    std::string message;
    PercentEncoded<Info> infotoken;
    JWT<Header, Payload> data;

    bool operator==(const SSOToken&) const = default;
    CODABLE(SSOToken, id, type, code, message, infotoken, data)
};

}  // namespace TevoKit

BASE_TYPE_NAME(TevoKit::SSOToken, "SSOToken");
