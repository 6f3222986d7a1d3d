#include "TevoKit/Sources/SSO/Models/ShopperContact.hpp"

#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "testing/JSONDecoding.hpp"

namespace {

TEST(ShopperContactTests, DecodesBothKeysAndEncodesThemBack) {
    auto contact = Testing::decodeJSON<TevoKit::ShopperContact>(R"({"contact_id":"7","contact_info":"x"})");

    EXPECT_EQ(contact.id(), "7");
    EXPECT_EQ(contact.info(), "x");
    EXPECT_EQ(Foundation::JSONEncoder().encode(contact).toString(), R"({"contact_id":"7","contact_info":"x"})");
}

TEST(ShopperContactTests, BothKeysAreRequired) {
    EXPECT_TRUE(Testing::decodingErrorOf<TevoKit::ShopperContact>(R"({"contact_id":"7"})"));
    EXPECT_TRUE(Testing::decodingErrorOf<TevoKit::ShopperContact>(R"({"contact_info":"x"})"));
    EXPECT_TRUE(Testing::decodingErrorOf<TevoKit::ShopperContact>(R"({"contact_id":7,"contact_info":"x"})"));
}

}  // namespace
