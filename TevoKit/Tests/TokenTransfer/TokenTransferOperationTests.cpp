/*
 * Runs the token transfer operation against the scripted identity service, checking the request it
 * sends, the key it reads from the answer, and its failure on answers of another shape. The first
 * test also passes the key on to tokenTransferUrl, covering the path from a signed-in token to the
 * finished address.
 */
#include "TevoKit/Sources/TokenTransfer/TokenTransferOperation.hpp"

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/URL/URLComponents.hpp"
#include "TevoKit/Sources/TokenTransfer/TokenTransferURL.hpp"
#include "TevoKit/Tests/SSO/IdentityOperationTest.hpp"

namespace {

using Foundation::Value;
using Testing::IdentityService;
using TevoKit::ExternalWebAppRoute;
using TevoKit::TokenTransferOperation;

class TokenTransferOperationTests : public IdentityTest::IdentityOperationTest {};

TEST_F(TokenTransferOperationTests, ExchangesTheTokenForAKeyThatTheTransferAddressCarries) {
    // Signing in comes first, so the transfer is the last request when it is checked below.
    auto token = signedInTokenOf(ada());

    auto key = perform(TokenTransferOperation(token)).get();

    expectLastRequest({"POST", "/v1/api/token/transfer", {{"Authorization", "sso-jwt " + token}}, std::nullopt});
    auto url = TevoKit::tokenTransferUrl("https://sso.example.com/start?old=1", key, ExternalWebAppRoute::security());
    ASSERT_TRUE(url);
    auto items = Foundation::URLComponents::create(url->absoluteString())->queryItems();
    ASSERT_TRUE(items);
    // The old=1 of the start address is gone: the three items are the key, the application and the
    // path.
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[0].name, "jwt_transfer");
    EXPECT_EQ((*items)[0].value, key.key);
    EXPECT_EQ((*items)[1].value, "account");
    EXPECT_EQ((*items)[2].value, "security");
}

TEST_F(TokenTransferOperationTests, TheKeyIsReadFromDataAndEverythingElseIsIgnored) {
    service.script(
        "POST", "/v1/api/token/transfer",
        IdentityService::json(Value::Object{{"code", 1}, {"data", Value::Object{{"key", "K"}, {"expires", 60}}}}));
    EXPECT_EQ(perform(TokenTransferOperation("t")).get().key, "K");

    // In turn: a key outside data, data without a key, a 200 with no body given, and garbage. Each
    // has to surface as a decoding error, not as an empty key.
    for (const auto& answer : {IdentityService::json(Value::Object{{"key", "K"}}),
                               IdentityService::json(Value::Object{{"data", Value::Object{{"value", "K"}}}}),
                               Testing::HTTPTestAnswer{200}, IdentityService::garbage()}) {
        service.script("POST", "/v1/api/token/transfer", answer);

        auto result = perform(TokenTransferOperation("t"));

        // Stops here on an unexpected success, since the next line dereferences the error. The
        // body in the message tells which answer was at fault.
        ASSERT_TRUE(result.isFailure()) << answer.body;
        EXPECT_TRUE(result.error()->is<Foundation::DecodingError>()) << answer.body;
    }
}

}  // namespace
