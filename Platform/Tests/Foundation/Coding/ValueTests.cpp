/*
 * Covers the Value tree that the coders exchange: ordered objects with lookup by key, equality
 * across number kinds, and copies that share nothing.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/Value.hpp"

namespace {

using Foundation::Value;

TEST(Value, objectKeepsInsertionOrderAndReplacesInPlace) {
    Value::Object object{{"b", 1}, {"a", 2}};
    // Setting an existing key changes its value but not its position, so "b" stays first.
    object.set("b", 3);
    object.set("c", 4);

    std::vector<std::string> keys;
    for (const auto& [key, value] : object) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*object.find("b"), Value(3));
}

TEST(Value, largeObjectsFindEveryKey) {
    Value::Object object;
    for (int i = 0; i < 100; ++i) object.set("key" + std::to_string(i), i);
    // Replaces a member after many inserts. The size must stay 100, and later keys must keep their
    // positions.
    object.set("key7", -7);

    EXPECT_EQ(object.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(*object.find("key" + std::to_string(i)), Value(i == 7 ? -7 : i)) << i;
    EXPECT_EQ(object.find("key100"), nullptr);
    EXPECT_EQ(*object.position("key42"), 42u);
}

TEST(Value, equalityIgnoresMemberOrderButNotKinds) {
    EXPECT_EQ(Value(Value::Object{{"a", 1}, {"b", 2}}), Value(Value::Object{{"b", 2}, {"a", 1}}));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_EQ(Value(std::uint64_t{5}), Value(5));
    // An unsigned number that fits the signed range is stored as a plain integer, which is why it
    // equals Value(5). Above that range the unsigned kind is kept.
    EXPECT_EQ(Value(std::uint64_t{5}).kind(), Value::Kind::integer);
    EXPECT_EQ(Value(UINT64_MAX).kind(), Value::Kind::unsignedInteger);
}

TEST(Value, copiesAreDeep) {
    Value original = Value::Array{Value::Object{{"a", 1}}};
    Value copy = original;
    // Changes an object two levels down, where a shallow copy would also alter the original.
    copy.arrayValue()->front().objectValue()->set("a", 2);

    EXPECT_EQ(*original.arrayValue()->front().objectValue()->find("a"), Value(1));
}

}  // namespace
