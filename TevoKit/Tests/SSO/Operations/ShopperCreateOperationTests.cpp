#include "TevoKit/Sources/SSO/Operations/ShopperCreateOperation.hpp"

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "TevoKit/Sources/SSO/Operations/TokenRefreshOperation.hpp"
#include "TevoKit/Tests/SSO/IdentityOperationTest.hpp"

namespace {

using Foundation::Value;
using Testing::HTTPTestAnswer;
using Testing::IdentityService;
using Testing::IdentityTokens;
using TevoKit::ProtectedShopperCreateOperation;
using TevoKit::ShopperCreateOperation;
using TevoKit::SSOToken;

const std::string jwt = IdentityTokens::jwt(IdentityTokens::payload("3001", 1700000000));
const std::string otherJwt = IdentityTokens::jwt(IdentityTokens::payload("3002", 1700000000));
const std::string info = IdentityTokens::infotoken(IdentityTokens::info("zoë", "Zoë", std::nullopt));

HTTPTestAnswer withCookies(Foundation::HTTPHeaderFields setCookies, std::string body = "") {
    for (auto& field : setCookies) field.name = "Set-Cookie";
    return HTTPTestAnswer{200, std::move(setCookies), std::move(body)};
}

class ShopperCreateOperationTests : public IdentityTest::IdentityOperationTest {};

TEST_F(ShopperCreateOperationTests, CreatesTheAccountAndReadsItsTokenFromTheCookies) {
    auto token = perform(ShopperCreateOperation("new@example.com", "newcomer", "pa ss")).get();

    expectLastRequest(
        {"POST",
         "/v1/api/idp/user/create",
         {},
         Value::Object{
             {"create_email", "new@example.com"}, {"create_username", "newcomer"}, {"create_password", "pa ss"}}});
    EXPECT_EQ(token.id.rawValue, "new_account_id");
    EXPECT_EQ(token.type, "signed jwt");
    EXPECT_EQ(token.code, SSOToken::Code::success);
    EXPECT_EQ(token.message, "Success");
    EXPECT_EQ(token.infotoken.value().username, "newcomer");
    // The new account's token is one the service issued.
    EXPECT_TRUE(perform(TevoKit::TokenRefreshOperation(token.data.raw())).isSuccess());
}

TEST_F(ShopperCreateOperationTests, TheProtectedCreationNamesTheApplicationAndAnOptionalMarket) {
    (void)perform(ProtectedShopperCreateOperation("a@example.com", "abigail", "pw", "abc"));
    expectLastRequest({"POST",
                       "/v1/api/idp/native/abc/user/create",
                       {},
                       Value::Object{{"create_email", "a@example.com"},
                                     {"create_username", "abigail"},
                                     {"create_password", "pw"},
                                     {"appId", "abc"}}});

    auto token = perform(ProtectedShopperCreateOperation("b@example.com", "bertha", "pw", "a/b", "de"));
    expectLastRequest({"POST",
                       "/v1/api/idp/native/a%2Fb/user/create",
                       {},
                       Value::Object{{"create_email", "b@example.com"},
                                     {"create_username", "bertha"},
                                     {"create_password", "pw"},
                                     {"appId", "a/b"},
                                     {"market_id", "de"}}});
    EXPECT_EQ(token.get().infotoken.value().username, "bertha");
    EXPECT_TRUE(TevoKit::AnyAPIOperation(ProtectedShopperCreateOperation("e", "u", "p", "a"))
                    .adopts<TevoKit::VazeveRezuveProtectedOperation>());
    EXPECT_FALSE(TevoKit::AnyAPIOperation(ShopperCreateOperation("e", "u", "p"))
                     .adopts<TevoKit::VazeveRezuveProtectedOperation>());
}

TEST_F(ShopperCreateOperationTests, TheTokenIsMadeFromTheFirstCookieOfEachNameWhateverTheBody) {
    struct Case {
        const char* name;
        HTTPTestAnswer answer;
    } cases[] = {
        {"plain", withCookies({{"", "auth_idp=" + jwt + "; Path=/; HttpOnly"}, {"", "info_idp=" + info}})},
        {"names in capitals", withCookies({{"", "AUTH_IDP=" + jwt}, {"", "Info_Idp=" + info}})},
        {"one header", withCookies({{"", "auth_idp=" + jwt + "; Secure, info_idp=" + info}})},
        {"first of two",
         withCookies({{"", "auth_idp=" + jwt}, {"", "info_idp=" + info}, {"", "auth_idp=" + otherJwt}})},
        {"with a body", withCookies({{"", "info_idp=" + info}, {"", "auth_idp=" + jwt}}, R"({"code":9})")},
        {"with garbage", withCookies({{"", "auth_idp=" + jwt}, {"", "info_idp=" + info}}, "<html>")},
    };
    for (const auto& [name, answer] : cases) {
        service.script("POST", "/v1/api/idp/user/create", answer);

        auto token = perform(ShopperCreateOperation("e", "u", "p"));

        ASSERT_TRUE(token.isSuccess()) << name << ": " << token.error()->description();
        EXPECT_EQ(token.get().data.raw(), jwt) << name;
        EXPECT_EQ(token.get().infotoken.raw(), info) << name;
        EXPECT_EQ(token.get().infotoken.value().firstname, "Zoë") << name;
        EXPECT_EQ(token.get().id.rawValue, "new_account_id") << name;
    }
}

TEST_F(ShopperCreateOperationTests, AMissingCookieIsInvalidDataWhileABadOneFailsWithItsDecodingError) {
    struct Case {
        const char* name;
        HTTPTestAnswer answer;
        bool invalidData;
    } cases[] = {
        {"no cookies", IdentityService::json(Testing::IdentityTokens::tokenRecord(1, jwt, info)), true},
        {"only the token", withCookies({{"", "auth_idp=" + jwt}}), true},
        {"only the info", withCookies({{"", "info_idp=" + info}}), true},
        {"a Cookie header", HTTPTestAnswer{200, {{"Cookie", "auth_idp=" + jwt}, {"Cookie", "info_idp=" + info}}}, true},
        {"two-part token", withCookies({{"", "auth_idp=a.b"}, {"", "info_idp=" + info}}), false},
        {"bad escape", withCookies({{"", "auth_idp=" + jwt}, {"", "info_idp=%7B%zz"}}), false},
        {"info without username", withCookies({{"", "auth_idp=" + jwt}, {"", "info_idp=%7B%7D"}}), false},
    };
    for (const auto& [name, answer, invalidData] : cases) {
        service.script("POST", "/v1/api/idp/native/abc/user/create", answer);

        auto token = perform(ProtectedShopperCreateOperation("e", "u", "p", "abc"));

        ASSERT_TRUE(token.isFailure()) << name;
        EXPECT_EQ(IdentityTest::isInvalidData(*token.error()), invalidData) << name;
        EXPECT_EQ(token.error()->is<Foundation::DecodingError>(), !invalidData) << name;
    }
}

}  // namespace
