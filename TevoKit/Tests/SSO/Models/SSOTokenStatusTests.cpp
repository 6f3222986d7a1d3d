#include "TevoKit/Sources/SSO/Models/SSOTokenStatus.hpp"

#include <gtest/gtest.h>

#include "testing/IdentityTokens.hpp"
#include "testing/JSONDecoding.hpp"

namespace {

using Testing::IdentityTokens;
using TevoKit::SSOTokenStatus;

TEST(SSOTokenStatusTests, TheCodeDecidesWhatDataIs) {
    EXPECT_EQ(Testing::decodeJSON<SSOTokenStatus>(R"({"code":2,"data":"p2"})"), SSOTokenStatus::incomplete("p2"));
    EXPECT_EQ(Testing::decodeJSON<SSOTokenStatus>(R"({"code":3,"data":"p3"})"), SSOTokenStatus::incomplete("p3"));
    EXPECT_EQ(Testing::decodeJSON<SSOTokenStatus>(R"({"code":4,"data":"p4"})"), SSOTokenStatus::challenge("p4"));

    auto record = IdentityTokens::json(IdentityTokens::tokenRecord(
        1, IdentityTokens::jwt(IdentityTokens::payload("1001", 5)),
        IdentityTokens::infotoken(IdentityTokens::info("ada", std::nullopt, std::nullopt))));
    auto complete = Testing::decodeJSON<SSOTokenStatus>(record);
    ASSERT_EQ(complete.kind(), SSOTokenStatus::Kind::complete);
    EXPECT_EQ(complete.token()->data.payload().shopperId, "1001");
    EXPECT_EQ(complete.partialToken(), nullptr);
}

TEST(SSOTokenStatusTests, CasesCompareByKindAndValue) {
    EXPECT_NE(SSOTokenStatus::incomplete("p"), SSOTokenStatus::challenge("p"));
    EXPECT_NE(SSOTokenStatus::incomplete("p"), SSOTokenStatus::incomplete("q"));
    EXPECT_EQ(*SSOTokenStatus::challenge("p").partialToken(), "p");
}

TEST(SSOTokenStatusTests, AnswersThatAreNoStatusFail) {
    struct Case {
        const char* json;
        Foundation::DecodingError::Kind kind;
    } cases[] = {
        {R"({"code":1,"data":"p"})", Foundation::DecodingError::Kind::keyNotFound},
        {R"({"code":2})", Foundation::DecodingError::Kind::keyNotFound},
        {R"({"code":4,"data":7})", Foundation::DecodingError::Kind::typeMismatch},
        {R"({"code":0,"data":"p"})", Foundation::DecodingError::Kind::dataCorrupted},
        {R"({"code":5,"data":"p"})", Foundation::DecodingError::Kind::dataCorrupted},
        {R"({"code":"1","data":"p"})", Foundation::DecodingError::Kind::typeMismatch},
        {R"({"data":"p"})", Foundation::DecodingError::Kind::keyNotFound},
        {"", Foundation::DecodingError::Kind::dataCorrupted},
    };
    for (const auto& [json, kind] : cases) {
        auto error = Testing::decodingErrorOf<SSOTokenStatus>(json);
        ASSERT_TRUE(error) << json;
        EXPECT_EQ(error->kind(), kind) << json;
    }
}

}  // namespace
