#include <gtest/gtest.h>

#include "Platform/Foundation/URL/URLError.hpp"
#include "TevoKit/Sources/SSO/Strategies/SignInStrategy.hpp"
#include "TevoKit/Sources/SSO/Strategies/SignUpStrategy.hpp"
#include "TevoKit/Tests/SSO/IdentityOperationTest.hpp"
#include "testing/DeliveredResults.hpp"

namespace {

using Foundation::Value;
using IdentityTest::ExpectedRequest;
using TevoKit::SignInStrategy;
using TevoKit::SignUpStrategy;
using Object = Value::Object;

class StrategyTests : public IdentityTest::IdentityOperationTest {
protected:
    void signIn(const SignInStrategy& strategy) {
        Testing::DeliveredResults<TevoKit::SSOTokenStatus> delivered;
        strategy.signIn(client, delivered.completion());
        ASSERT_TRUE(delivered.waitFor(1));
    }
    void signUp(const SignUpStrategy& strategy) {
        Testing::DeliveredResults<TevoKit::SSOToken> delivered;
        strategy.signUp(client, delivered.completion());
        ASSERT_TRUE(delivered.waitFor(1));
    }
};

TEST_F(StrategyTests, EachSignInStrategySendsItsOperationsBody) {
    struct Case {
        SignInStrategy strategy;
        std::string path;
        Object body;
    };
    const std::vector<Case> cases{
        {SignInStrategy::username("ada", ""),
         "/v1/api/token",
         {{"username", "ada"}, {"password", ""}, {"infotoken", true}, {"per", true}}},
        {SignInStrategy::username("ada", "pw", "app-1"),
         "/v1/api/native/app-1/token",
         {{"username", "ada"}, {"password", "pw"}, {"appId", "app-1"}, {"infotoken", true}, {"per", true}}},
        {SignInStrategy::apple("t"), "/v1/api/idp/social_login/apple/token", {{"id_token", "t"}}},
        {SignInStrategy::apple("t", "m"),
         "/v1/api/idp/social_login/apple/token",
         {{"id_token", "t"}, {"migration_token", "m"}}},
        {SignInStrategy::facebook("t"), "/v1/api/idp/social_login/facebook/token", {{"access_token", "t"}}},
        {SignInStrategy::google("t", "m"),
         "/v1/api/idp/social_login/google-ios/token",
         {{"id_token", "t"}, {"migration_token", "m"}}},
    };
    for (const auto& c : cases) {
        signIn(c.strategy);
        expectLastRequest(ExpectedRequest{"POST", c.path, {}, Value(c.body)});
    }
}

TEST_F(StrategyTests, EachSignUpStrategySendsOnlyTheValuesGiven) {
    struct Case {
        SignUpStrategy strategy;
        std::string path;
        Object body;
    };
    const std::vector<Case> cases{
        {SignUpStrategy::email("e@x", "user", "pw", "app-1"),
         "/v1/api/idp/native/app-1/user/create",
         {{"create_email", "e@x"}, {"create_username", "user"}, {"create_password", "pw"}, {"appId", "app-1"}}},
        {SignUpStrategy::email("e@x", "user", "pw", "app-1", "m1"),
         "/v1/api/idp/native/app-1/user/create",
         {{"create_email", "e@x"},
          {"create_username", "user"},
          {"create_password", "pw"},
          {"appId", "app-1"},
          {"market_id", "m1"}}},
        {SignUpStrategy::apple({.token = "t", .firstName = "Ada"}),
         "/v1/api/idp/social_login/apple/account",
         {{"id_token", "t"}}},
        {SignUpStrategy::apple({.token = "t",
                                .email = "e@x",
                                .firstName = "Ada",
                                .lastName = "L",
                                .marketId = "m1",
                                .migrationToken = "mt"}),
         "/v1/api/idp/social_login/apple/account",
         {{"id_token", "t"},
          {"name", Object{{"firstName", "Ada"}, {"lastName", "L"}}},
          {"email", "e@x"},
          {"marketid", "m1"},
          {"migration_token", "mt"}}},
        {SignUpStrategy::facebook({.token = "t", .marketId = "m1"}),
         "/v1/api/idp/social_login/facebook/account",
         {{"access_token", "t"}, {"marketid", "m1"}}},
        {SignUpStrategy::google({.token = "t", .email = "e@x"}),
         "/v1/api/idp/social_login/google-ios/account",
         {{"id_token", "t"}, {"email", "e@x"}}},
    };
    for (const auto& c : cases) {
        signUp(c.strategy);
        expectLastRequest(ExpectedRequest{"POST", c.path, {}, Value(c.body)});
    }
}

TEST_F(StrategyTests, EveryRunIsItsOwnRequestAnsweredLaterOnTheMainQueue) {
    service.addAccount(ada());
    auto delayed = Testing::IdentityService::json(service.tokenRecord("ada"));
    delayed.delay = std::chrono::milliseconds(500);
    service.script("POST", "/v1/api/token", delayed);
    service.script("POST", "/v1/api/token", delayed);
    auto strategy = SignInStrategy::username("ada", "secret");
    Testing::DeliveredResults<TevoKit::SSOTokenStatus> first, second;

    auto firstRun = strategy.signIn(client, first.completion());
    auto secondRun = strategy.signIn(client, second.completion());
    EXPECT_TRUE(first.deliveries().empty());
    firstRun.cancel();
    ASSERT_TRUE(first.waitFor(1));
    ASSERT_TRUE(second.waitFor(1));

    EXPECT_TRUE(first.deliveries()[0].onMainThread);
    auto cancelled = first.first().error()->as<Foundation::URLError>();
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->code(), Foundation::URLError::Code::cancelled);
    EXPECT_TRUE(second.first().isSuccess());
    EXPECT_EQ(second.first().value()->kind(), TevoKit::SSOTokenStatus::Kind::complete);
}

TEST_F(StrategyTests, AChallengeIsASuccessOfTheSignIn) {
    service.addAccount(askingForVerification("ada"));
    Testing::DeliveredResults<TevoKit::SSOTokenStatus> delivered;
    SignInStrategy::username("ada", "secret").signIn(client, delivered.completion());
    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(delivered.first().value()->kind(), TevoKit::SSOTokenStatus::Kind::challenge);
}

}  // namespace
