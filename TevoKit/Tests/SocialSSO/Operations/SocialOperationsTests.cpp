#include <functional>

#include "TevoKit/Sources/SocialSSO/Operations/SocialCreateOperations.hpp"
#include "TevoKit/Sources/SocialSSO/Operations/SocialTokenOperations.hpp"
#include "TevoKit/Tests/SSO/IdentityOperationTest.hpp"

namespace {

using Foundation::Value;
using Testing::HTTPTestAnswer;
using Testing::IdentityService;
using Testing::IdentityTokens;
using namespace TevoKit;

const std::string jwt = IdentityTokens::jwt(IdentityTokens::payload("4001", 1700000000));
const std::string info = IdentityTokens::infotoken(IdentityTokens::info("ada", std::nullopt, std::nullopt));

class SocialOperationsTests : public IdentityTest::IdentityOperationTest {
protected:
    // A social sign-in answer without the members that are left out.
    static Value::Object signInAnswer(Value code, std::optional<std::string> infotoken = std::nullopt) {
        Value::Object data{{"token", jwt}};
        if (infotoken) data.set("infotoken", *infotoken);
        return Value::Object{
            {"id", "s-1"}, {"type", "signed jwt"}, {"code", std::move(code)}, {"message", "Hi"}, {"data", data}};
    }
    static Value::Object without(Value::Object object, std::string_view key) {
        Value::Object kept;
        for (const auto& [member, value] : object) {
            if (member != key) kept.set(member, value);
        }
        return kept;
    }
};

TEST_F(SocialOperationsTests, EachOperationPostsItsProviderTokenAndOnlyThePresentMembers) {
    struct Case {
        std::function<void()> perform;
        std::string path;
        Value body;
    } cases[] = {
        {[&] { (void)perform(AppleCreateOperation("t", "e@x", "Ada", "Lovelace", "de", "mig")); },
         "/v1/api/idp/social_login/apple/account",
         Value::Object{{"id_token", "t"},
                       {"name", Value::Object{{"firstName", "Ada"}, {"lastName", "Lovelace"}}},
                       {"email", "e@x"},
                       {"marketid", "de"},
                       {"migration_token", "mig"}}},
        {[&] { (void)perform(AppleCreateOperation("t", std::nullopt, "Ada")); },
         "/v1/api/idp/social_login/apple/account", Value::Object{{"id_token", "t"}}},
        {[&] { (void)perform(AppleCreateOperation("t", std::nullopt, std::nullopt, "Lovelace")); },
         "/v1/api/idp/social_login/apple/account", Value::Object{{"id_token", "t"}}},
        {[&] { (void)perform(AppleCreateOperation("t", std::nullopt, "", "")); },
         "/v1/api/idp/social_login/apple/account",
         Value::Object{{"id_token", "t"}, {"name", Value::Object{{"firstName", ""}, {"lastName", ""}}}}},
        {[&] { (void)perform(FacebookCreateOperation("t", "e@x", "de", "mig")); },
         "/v1/api/idp/social_login/facebook/account",
         Value::Object{{"access_token", "t"}, {"email", "e@x"}, {"marketid", "de"}, {"migration_token", "mig"}}},
        {[&] { (void)perform(GoogleCreateOperation("t", std::nullopt, "de")); },
         "/v1/api/idp/social_login/google-ios/account", Value::Object{{"id_token", "t"}, {"marketid", "de"}}},
        {[&] { (void)perform(AppleTokenOperation("t", "mig")); }, "/v1/api/idp/social_login/apple/token",
         Value::Object{{"id_token", "t"}, {"migration_token", "mig"}}},
        {[&] { (void)perform(FacebookTokenOperation("t")); }, "/v1/api/idp/social_login/facebook/token",
         Value::Object{{"access_token", "t"}}},
        {[&] { (void)perform(GoogleTokenOperation("t")); }, "/v1/api/idp/social_login/google-ios/token",
         Value::Object{{"id_token", "t"}}},
    };
    for (const auto& [send, path, body] : cases) {
        send();

        expectLastRequest({"POST", path, {}, body});
    }
}

TEST_F(SocialOperationsTests, ASignInGivesTheStatusOfTheLinkedAccount) {
    for (const auto& account : {ada(), askingForSMS("sms"), askingForVerification("tac")}) service.addAccount(account);
    service.addSocialToken("apple", "apple-ada", "ada");
    service.addSocialToken("facebook", "fb-sms", "sms");
    service.addSocialToken("google-ios", "google-tac", "tac");

    auto complete = perform(AppleTokenOperation("apple-ada")).get();
    ASSERT_EQ(complete.kind(), SSOTokenStatus::Kind::complete);
    EXPECT_EQ(complete.token()->data.payload().shopperId, "1001");
    EXPECT_EQ(complete.token()->type, "signed jwt");
    EXPECT_EQ(perform(FacebookTokenOperation("fb-sms")).get().kind(), SSOTokenStatus::Kind::incomplete);
    EXPECT_EQ(perform(GoogleTokenOperation("google-tac")).get().kind(), SSOTokenStatus::Kind::challenge);
    EXPECT_TRUE(perform(GoogleTokenOperation("unlinked")).isFailure());
}

TEST_F(SocialOperationsTests, AnAccountCreationGivesTheNewAccountsToken) {
    auto token = perform(AppleCreateOperation("apple-new", "new@example.com", "Zoë", "日本")).get();

    EXPECT_EQ(token.id.rawValue, "new_account_id");
    EXPECT_EQ(token.type, "signed jwt");
    EXPECT_EQ(token.code, SSOToken::Code::success);
    EXPECT_EQ(token.message, "Success");
    EXPECT_EQ(token.infotoken.value().firstname, "Zoë");
    EXPECT_EQ(token.infotoken.value().lastname, "日本");
    // The provider token now signs the new account in.
    EXPECT_EQ(perform(AppleTokenOperation("apple-new")).get().token()->infotoken.value().username, "new@example.com");
}

TEST_F(SocialOperationsTests, SignInAnswersTheTokenModelsRefuseAreInvalidData) {
    struct Case {
        const char* name;
        HTTPTestAnswer answer;
        std::optional<SSOTokenStatus> status;  // none: invalidData
    } cases[] = {
        {"code 4 without info token", IdentityService::json(signInAnswer(4)), SSOTokenStatus::challenge(jwt)},
        {"code 2 without info token", IdentityService::json(signInAnswer(2)), SSOTokenStatus::incomplete(jwt)},
        {"code 1 without info token", IdentityService::json(signInAnswer(1)), std::nullopt},
        {"code 7", IdentityService::json(signInAnswer(7, info)), std::nullopt},
        {"code as text", IdentityService::json(signInAnswer("1", info)), std::nullopt},
        {"without id", IdentityService::json(without(signInAnswer(1, info), "id")), std::nullopt},
        {"without type", IdentityService::json(without(signInAnswer(4), "type")), std::nullopt},
        {"info token that is no record", IdentityService::json(signInAnswer(1, "%7B%7D")), std::nullopt},
        {"garbage", IdentityService::garbage(), std::nullopt},
        {"no body", HTTPTestAnswer{200}, std::nullopt},
    };
    for (const auto& [name, answer, status] : cases) {
        service.script("POST", "/v1/api/idp/social_login/facebook/token", answer);

        auto result = perform(FacebookTokenOperation("t"));

        if (status) {
            EXPECT_EQ(result.get(), *status) << name;
            continue;
        }
        ASSERT_TRUE(result.isFailure()) << name;
        EXPECT_TRUE(IdentityTest::isInvalidData(*result.error())) << name << ": " << result.error()->description();
    }
    service.script("POST", "/v1/api/idp/social_login/facebook/token", IdentityService::json(signInAnswer(1, info)));
    auto complete = perform(FacebookTokenOperation("t")).get();
    EXPECT_EQ(complete.token()->id.rawValue, "s-1");
    EXPECT_EQ(complete.token()->message, "Hi");
}

TEST_F(SocialOperationsTests, CreateAnswersTheTokenModelsRefuseAreInvalidData) {
    auto answer = [](Value code, Value::Object data) {
        return Value::Object{{"code", std::move(code)}, {"message", "Welcome"}, {"data", std::move(data)}};
    };
    Value::Object data{{"token", jwt}, {"infotoken", info}};
    struct Case {
        const char* name;
        HTTPTestAnswer answer;
    } cases[] = {
        {"garbage", IdentityService::garbage()},
        {"no body", HTTPTestAnswer{200}},
        {"without message", IdentityService::json(without(answer(1, data), "message"))},
        {"without info token", IdentityService::json(answer(1, without(data, "infotoken")))},
        {"code 9", IdentityService::json(answer(9, data))},
        {"two-part token", IdentityService::json(answer(1, Value::Object{{"token", "a.b"}, {"infotoken", info}}))},
        {"bad escape", IdentityService::json(answer(1, Value::Object{{"token", jwt}, {"infotoken", "%zz"}}))},
    };
    for (const auto& [name, scripted] : cases) {
        service.script("POST", "/v1/api/idp/social_login/google-ios/account", scripted);

        auto result = perform(GoogleCreateOperation("t"));

        ASSERT_TRUE(result.isFailure()) << name;
        EXPECT_TRUE(IdentityTest::isInvalidData(*result.error())) << name << ": " << result.error()->description();
    }
    service.script("POST", "/v1/api/idp/social_login/google-ios/account", IdentityService::json(answer(2, data)));
    auto token = perform(GoogleCreateOperation("t")).get();
    EXPECT_EQ(token.id.rawValue, "new_account_id");
    EXPECT_EQ(token.code, SSOToken::Code::sms);
    EXPECT_EQ(token.message, "Welcome");
    EXPECT_EQ(token.data.raw(), jwt);
}

}  // namespace
