#include <gtest/gtest.h>

#include <string>

#include "Core/Sources/Core/Extensions/Foundation/CharacterSetExtensions.hpp"
#include "Core/Sources/Core/Extensions/Foundation/DataExtensions.hpp"
#include "Core/Sources/Core/Extensions/Standard/StringExtensions.hpp"
#include "Platform/Foundation/Text/NSRegularExpression.hpp"

namespace {

using Foundation::Data;

TEST(Base64url, decodesWithOrWithoutPaddingAndRejectsWhatIsNotBase64) {
    EXPECT_EQ(Core::dataFromBase64urlEncoded("AQ"), Data(std::vector<std::uint8_t>{0x01}));
    EXPECT_EQ(Core::dataFromBase64urlEncoded("AQ=="), Data(std::vector<std::uint8_t>{0x01}));
    EXPECT_EQ(Core::dataFromBase64urlEncoded("-_8"), Data(std::vector<std::uint8_t>{0xFB, 0xFF}));
    EXPECT_EQ(Core::dataFromBase64urlEncoded(""), Data());
    EXPECT_EQ(Core::dataFromBase64urlEncoded("A"), std::nullopt);
    EXPECT_EQ(Core::dataFromBase64urlEncoded("A*=="), std::nullopt);
}

TEST(Base64url, encodesWithTheURLAlphabetAndNoPadding) {
    EXPECT_EQ(Core::base64urlEncodedString(Data(std::vector<std::uint8_t>{0xFB, 0xFF})), "-_8");
    EXPECT_EQ(Core::base64urlEncodedString(Data(std::vector<std::uint8_t>{0x01})), "AQ");
    auto bytes = Data::fromString("any carnal pleasure?");
    EXPECT_EQ(Core::dataFromBase64urlEncoded(Core::base64urlEncodedString(bytes)), bytes);
}

class IsIPv6 : public testing::TestWithParam<std::pair<std::string, bool>> {};

TEST_P(IsIPv6, acceptsEveryTextFormAndNothingElse) {
    EXPECT_EQ(Core::isIPv6(GetParam().first), GetParam().second) << "'" << GetParam().first << "'";
}

INSTANTIATE_TEST_SUITE_P(Table, IsIPv6,
                         testing::Values(std::pair{"::1", true}, std::pair{"fe80::1", true},
                                         std::pair{"1:2:3:4:5:6:7:8", true}, std::pair{"::ffff:192.0.2.1", true},
                                         std::pair{"1:2::10.1.2.3", true}, std::pair{" ::1 ", true},
                                         std::pair{"fe80::1%en0", true}, std::pair{"::", true}, std::pair{"1::", true},
                                         std::pair{"ABCD:ef01::", true}, std::pair{"1:2:3:4:5:6:1.2.3.4", true},
                                         std::pair{"1::g", false}, std::pair{"12345::", false},
                                         std::pair{"1.2.3.4", false}, std::pair{"", false},
                                         std::pair{"1:2:3:4:5:6:7:8:9", false}, std::pair{"1::2::3", false},
                                         std::pair{"::ffff:192.0.2.01", false}, std::pair{"::ffff:256.0.2.1", false},
                                         std::pair{"fe80::1%", false}, std::pair{"1:2:3:4:5:6:7", false}));

TEST(IsValidEmail, needsOneAtSignAndADotAfterIt) {
    EXPECT_TRUE(Core::isValidEmail("a@b.c"));
    EXPECT_TRUE(Core::isValidEmail("first.last@sub.example.org"));
    EXPECT_FALSE(Core::isValidEmail("a@bc"));
    EXPECT_FALSE(Core::isValidEmail("a@@b.c"));
    EXPECT_FALSE(Core::isValidEmail("@b.c"));
    EXPECT_FALSE(Core::isValidEmail("a@b."));
}

TEST(ValidateWithRegex, matchesTheWholeText) {
    EXPECT_TRUE(Core::validateWithRegex("abc123", "[a-z]+[0-9]+"));
    EXPECT_FALSE(Core::validateWithRegex("abc123x", "[a-z]+[0-9]+"));
    EXPECT_THROW(Core::validateWithRegex("a", "("), Foundation::NSRegularExpression::PatternError);
}

TEST(CharacterSetExtensions, looksAtTheFirstScalarOfACharacter) {
    auto digits = Foundation::CharacterSet::decimalDigits();
    EXPECT_TRUE(Core::contains(digits, "7"));
    EXPECT_TRUE(Core::contains(digits, "7\xEF\xB8\x8F\xE2\x83\xA3"));  // keycap seven
    EXPECT_FALSE(Core::contains(digits, "a"));
    EXPECT_FALSE(Core::contains(digits, ""));
    EXPECT_TRUE(Core::contains(Core::anyCharacterSet(), "\xF0\x9F\x98\x80"));
    EXPECT_FALSE(Core::contains(Core::noneCharacterSet(), "a"));
}

}  // namespace

namespace {

using Foundation::StringEncoding;
using Foundation::Value;

TEST(Json, readsObjectsAndArraysOnly) {
    auto object = Core::json(Data::fromString(R"({"a": [1, "b"]})"));
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(*object, (Value(Value::Object{{"a", Value::Array{1, "b"}}})));
    EXPECT_EQ(Core::json(Data::fromString("[true]")), Value(Value::Array{true}));
    EXPECT_EQ(Core::json(Data::fromString("5")), std::nullopt);
    EXPECT_EQ(Core::json(Data::fromString(R"("text")")), std::nullopt);
    EXPECT_EQ(Core::json(Data::fromString("{broken")), std::nullopt);
    EXPECT_EQ(Core::json(Data()), std::nullopt);
}

TEST(Json, readsTextInTheEncodingItCanBeWrittenIn) {
    EXPECT_EQ(Core::json(R"({"name": "x"})", StringEncoding::utf8), Value(Value::Object{{"name", "x"}}));
    EXPECT_EQ(Core::json(R"({"name": "é"})", StringEncoding::ascii), std::nullopt);
    EXPECT_EQ(Core::json("null", StringEncoding::utf8), std::nullopt);
}

}  // namespace
