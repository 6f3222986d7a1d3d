#include "TevoKit/Sources/SSO/Operations/TokenOperation.hpp"

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "TevoKit/Sources/SSO/Behaviours/VazeveRezuve/VazeveRezuveProtectedOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/TACTokenOperation.hpp"
#include "TevoKit/Tests/SSO/IdentityOperationTest.hpp"

namespace {

using Foundation::Value;
using IdentityTest::ExpectedRequest;
using Testing::IdentityService;
using TevoKit::SSOTokenStatus;
using TevoKit::TACTokenOperation;
using TevoKit::TokenOperation;

class TokenOperationTests : public IdentityTest::IdentityOperationTest {};

TEST_F(TokenOperationTests, PostsTheCredentialsUnchangedWithBothFlagsAsLiterals) {
    struct Case {
        std::string username;
        std::string password;
    } cases[] = {{"ada", "secret"}, {"", ""}, {" zoë ", "pa\"ss w\\ord"}};
    for (const auto& [username, password] : cases) {
        (void)perform(TokenOperation(username, password));

        expectLastRequest(
            {"POST",
             "/v1/api/token",
             {},
             Value::Object{{"username", username}, {"password", password}, {"infotoken", true}, {"per", true}}});
    }
}

TEST_F(TokenOperationTests, TheAnswerTellsCompleteSecondFactorAndVerificationApart) {
    auto plain = ada();
    plain.firstname = "Zoë";
    plain.lastname = "日本";
    auto authenticator = askingForSMS("app");
    authenticator.factors.push_back(
        {.id = "13", .type = "p_auth", .name = "App", .displayName = "App", .isDefault = true});
    authenticator.factors[0].isDefault = false;
    for (const auto& account : {plain, askingForSMS("sms"), authenticator, askingForVerification("tac")}) {
        service.addAccount(account);
    }

    auto complete = perform(TokenOperation("ada", "secret")).get();
    ASSERT_EQ(complete.kind(), SSOTokenStatus::Kind::complete);
    EXPECT_EQ(complete.token()->data.payload().shopperId, "1001");
    EXPECT_EQ(complete.token()->infotoken.value().firstname, "Zoë");
    EXPECT_EQ(complete.token()->infotoken.value().lastname, "日本");

    for (const char* username : {"sms", "app"}) {
        auto incomplete = perform(TokenOperation(username, "secret")).get();
        EXPECT_EQ(incomplete.kind(), SSOTokenStatus::Kind::incomplete) << username;
        EXPECT_TRUE(incomplete.partialToken()->starts_with("partial-")) << username;
    }
    auto challenge = perform(TokenOperation("tac", "secret")).get();
    EXPECT_EQ(challenge.kind(), SSOTokenStatus::Kind::challenge);
    EXPECT_TRUE(challenge.partialToken()->starts_with("partial-"));
}

TEST_F(TokenOperationTests, ScriptedStatusesDecodeByTheirCode) {
    struct Case {
        std::int64_t code;
        SSOTokenStatus status;
    } cases[] = {{2, SSOTokenStatus::incomplete("p2")},
                 {3, SSOTokenStatus::incomplete("p3")},
                 {4, SSOTokenStatus::challenge("p4")}};
    for (const auto& [code, status] : cases) {
        service.script("POST", "/v1/api/token", IdentityService::tokenStatus(code, status.partialToken()[0]));

        EXPECT_EQ(perform(TokenOperation("ada", "secret")).get(), status) << code;
    }
}

TEST_F(TokenOperationTests, OtherAnswersFailWithTheirDecodingErrorWhichQuotesNoToken) {
    const std::string secret = "partial-secret-token";
    struct Case {
        Testing::HTTPTestAnswer answer;
        Foundation::DecodingError::Kind kind;
    } cases[] = {
        {IdentityService::tokenStatus(0, secret), Foundation::DecodingError::Kind::dataCorrupted},
        {IdentityService::tokenStatus(5, secret), Foundation::DecodingError::Kind::dataCorrupted},
        {IdentityService::tokenStatus(7, secret), Foundation::DecodingError::Kind::dataCorrupted},
        {IdentityService::tokenStatus(1, secret), Foundation::DecodingError::Kind::keyNotFound},
        {IdentityService::json(Value::Object{{"code", 2}}), Foundation::DecodingError::Kind::keyNotFound},
        {IdentityService::json(Value::Object{{"code", "2"}, {"data", secret}}),
         Foundation::DecodingError::Kind::typeMismatch},
        {IdentityService::json(Testing::IdentityTokens::tokenRecord(1, secret + ".x", "i")),
         Foundation::DecodingError::Kind::dataCorrupted},
        {IdentityService::garbage(), Foundation::DecodingError::Kind::dataCorrupted},
        {Testing::HTTPTestAnswer{200}, Foundation::DecodingError::Kind::dataCorrupted},
        // Without the session's error behaviours, a refusal is just a body that is no status.
        {IdentityService::errorBody(-1, secret), Foundation::DecodingError::Kind::dataCorrupted},
    };
    for (const auto& [answer, kind] : cases) {
        service.script("POST", "/v1/api/token", answer);

        auto result = perform(TokenOperation("ada", "secret"));

        ASSERT_TRUE(result.isFailure()) << answer.body;
        auto error = result.error()->as<Foundation::DecodingError>();
        ASSERT_TRUE(error) << answer.body;
        EXPECT_EQ(error->kind(), kind) << answer.body;
        EXPECT_EQ(error->description().find(secret), std::string::npos) << error->description();
    }
}

TEST_F(TokenOperationTests, TheApplicationsIdentifierGoesIntoThePathAsOneSegmentAndUnchangedIntoTheBody) {
    service.addAccount(ada());
    struct Case {
        std::string appId;
        std::string segment;
    } cases[] = {
        {"app1", "app1"}, {"My-App_1.2~x", "My-App_1.2~x"}, {"a/b", "a%2Fb"}, {"..", "%2E%2E"},
        {".", "%2E"},     {"a b?c#d", "a%20b%3Fc%23d"},     {"é", "%C3%A9"},  {"", ""},
    };
    for (const auto& [appId, segment] : cases) {
        auto status = perform(TACTokenOperation("ada", "secret", appId));

        expectLastRequest(
            {"POST",
             "/v1/api/native/" + segment + "/token",
             {},
             Value::Object{
                 {"username", "ada"}, {"password", "secret"}, {"appId", appId}, {"infotoken", true}, {"per", true}}});
        EXPECT_EQ(status.get().kind(), SSOTokenStatus::Kind::complete) << appId;
    }
}

TEST_F(TokenOperationTests, OnlyTheOperationWithAnApplicationIdentifierIsProtected) {
    EXPECT_TRUE(
        TevoKit::AnyAPIOperation(TACTokenOperation("u", "p", "a")).adopts<TevoKit::VazeveRezuveProtectedOperation>());
    EXPECT_FALSE(TevoKit::AnyAPIOperation(TokenOperation("u", "p")).adopts<TevoKit::VazeveRezuveProtectedOperation>());
}

TEST_F(TokenOperationTests, EachRequestIsMadeAnewAndAlike) {
    TACTokenOperation operation("ada", "secret", "app1");

    auto first = operation.createRequest();
    auto second = operation.createRequest();

    EXPECT_EQ(first.cURL(), second.cURL());
    EXPECT_EQ(first.url.relativeString(), "/v1/api/native/app1/token");
}

}  // namespace
