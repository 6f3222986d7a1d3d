/*
 * Checks that fresh UUIDs are random version 4 values, and that text and value convert into each
 * other without loss. Parsing takes either case, printing gives upper case, and equal values must
 * behave as one key in a hashed set.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <unordered_set>

#include "Platform/Foundation/Values/UUID.hpp"

namespace {

using Foundation::UUID;

TEST(UUID, isRandomVersion4InUpperCase) {
    auto text = UUID().uuidString();
    ASSERT_EQ(text.size(), 36u);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(text[i], '-') << text;
        } else {
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(text[i])) && !std::islower(text[i])) << text;
        }
    }
    // Index 14 holds the version digit. Index 19 starts with the variant bits 10, which leaves
    // only 8, 9, A or B.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos) << text;
    EXPECT_NE(UUID(), UUID());
}

TEST(UUID, parsesItsTextInEitherCase) {
    UUID uuid;
    auto upper = UUID::fromUUIDString(uuid.uuidString());
    auto lower = UUID::fromUUIDString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(*upper, uuid);
    EXPECT_EQ(lower->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
}

TEST(UUID, refusesOtherText) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL, so that entry is 36 characters long and a length check
    // alone would not refuse it.
    for (const auto& text : {""s, "E621E1F8-C36C-495A-93FC-0C247A3E6E5"s, "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0"s,
                             "E621E1F8C36C495A93FC0C247A3E6E5F"s, "G621E1F8-C36C-495A-93FC-0C247A3E6E5F"s,
                             "E621E1F8-C36C-495A-93FC-0C247A3E6E5\0"s, " E621E1F8-C36C-495A-93FC-0C247A3E6E5"s}) {
        EXPECT_FALSE(UUID::fromUUIDString(text)) << text;
    }
}

TEST(UUID, hashesEqualValuesAlike) {
    UUID uuid;
    std::unordered_set<UUID> set{uuid, *UUID::fromUUIDString(uuid.uuidString()), UUID()};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
