#include "testing/IdentityTokens.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "Core/Sources/Core/Extensions/Foundation/DataExtensions.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"

namespace Testing {
namespace {

constexpr std::string_view signingKey = "loopback identity service key";

std::string hs256(std::string_view signingInput) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), signingKey.data(), static_cast<int>(signingKey.size()),
         reinterpret_cast<const unsigned char*>(signingInput.data()), signingInput.size(), digest, &length);
    return std::string(reinterpret_cast<const char*>(digest), length);
}

}  // namespace

Foundation::Value IdentityTokens::header() {
    return Foundation::Value::Object{{"alg", "HS256"}, {"kid", "loopback-1"}, {"typ", "JWT"}};
}

Foundation::Value IdentityTokens::payload(const std::string& shopperId, std::int64_t issuedAt) {
    return Foundation::Value::Object{{"auth", "basic"}, {"shopperId", shopperId}, {"cid", "cid-" + shopperId},
                                     {"iat", issuedAt}, {"vat", issuedAt},        {"typ", "idp"}};
}

Foundation::Value IdentityTokens::info(const std::string& username, const std::optional<std::string>& firstname,
                                       const std::optional<std::string>& lastname) {
    Foundation::Value::Object info{{"username", username}, {"info_cid", "info-" + username}};
    if (firstname) info.set("firstname", *firstname);
    if (lastname) info.set("lastname", *lastname);
    return info;
}

std::string IdentityTokens::jwt(const Foundation::Value& payload, const Foundation::Value& header) {
    return jwtFromText(json(header), json(payload));
}

std::string IdentityTokens::jwtFromText(std::string_view headerJSON, std::string_view payloadJSON) {
    auto signingInput = base64url(headerJSON) + "." + base64url(payloadJSON);
    return signingInput + "." + base64url(hs256(signingInput));
}

std::string IdentityTokens::infotoken(const Foundation::Value& info) {
    return percentEncoded(json(info));
}

std::string IdentityTokens::percentEncoded(std::string_view text) {
    static const Foundation::URLAllowedCharacters unreserved(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    return Foundation::addingPercentEncoding(text, unreserved);
}

std::string IdentityTokens::base64url(std::string_view bytes) {
    return Core::base64urlEncodedString(Foundation::Data(bytes.data(), bytes.size()));
}

Foundation::Value IdentityTokens::tokenRecord(std::int64_t code, const std::string& jwt, const std::string& infotoken,
                                              const std::string& id) {
    return Foundation::Value::Object{
        {"id", id},   {"type", "signed jwt"}, {"code", code}, {"message", "Success"}, {"infotoken", infotoken},
        {"data", jwt}};
}

std::string IdentityTokens::json(const Foundation::Value& value) {
    return Foundation::JSONSerialization::data(
               value, Foundation::JSONSerialization::WritingOptions::fragmentsAllowed |
                          Foundation::JSONSerialization::WritingOptions::withoutEscapingSlashes)
        .toString();
}

}  // namespace Testing
