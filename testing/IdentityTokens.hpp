#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Foundation/Coding/Value.hpp"

namespace Testing {

// What the loopback identity service hands out, made the way the service makes it: compact JWTs signed with
// HS256 under the fixture's own key, info tokens as percent-encoded JSON, and token records.
//
//   auto jwt = IdentityTokens::jwt(IdentityTokens::payload("1001", 1700000000));
//   auto info = IdentityTokens::infotoken(IdentityTokens::info("ada", "Ada", "Lovelace"));
//   std::string body = IdentityTokens::json(IdentityTokens::tokenRecord(1, jwt, info));
class IdentityTokens {
public:
    // {"alg": "HS256", "kid": ..., "typ": "JWT"}; "typ" is a member the client ignores.
    static Foundation::Value header();
    // {"auth", "shopperId", "cid", "iat", "vat", "typ"}, both times the given one.
    static Foundation::Value payload(const std::string& shopperId, std::int64_t issuedAt);
    // {"username", "info_cid", "firstname"?, "lastname"?}.
    static Foundation::Value info(const std::string& username, const std::optional<std::string>& firstname,
                                  const std::optional<std::string>& lastname);

    // base64url(header) "." base64url(payload) "." signature, the JSON written compactly.
    static std::string jwt(const Foundation::Value& payload,
                           const Foundation::Value& header = IdentityTokens::header());
    // The same from JSON texts as they are, for tokens whose inner JSON is malformed.
    static std::string jwtFromText(std::string_view headerJSON, std::string_view payloadJSON);
    // The JSON percent-encoded: everything but letters, digits and "-._~" as %XX over its UTF-8 bytes.
    static std::string infotoken(const Foundation::Value& info);
    static std::string percentEncoded(std::string_view text);
    static std::string base64url(std::string_view bytes);

    // {"id", "type", "code", "message", "infotoken", "data"}.
    static Foundation::Value tokenRecord(std::int64_t code, const std::string& jwt, const std::string& infotoken,
                                         const std::string& id = "token-record");
    // Compact JSON text.
    static std::string json(const Foundation::Value& value);
};

}  // namespace Testing
