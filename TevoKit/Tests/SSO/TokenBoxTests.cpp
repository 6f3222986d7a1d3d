#include "TevoKit/Sources/SSO/TokenBox.hpp"

#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"
#include "testing/IdentityTokens.hpp"
#include "testing/JSONDecoding.hpp"

namespace {

using Testing::IdentityTokens;
using TevoKit::TokenBox;

TEST(TokenBoxTests, KeepsTheTokenUnderItsKeyThroughABinaryPropertyList) {
    auto record = IdentityTokens::tokenRecord(1, IdentityTokens::jwt(IdentityTokens::payload("1001", 7)),
                                              IdentityTokens::infotoken(IdentityTokens::info("zoë", "Zoë", "日本")));
    auto box = Testing::decodeJSON<TokenBox>(IdentityTokens::json(Foundation::Value::Object{{"token", record}}));

    auto restored = Foundation::PropertyListDecoder().decode<TokenBox>(Foundation::PropertyListEncoder().encode(box));

    EXPECT_EQ(restored, box);
    auto json = Foundation::JSONSerialization::jsonObject(Foundation::JSONEncoder().encode(box));
    EXPECT_EQ(json, (Foundation::Value::Object{{"token", record}}));
    EXPECT_EQ(Testing::decodingErrorOf<TokenBox>("{}")->kind(), Foundation::DecodingError::Kind::keyNotFound);
    EXPECT_EQ(Base::TypeName<TokenBox>::value, "TokenBox");
}

}  // namespace
