#include "TevoKit/Sources/SSO/Models/PercentEncoded.hpp"

#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"
#include "testing/IdentityTokens.hpp"
#include "testing/JSONDecoding.hpp"

namespace {

using Testing::IdentityTokens;
using InfoToken = TevoKit::PercentEncoded<TevoKit::SSOToken::Info>;

// The text as one JSON string.
std::string jsonString(const std::string& text) {
    return IdentityTokens::json(Foundation::Value(text));
}

TEST(PercentEncodedTests, DecodesNonASCIITextAndKeepsTheEncodedText) {
    auto text = IdentityTokens::infotoken(IdentityTokens::info("zoë", "Zoë", "日本"));

    auto info = Testing::decodeJSON<InfoToken>(jsonString(text));

    EXPECT_EQ(info.raw(), text);
    EXPECT_EQ(info.value(), (TevoKit::SSOToken::Info{"Zoë", "日本", "zoë", "info-zoë"}));
    EXPECT_EQ(Foundation::JSONEncoder().encode(info).toString(), jsonString(text));
}

TEST(PercentEncodedTests, APlusStaysAPlus) {
    auto text = IdentityTokens::percentEncoded(R"({"username":"a)") + "+" +
                IdentityTokens::percentEncoded(R"(b","info_cid":"c"})");

    EXPECT_EQ(Testing::decodeJSON<InfoToken>(jsonString(text)).value().username, "a+b");
}

TEST(PercentEncodedTests, PlainJSONWithoutEscapesDecodes) {
    auto info = Testing::decodeJSON<InfoToken>(R"("{\"username\":\"ada\",\"info_cid\":\"c\",\"firstname\":null}")");

    EXPECT_EQ(info.value(), (TevoKit::SSOToken::Info{std::nullopt, std::nullopt, "ada", "c"}));
}

TEST(PercentEncodedTests, BadEscapesAndBytesThatAreNotUTF8FailWithTheTypesName) {
    for (std::string text : {"%7Bz%z%7D", "%7B%zz", "%7", "%FF%FE"}) {
        auto error = Testing::decodingErrorOf<InfoToken>(jsonString(text));
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->kind(), Foundation::DecodingError::Kind::dataCorrupted) << text;
        EXPECT_EQ(error->context().debugDescription, "Info: removingPercentEncoding failed") << text;
        EXPECT_TRUE(error->context().codingPath.empty()) << text;
        EXPECT_EQ(error->description().find(text), std::string::npos) << "the text is never quoted";
    }
}

TEST(PercentEncodedTests, InnerAndOuterErrorsPassThrough) {
    auto withoutUsername = IdentityTokens::percentEncoded(R"({"info_cid":"c"})");

    auto inner = Testing::decodingErrorOf<InfoToken>(jsonString(withoutUsername));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->kind(), Foundation::DecodingError::Kind::keyNotFound);
    EXPECT_EQ(Testing::decodingErrorOf<InfoToken>("null")->kind(), Foundation::DecodingError::Kind::valueNotFound);
    EXPECT_EQ(Testing::decodingErrorOf<InfoToken>("3")->kind(), Foundation::DecodingError::Kind::typeMismatch);
}

}  // namespace
