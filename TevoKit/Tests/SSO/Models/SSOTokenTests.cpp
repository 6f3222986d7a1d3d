#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"

#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"
#include "testing/IdentityTokens.hpp"
#include "testing/JSONDecoding.hpp"

namespace {

using Testing::IdentityTokens;
using TevoKit::SSOToken;

const std::string jwt = IdentityTokens::jwt(IdentityTokens::payload("1001", 1700000000));
const std::string infotoken = IdentityTokens::infotoken(IdentityTokens::info("ada", "Ada", "Lovelace"));

std::string record(std::int64_t code, const std::string& data = jwt, const std::string& info = infotoken) {
    return IdentityTokens::json(IdentityTokens::tokenRecord(code, data, info, "t-1"));
}

TEST(SSOTokenTests, DecodesEveryField) {
    auto token = Testing::decodeJSON<SSOToken>(record(1));

    EXPECT_EQ(token.id.rawValue, "t-1");
    EXPECT_EQ(token.type, "signed jwt");
    EXPECT_EQ(token.code, SSOToken::Code::success);
    EXPECT_EQ(token.message, "Success");
    EXPECT_EQ(token.infotoken.raw(), infotoken);
    EXPECT_EQ(token.infotoken.value(), (SSOToken::Info{"Ada", "Lovelace", "ada", "info-ada"}));
    EXPECT_EQ(token.data.raw(), jwt);
    EXPECT_EQ(token.data.payload(), (SSOToken::Payload{"basic", "1001", "cid-1001", 1700000000, 1700000000, "idp"}));
}

TEST(SSOTokenTests, CodesOneToFourDecodeAndOthersAreRefusedAtTheirPath) {
    for (auto [code, expected] : {std::pair{2, SSOToken::Code::sms}, std::pair{3, SSOToken::Code::authenticatorApp},
                                  std::pair{4, SSOToken::Code::tacRequired}}) {
        EXPECT_EQ(Testing::decodeJSON<SSOToken>(record(code)).code, expected);
    }
    for (int code : {0, 5, -1}) {
        auto error = Testing::decodingErrorOf<SSOToken>(record(code));
        ASSERT_TRUE(error) << code;
        EXPECT_EQ(error->kind(), Foundation::DecodingError::Kind::dataCorrupted);
        ASSERT_EQ(error->context().codingPath.size(), 1u);
        EXPECT_EQ(error->context().codingPath[0].stringValue, "code");
    }
    EXPECT_EQ(TevoKit::ssoTokenCodeFromRawValue(3), SSOToken::Code::authenticatorApp);
    EXPECT_EQ(TevoKit::ssoTokenCodeFromRawValue(5), std::nullopt);
}

TEST(SSOTokenTests, EveryKeyIsRequiredAndStrictlyTyped) {
    struct Case {
        const char* key;
        std::optional<Foundation::Value> value;  // none removes the key
        Foundation::DecodingError::Kind kind;
    } cases[] = {
        {"id", std::nullopt, Foundation::DecodingError::Kind::keyNotFound},
        {"id", 12, Foundation::DecodingError::Kind::typeMismatch},
        {"type", nullptr, Foundation::DecodingError::Kind::valueNotFound},
        {"code", "1", Foundation::DecodingError::Kind::typeMismatch},
        {"code", 1.5, Foundation::DecodingError::Kind::dataCorrupted},
        {"message", true, Foundation::DecodingError::Kind::typeMismatch},
        {"infotoken", std::nullopt, Foundation::DecodingError::Kind::keyNotFound},
        {"data", "a.b", Foundation::DecodingError::Kind::dataCorrupted},
    };
    const auto whole = IdentityTokens::tokenRecord(1, jwt, infotoken);
    for (const auto& [key, value, kind] : cases) {
        Foundation::Value::Object changed;
        for (const auto& [member, content] : *whole.objectValue()) {
            if (member != key) changed.set(member, content);
        }
        if (value) changed.set(key, *value);
        auto error = Testing::decodingErrorOf<SSOToken>(IdentityTokens::json(changed));
        ASSERT_TRUE(error) << key;
        EXPECT_EQ(error->kind(), kind) << key;
    }
}

TEST(SSOTokenTests, PayloadTimesMustBeIntegers) {
    for (std::string iat : {R"("iat":1.5)", R"("iat":"1")", R"("x":1)"}) {
        auto data = IdentityTokens::jwtFromText(R"({"alg":"a","kid":"k"})",
                                                R"({"auth":"a","shopperId":"s","cid":"c",)" + iat + "}");
        EXPECT_TRUE(Testing::decodingErrorOf<SSOToken>(record(1, data))) << iat;
    }
    auto withoutOptionals =
        IdentityTokens::jwtFromText(R"({"alg":"a","kid":"k"})", R"({"auth":"a","shopperId":"s","cid":"c","iat":3})");
    auto payload = Testing::decodeJSON<SSOToken>(record(1, withoutOptionals)).data.payload();
    EXPECT_EQ(payload.vat, std::nullopt);
    EXPECT_EQ(payload.typ, std::nullopt);
}

TEST(SSOTokenTests, AnInfoWithoutNamesDecodesAndEncodesWithoutThem) {
    auto bare = IdentityTokens::infotoken(IdentityTokens::info("ada", std::nullopt, std::nullopt));
    auto token = Testing::decodeJSON<SSOToken>(record(1, jwt, bare));

    EXPECT_EQ(token.infotoken.value().firstname, std::nullopt);
    EXPECT_EQ(Foundation::JSONEncoder().encode(token.infotoken.value()).toString(),
              R"({"username":"ada","info_cid":"info-ada"})");
    EXPECT_NE(Foundation::JSONEncoder().encode(token).toString().find(bare), std::string::npos);
}

TEST(SSOTokenTests, RoundTripsThroughJSONAndABinaryPropertyListUnchanged) {
    auto token = Testing::decodeJSON<SSOToken>(record(1));

    auto plist = Foundation::PropertyListEncoder().encode(token);
    auto restored = Foundation::PropertyListDecoder().decode<SSOToken>(plist);
    auto again = Foundation::JSONDecoder().decode<SSOToken>(Foundation::JSONEncoder().encode(restored));

    EXPECT_EQ(restored, token);
    EXPECT_EQ(again, token);
    EXPECT_EQ(restored.data.raw(), jwt);
    EXPECT_EQ(restored.infotoken.raw(), infotoken);
}

TEST(SSOTokenTests, RecordsDifferingOnlyInTheSignatureAreNotEqual) {
    auto resigned = jwt.substr(0, jwt.rfind('.') + 1) + "other";

    EXPECT_NE(Testing::decodeJSON<SSOToken>(record(1)), Testing::decodeJSON<SSOToken>(record(1, resigned)));
}

}  // namespace
