#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "TevoKit/Sources/SocialSSO/Models/SocialCreateResponse.hpp"
#include "TevoKit/Sources/SocialSSO/Models/SocialTokenResponse.hpp"
#include "testing/JSONDecoding.hpp"

namespace {

using TevoKit::SocialCreateResponse;
using TevoKit::SocialTokenResponse;

TEST(SocialResponseTests, ATokenAnswerNeedsNoInfoTokenButItsOtherMembers) {
    auto answer = Testing::decodeJSON<SocialTokenResponse>(
        R"({"id":"i","type":"t","code":7,"message":"m","data":{"token":"p"},"extra":1})");

    EXPECT_EQ(answer, (SocialTokenResponse{"i", "t", 7, "m", {"p", std::nullopt}}));
    EXPECT_EQ(Testing::decodeJSON<SocialTokenResponse>(
                  R"({"id":"i","type":"t","code":1,"message":"m","data":{"token":"p","infotoken":null}})"),
              (SocialTokenResponse{"i", "t", 1, "m", {"p", std::nullopt}}));
    EXPECT_TRUE(
        Testing::decodingErrorOf<SocialTokenResponse>(R"({"type":"t","code":1,"message":"m","data":{"token":"p"}})"));
    EXPECT_TRUE(
        Testing::decodingErrorOf<SocialTokenResponse>(R"({"id":"i","code":1,"message":"m","data":{"token":"p"}})"));
    EXPECT_TRUE(Testing::decodingErrorOf<SocialTokenResponse>(
        R"({"id":"i","type":"t","code":"1","message":"m","data":{"token":"p"}})"));
}

TEST(SocialResponseTests, ATokenAnswerWithoutInfoTokenEncodesWithoutIt) {
    SocialTokenResponse answer{"i", "t", 1, "m", {"p", std::nullopt}};

    auto json = Foundation::JSONEncoder().encode(answer);

    EXPECT_EQ(json.toString(), R"({"id":"i","type":"t","code":1,"message":"m","data":{"token":"p"}})");
    EXPECT_EQ(Foundation::JSONDecoder().decode<SocialTokenResponse>(json), answer);
}

TEST(SocialResponseTests, ACreateAnswerNeedsEveryMember) {
    EXPECT_EQ(Testing::decodeJSON<SocialCreateResponse>(
                  R"({"code":1,"message":"m","data":{"token":"j","infotoken":"i"},"id":"ignored"})"),
              (SocialCreateResponse{1, "m", {"j", "i"}}));
    EXPECT_TRUE(Testing::decodingErrorOf<SocialCreateResponse>(R"({"code":1,"message":"m","data":{"token":"j"}})"));
    EXPECT_TRUE(Testing::decodingErrorOf<SocialCreateResponse>(R"({"code":1,"data":{"token":"j","infotoken":"i"}})"));
}

}  // namespace
