#include "TevoKit/Sources/SSO/Models/Factor.hpp"

#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "testing/JSONDecoding.hpp"

namespace {

using TevoKit::Factor;

std::string factorJSON(const std::string& dates) {
    return R"({"id":"12","type":"p_sms","name":"Phone","display_name":"+44 *** 123","status":"active",)"
           R"("default":true)" +
           dates + "}";
}

TEST(FactorTests, DecodesEveryFieldWithItsDates) {
    auto factor = Testing::decodeJSON<Factor>(
        factorJSON(R"(,"lastused":"2024-01-02T03:04:05.678","created":"2023-12-31T23:59:59.000")"));

    EXPECT_EQ(factor.id().rawValue, "12");
    EXPECT_EQ(factor.type(), Factor::Kind::sms());
    EXPECT_EQ(factor.name(), "Phone");
    EXPECT_EQ(factor.displayName(), "+44 *** 123");
    EXPECT_EQ(factor.status(), "active");
    EXPECT_TRUE(factor.default_());
    ASSERT_TRUE(factor.lastUsed());
    EXPECT_EQ(factor.lastUsed()->value(), "2024-01-02T03:04:05.678");
    EXPECT_DOUBLE_EQ(factor.lastUsed()->date().timeIntervalSince1970(), 1704164645.678);
    EXPECT_EQ(factor.created()->value(), "2023-12-31T23:59:59.000");
}

TEST(FactorTests, AbsentAndNullDatesAreNoneAndAreLeftOutWhenEncoding) {
    auto missing = Testing::decodeJSON<Factor>(factorJSON(""));
    auto null = Testing::decodeJSON<Factor>(factorJSON(R"(,"lastused":null,"created":null)"));

    EXPECT_EQ(missing.lastUsed(), std::nullopt);
    EXPECT_EQ(missing, null);
    EXPECT_EQ(Foundation::JSONEncoder().encode(missing).toString(),
              R"({"id":"12","type":"p_sms","name":"Phone","display_name":"+44 *** 123","status":"active",)"
              R"("default":true})");
}

TEST(FactorTests, RefusesDatesOfAnotherFormAndRequiredKeysThatAreMissingOrMistyped) {
    for (std::string dates : {R"(,"lastused":"2024-01-02T03:04:05Z")", R"(,"created":"2024-01-02")",
                              R"(,"lastused":"2024-01-02T03:04:05.678+01:00")", R"(,"created":12)"}) {
        EXPECT_TRUE(Testing::decodingErrorOf<Factor>(factorJSON(dates))) << dates;
    }
    EXPECT_TRUE(Testing::decodingErrorOf<Factor>(R"({"id":"1","type":"p_sms","name":"n","display_name":"d",)"
                                                 R"("status":"s","default":1})"));
    EXPECT_TRUE(Testing::decodingErrorOf<Factor>(R"({"id":1,"type":"p_sms","name":"n","display_name":"d",)"
                                                 R"("status":"s","default":true})"));
    EXPECT_TRUE(Testing::decodingErrorOf<Factor>(R"({"id":"1","type":"p_sms","name":"n","status":"s",)"
                                                 R"("default":true})"));
}

TEST(FactorTests, KindsAreAnyTextComparedExactly) {
    auto factor = Testing::decodeJSON<Factor>(
        R"({"id":"1","type":"x_new","name":"n","display_name":"d","status":"s","default":false})");

    EXPECT_EQ(factor.type(), Factor::Kind("x_new"));
    EXPECT_NE(Factor::Kind("P_SMS"), Factor::Kind::sms());
    EXPECT_EQ(Factor::Kind::password().rawValue, "k_pw");
    EXPECT_EQ(Factor::Kind::pin().rawValue, "k_pin");
    EXPECT_EQ(Factor::Kind::securityKey().rawValue, "p_u2f");
    EXPECT_EQ(Factor::Kind::authenticatorApp().rawValue, "p_auth");
    EXPECT_EQ(Factor::Kind::facebook().rawValue, "k_fb");
    EXPECT_EQ(Factor::Kind::tac().rawValue, "k_tac");
}

TEST(FactorTests, FactorsAreEqualOnlyWhenEveryFieldIs) {
    auto factor = Testing::decodeJSON<Factor>(factorJSON(R"(,"lastused":"2024-01-02T03:04:05.678")"));

    EXPECT_EQ(factor, Testing::decodeJSON<Factor>(factorJSON(R"(,"lastused":"2024-01-02T03:04:05.678")")));
    EXPECT_NE(factor, Testing::decodeJSON<Factor>(factorJSON("")));
    EXPECT_NE(factor, Testing::decodeJSON<Factor>(factorJSON(R"(,"lastused":"2024-01-02T03:04:05.679")")));
}

}  // namespace
