#include "TevoKit/Sources/SSO/Operations/TokenRefreshOperation.hpp"

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "TevoKit/Tests/SSO/IdentityOperationTest.hpp"

namespace {

using Foundation::Value;
using Testing::IdentityService;
using Testing::IdentityTokens;
using TevoKit::SSOToken;
using TevoKit::TokenRefreshOperation;

class TokenRefreshOperationTests : public IdentityTest::IdentityOperationTest {};

TEST_F(TokenRefreshOperationTests, PresentsTheTokenAndGetsTheRenewedRecordAsItIs) {
    auto token = signedInTokenOf(ada());
    service.setNow(1800000000);

    // Sent twice from one value, as a retry does: each request carries its own body.
    const TokenRefreshOperation heartbeat(token);
    perform(heartbeat).get();
    auto renewed = perform(heartbeat).get();

    expectLastRequest({"POST",
                       "/v1/api/token/heartbeat",
                       {{"Authorization", "sso-jwt " + token}},
                       Value::Object{{"infotoken", true}}});
    EXPECT_NE(renewed.data.raw(), token);
    EXPECT_EQ(renewed.data.payload().iat, 1800000000);
    EXPECT_EQ(renewed.data.payload().shopperId, "1001");
    // The renewed text is what the service accepts next.
    EXPECT_TRUE(perform(TokenRefreshOperation(renewed.data.raw())).isSuccess());
}

TEST_F(TokenRefreshOperationTests, TheCodeOfTheRecordIsNotItsOutcome) {
    auto jwt = IdentityTokens::jwt(IdentityTokens::payload("1001", 5));
    auto info = IdentityTokens::infotoken(IdentityTokens::info("ada", std::nullopt, std::nullopt));
    service.script("POST", "/v1/api/token/heartbeat", IdentityService::json(IdentityTokens::tokenRecord(2, jwt, info)));

    auto record = perform(TokenRefreshOperation("t")).get();

    EXPECT_EQ(record.code, SSOToken::Code::sms);
    EXPECT_EQ(record.data.raw(), jwt);
}

TEST_F(TokenRefreshOperationTests, AnAnswerThatIsNoTokenRecordFails) {
    for (const auto& answer :
         {IdentityService::tokenStatus(2, "partial"), IdentityService::garbage(), Testing::HTTPTestAnswer{401}}) {
        service.script("POST", "/v1/api/token/heartbeat", answer);

        auto result = perform(TokenRefreshOperation("t"));

        ASSERT_TRUE(result.isFailure()) << answer.body;
        EXPECT_TRUE(result.error()->is<Foundation::DecodingError>()) << answer.body;
    }
}

}  // namespace
