#include "Platform/Foundation/Coding/CodingError.hpp"
#include "TevoKit/Sources/SSO/Operations/FactorsOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/ResendFactorOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/Token2FactorOperation.hpp"
#include "TevoKit/Tests/SSO/IdentityOperationTest.hpp"

namespace {

using Foundation::Value;
using Testing::IdentityService;
using TevoKit::Factor;
using TevoKit::FactorsOperation;
using TevoKit::ResendFactorOperation;
using TevoKit::Token2FactorOperation;

class FactorOperationsTests : public IdentityTest::IdentityOperationTest {
protected:
    Testing::IdentityAccount withFactors() const {
        auto account = ada();
        account.factors = {sms(),
                           {.id = "13",
                            .type = "p_auth",
                            .name = "App",
                            .displayName = "Authenticator",
                            .lastUsed = "2024-01-02T03:04:05.678",
                            .created = "2023-12-31T23:59:59.000"}};
        return account;
    }
};

TEST_F(FactorOperationsTests, ListsTheFactorsInTheirOrderAuthorisedByThePartialToken) {
    auto partial = partialTokenOf(withFactors());

    auto factors = perform(FactorsOperation(partial)).get();

    expectLastRequest({"GET", "/v1/api/my/factors", {{"Authorization", "sso-jwt " + partial}}, std::nullopt});
    ASSERT_EQ(factors.size(), 2u);
    EXPECT_EQ(factors[0].id().rawValue, "12");
    EXPECT_EQ(factors[0].type(), Factor::Kind::sms());
    EXPECT_TRUE(factors[0].default_());
    EXPECT_EQ(factors[0].lastUsed(), std::nullopt);
    EXPECT_EQ(factors[1].type(), Factor::Kind::authenticatorApp());
    EXPECT_EQ(factors[1].displayName(), "Authenticator");
    EXPECT_EQ(factors[1].lastUsed()->value(), "2024-01-02T03:04:05.678");
}

TEST_F(FactorOperationsTests, TheListNeedsItsDataMemberAndAnEmptyListIsNoError) {
    struct Case {
        Testing::HTTPTestAnswer answer;
        std::optional<Foundation::DecodingError::Kind> failure;
    } cases[] = {
        {IdentityService::json(Value::Object{{"data", Value::Array{}}}), std::nullopt},
        {IdentityService::json(Value::Object{}), Foundation::DecodingError::Kind::keyNotFound},
        {IdentityService::json(Value::Object{{"data", nullptr}}), Foundation::DecodingError::Kind::valueNotFound},
        {IdentityService::json(Value::Object{{"data", Value::Array{Value::Object{{"id", "1"}}}}}),
         Foundation::DecodingError::Kind::keyNotFound},
        {IdentityService::garbage(), Foundation::DecodingError::Kind::dataCorrupted},
    };
    for (const auto& [answer, failure] : cases) {
        service.script("GET", "/v1/api/my/factors", answer);

        auto result = perform(FactorsOperation("partial"));

        if (!failure) {
            EXPECT_TRUE(result.get().empty()) << answer.body;
            continue;
        }
        ASSERT_TRUE(result.isFailure()) << answer.body;
        ASSERT_TRUE(result.error()->is<Foundation::DecodingError>()) << answer.body;
        EXPECT_EQ(result.error()->as<Foundation::DecodingError>()->kind(), *failure) << answer.body;
    }
}

TEST_F(FactorOperationsTests, AResendPostsToTheFactorsOwnPathAndIgnoresTheAnswer) {
    auto account = withFactors();
    account.factors[0].id = "a/b c";
    auto partial = partialTokenOf(account);

    EXPECT_TRUE(perform(ResendFactorOperation(partial, "13")).isSuccess());
    expectLastRequest(
        {"POST", "/v1/api/my/factors/13/challenge", {{"Authorization", "sso-jwt " + partial}}, std::nullopt});
    EXPECT_TRUE(perform(ResendFactorOperation(partial, "a/b c")).isSuccess());
    expectLastRequest(
        {"POST", "/v1/api/my/factors/a%2Fb%20c/challenge", {{"Authorization", "sso-jwt " + partial}}, std::nullopt});
    EXPECT_EQ(service.resentFactors(), (std::vector<std::string>{"13", "a/b c"}));

    service.script("POST", "/v1/api/my/factors/13/challenge", IdentityService::garbage());
    EXPECT_TRUE(perform(ResendFactorOperation(partial, "13")).isSuccess());
}

TEST_F(FactorOperationsTests, TheCodeTravelsWithThePartialTokenInTheBodyAndGivesTheToken) {
    auto partial = partialTokenOf(withFactors());

    auto token = perform(Token2FactorOperation(partial, "p_sms", service.code())).get();

    expectLastRequest(
        {"POST",
         "/v1/api/token",
         {},
         Value::Object{{"token", partial}, {"factor", "p_sms"}, {"value", service.code()}, {"infotoken", true}}});
    EXPECT_EQ(token.data.payload().shopperId, "1001");
    EXPECT_EQ(token.infotoken.value().username, "ada");
}

TEST_F(FactorOperationsTests, TheSecondFactorsAnswerIsTheTokenRecordWhateverItsCode) {
    auto jwt = Testing::IdentityTokens::jwt(Testing::IdentityTokens::payload("7", 1));
    auto info = Testing::IdentityTokens::infotoken(Testing::IdentityTokens::info("ada", std::nullopt, std::nullopt));
    service.script("POST", "/v1/api/token", IdentityService::json(Testing::IdentityTokens::tokenRecord(3, jwt, info)));
    service.script("POST", "/v1/api/token", IdentityService::tokenStatus(1, "partial"));

    EXPECT_EQ(perform(Token2FactorOperation("p", "p_auth", "1")).get().code, TevoKit::SSOToken::Code::authenticatorApp);
    auto notAToken = perform(Token2FactorOperation("p", "p_auth", "1"));
    EXPECT_TRUE(notAToken.error()->is<Foundation::DecodingError>());
}

}  // namespace
