/*
 * Checks that a setting encodes to exactly this JSON text, with the key before the default, and
 * that decoding the text gives an equal setting back.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "TevoKit/Sources/Storage/SettingStore/Setting.hpp"

namespace {

TEST(Setting, codesAsARecordOfKeyThenDefault) {
    TevoKit::Setting<bool> setting("k", true);

    auto json = Foundation::JSONEncoder().encode(setting).toString();

    EXPECT_EQ(json, R"({"key":"k","default":true})");
    EXPECT_EQ(Foundation::JSONDecoder().decode<TevoKit::Setting<bool>>(Foundation::Data::fromString(json)), setting);
}

}  // namespace
