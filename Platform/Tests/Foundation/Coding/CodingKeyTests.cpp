#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/CodingKey.hpp"

namespace {

using Foundation::CodingKey;

// A key type of another library: anything with these two members converts.
struct RunTimeKey {
    std::string stringValue;
    std::optional<int> intValue;
};

TEST(CodingKey, pathsReadAsKeysJoinedByDotsWithPositionsInBrackets) {
    struct PathCase {
        std::vector<CodingKey> path;
        std::string text;
    };
    for (const auto& [path, text] : std::vector<PathCase>{
             {{}, ""},
             {{"factors", CodingKey::index(1), "lastUsed"}, "factors[1].lastUsed"},
             {{CodingKey::index(0), CodingKey::index(2)}, "[0][2]"},
             {{CodingKey::index(3), "id"}, "[3].id"},
         }) {
        EXPECT_EQ(Foundation::describeCodingPath(path), text);
    }
}

TEST(CodingKey, isMadeFromTextOrAnyKeyType) {
    CodingKey fromText = "expires_in";
    CodingKey fromKey = RunTimeKey{"-3", -3};

    EXPECT_EQ(fromText.stringValue, "expires_in");
    EXPECT_FALSE(fromText.intValue);
    EXPECT_EQ(fromKey, CodingKey("-3", -3));
    EXPECT_EQ(CodingKey::index(4), CodingKey("Index 4", 4));
}

TEST(CodingPath, sharesItsPrefixAndListsKeysFromTheTop) {
    auto parent = Foundation::CodingPath().appending("a");
    auto left = parent.appending("b");
    auto right = parent.appending(CodingKey::index(0));

    EXPECT_EQ(left.keys(), (std::vector<CodingKey>{"a", "b"}));
    EXPECT_EQ(right.keys(), (std::vector<CodingKey>{"a", CodingKey::index(0)}));
    EXPECT_TRUE(Foundation::CodingPath().keys().empty());
}

}  // namespace
