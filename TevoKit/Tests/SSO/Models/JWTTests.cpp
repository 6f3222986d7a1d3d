#include "TevoKit/Sources/SSO/Models/JWT.hpp"

#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"
#include "testing/IdentityTokens.hpp"
#include "testing/JSONDecoding.hpp"

namespace {

using Testing::IdentityTokens;
using Token = TevoKit::JWT<TevoKit::SSOToken::Header, TevoKit::SSOToken::Payload>;

// The text as one JSON string.
std::string jsonString(const std::string& text) {
    return IdentityTokens::json(Foundation::Value(text));
}

const std::string header = IdentityTokens::base64url(R"({"alg":"HS256","kid":"k1"})");
const std::string payload = IdentityTokens::base64url(R"({"auth":"basic","shopperId":"1001","cid":"c","iat":7})");

TEST(JWTTests, DecodesHeaderPayloadAndSignatureAndKeepsTheText) {
    auto text = IdentityTokens::jwt(IdentityTokens::payload("1001", 1700000000));

    auto token = Testing::decodeJSON<Token>(jsonString(text));

    EXPECT_EQ(token.raw(), text);
    EXPECT_EQ(token.header(), (TevoKit::SSOToken::Header{"HS256", "loopback-1"}));
    EXPECT_EQ(token.payload().shopperId, "1001");
    EXPECT_EQ(token.payload().iat, 1700000000);
    EXPECT_EQ(token.signature(), text.substr(text.rfind('.') + 1));
}

TEST(JWTTests, MalformedTokensFailWithTheirOwnTextAtTheEmptyPath) {
    struct Case {
        std::string token;
        std::string description;
    } cases[] = {
        {header + "." + payload, "Invalid JWT data"},
        {header + "." + payload + ".s.extra", "Invalid JWT data"},
        {"", "Invalid JWT data"},
        {"%%%." + payload + ".s", "Invalid JWT header"},
        {"%%%.%%%.s", "Invalid JWT header"},
        {header + ".%%%.s", "Invalid JWT payload"},
        {header + ".a.s", "Invalid JWT payload"},  // one character is no base64url
    };
    for (const auto& [token, description] : cases) {
        auto error = Testing::decodingErrorOf<Token>(jsonString(token));
        ASSERT_TRUE(error) << token;
        EXPECT_EQ(error->kind(), Foundation::DecodingError::Kind::dataCorrupted) << token;
        EXPECT_EQ(error->context().debugDescription, description) << token;
        EXPECT_TRUE(error->context().codingPath.empty()) << token;
        EXPECT_FALSE(error->context().underlyingError) << token;
    }
}

TEST(JWTTests, AnEmptySignatureDecodes) {
    auto token = Testing::decodeJSON<Token>(jsonString(header + "." + payload + "."));

    EXPECT_EQ(token.signature(), "");
}

TEST(JWTTests, InnerJSONErrorsPassThroughUnchanged) {
    auto withoutKid = IdentityTokens::jwtFromText(R"({"alg":"HS256"})", R"({"auth":"a"})");
    auto notAnObject = IdentityTokens::jwtFromText("[1]", "{}");
    auto emptySegments = std::string("..");
    auto fractionalTime =
        IdentityTokens::jwtFromText(R"({"alg":"a","kid":"k"})", R"({"auth":"a","shopperId":"s","cid":"c","iat":1.5})");

    auto missing = Testing::decodingErrorOf<Token>(jsonString(withoutKid));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->kind(), Foundation::DecodingError::Kind::keyNotFound);
    EXPECT_EQ(missing->key()->stringValue, "kid");
    EXPECT_EQ(Testing::decodingErrorOf<Token>(jsonString(notAnObject))->kind(),
              Foundation::DecodingError::Kind::typeMismatch);
    // Empty segments are valid base64url; the empty JSON that they hold is not.
    EXPECT_EQ(Testing::decodingErrorOf<Token>(jsonString(emptySegments))->kind(),
              Foundation::DecodingError::Kind::dataCorrupted);
    EXPECT_NE(Testing::decodingErrorOf<Token>(jsonString(emptySegments))->context().debugDescription,
              "Invalid JWT data");
    EXPECT_EQ(Testing::decodingErrorOf<Token>(jsonString(fractionalTime))->kind(),
              Foundation::DecodingError::Kind::dataCorrupted);
}

TEST(JWTTests, AValueThatIsNoStringFailsWithTheOuterDecodersError) {
    EXPECT_EQ(Testing::decodingErrorOf<Token>("null")->kind(), Foundation::DecodingError::Kind::valueNotFound);
    EXPECT_EQ(Testing::decodingErrorOf<Token>("12")->kind(), Foundation::DecodingError::Kind::typeMismatch);
}

TEST(JWTTests, EncodesExactlyTheTextItWasDecodedFrom) {
    // Spaces and member order that writing the header again would not reproduce.
    auto text = IdentityTokens::jwtFromText(R"({ "kid" : "k1",  "alg":"HS256" })",
                                            R"({"iat":7, "cid":"c","shopperId":"1","auth":"a"})");
    auto token = Testing::decodeJSON<Token>(jsonString(text));

    EXPECT_EQ(Foundation::JSONEncoder().encode(token).toString(), jsonString(text));
}

TEST(JWTTests, TokensDifferingOnlyInTheirSignatureAreNotEqual) {
    auto first = Testing::decodeJSON<Token>(jsonString(header + "." + payload + ".one"));
    auto second = Testing::decodeJSON<Token>(jsonString(header + "." + payload + ".two"));

    EXPECT_EQ(first, Testing::decodeJSON<Token>(jsonString(header + "." + payload + ".one")));
    EXPECT_NE(first, second);
}

}  // namespace
