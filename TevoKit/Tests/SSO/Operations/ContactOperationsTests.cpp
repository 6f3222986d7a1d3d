#include "Platform/Foundation/Coding/CodingError.hpp"
#include "TevoKit/Sources/SSO/Operations/ShopperContactMethodsOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/TACChallengeOperation.hpp"
#include "TevoKit/Sources/SSO/Operations/Token2FactorOperation.hpp"
#include "TevoKit/Tests/SSO/IdentityOperationTest.hpp"

namespace {

using Foundation::Value;
using Testing::IdentityService;
using TevoKit::ShopperContactMethodsOperation;
using TevoKit::TACChallengeOperation;

class ContactOperationsTests : public IdentityTest::IdentityOperationTest {};

TEST_F(ContactOperationsTests, AVerificationRunsFromTheContactsThroughTheChallengeToTheToken) {
    auto partial = partialTokenOf(askingForVerification("ada"));

    auto contacts = perform(ShopperContactMethodsOperation(partial)).get();
    expectLastRequest({"GET", "/v1/api/idp/my/contact", {{"Authorization", "sso-jwt " + partial}}, std::nullopt});
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].id(), "42");
    EXPECT_EQ(contacts[1].info(), "+44 *** 123");

    // Sent twice from one value, as a retry does: each request carries its own body.
    const TACChallengeOperation challenge(partial, contacts[0].id());
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(perform(challenge).isSuccess());
        expectLastRequest({"POST",
                           "/v1/api/my/tac/challenge",
                           {{"Authorization", "sso-jwt " + partial}},
                           Value::Object{{"contact_id", "42"}}});
    }
    EXPECT_EQ(service.challengedContacts(), (std::vector<std::string>{"42", "42"}));

    auto token = perform(TevoKit::Token2FactorOperation(partial, "k_tac", service.code())).get();
    expectLastRequest(
        {"POST",
         "/v1/api/token",
         {},
         Value::Object{{"token", partial}, {"factor", "k_tac"}, {"value", service.code()}, {"infotoken", true}}});
    EXPECT_EQ(token.infotoken.value().username, "ada");
}

TEST_F(ContactOperationsTests, OnlyTheCodeOneGivesTheContacts) {
    Value::Array one{Value::Object{{"contact_id", "7"}, {"contact_info", "x"}}};
    struct Case {
        Value body;
        std::optional<std::size_t> contacts;  // none: the answer is refused with invalidData
    } cases[] = {
        {Value::Object{{"code", 1}, {"message", "Success"}}, 0},
        {Value::Object{{"code", 1}, {"message", "Success"}, {"data", nullptr}}, 0},
        {Value::Object{{"code", 1}, {"message", "Success"}, {"data", Value::Array{}}}, 0},
        {Value::Object{{"code", 1}, {"message", "Success"}, {"data", one}}, 1},
        {Value::Object{{"code", 2}, {"message", "Success"}, {"data", one}}, std::nullopt},
        {Value::Object{{"code", 0}, {"message", "Success"}}, std::nullopt},
    };
    for (const auto& [body, contacts] : cases) {
        service.script("GET", "/v1/api/idp/my/contact", IdentityService::json(body));

        auto result = perform(ShopperContactMethodsOperation("partial"));

        if (contacts) {
            ASSERT_EQ(result.get().size(), *contacts) << Testing::IdentityTokens::json(body);
        } else {
            ASSERT_TRUE(result.isFailure()) << Testing::IdentityTokens::json(body);
            EXPECT_TRUE(IdentityTest::isInvalidData(*result.error())) << Testing::IdentityTokens::json(body);
        }
    }
}

TEST_F(ContactOperationsTests, AnEnvelopeThatDoesNotDecodeFailsWithTheDecodersError) {
    Value::Array halfContact{Value::Object{{"contact_id", "7"}}};
    for (const auto& answer :
         {IdentityService::json(Value::Object{{"code", 1}, {"data", Value::Array{}}}), Testing::HTTPTestAnswer{200},
          IdentityService::json(Value::Object{{"code", "1"}, {"message", "m"}}),
          IdentityService::json(Value::Object{{"code", 1}, {"message", "m"}, {"data", halfContact}}),
          IdentityService::garbage()}) {
        service.script("GET", "/v1/api/idp/my/contact", answer);

        auto result = perform(ShopperContactMethodsOperation("partial"));

        ASSERT_TRUE(result.isFailure()) << answer.body;
        EXPECT_TRUE(result.error()->is<Foundation::DecodingError>()) << answer.body;
    }
}

TEST_F(ContactOperationsTests, AnyAnswerToTheChallengeThatComesThroughIsSuccess) {
    for (const auto& answer : {Testing::HTTPTestAnswer{200}, IdentityService::garbage(),
                               IdentityService::json(Value::Object{{"code", 9}})}) {
        service.script("POST", "/v1/api/my/tac/challenge", answer);

        EXPECT_TRUE(perform(TACChallengeOperation("partial", "42")).isSuccess()) << answer.body;
    }
}

}  // namespace
