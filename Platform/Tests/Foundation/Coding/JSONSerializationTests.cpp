/*
 * Pins down how JSON text becomes a Foundation::Value tree and how a tree becomes text again:
 * jsonObject parses Data, and data writes the tree out. Options given at the call decide whether a
 * bare value is accepted at the top and how the output is laid out. Text that cannot be parsed is
 * expected to raise FormatError, and a tree that cannot be written raises EncodingError.
 * jsonObjectIfValid is held to the same verdicts as jsonObject. The tests share no state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"

namespace {

using Foundation::Data;
using Foundation::FormatError;
using Foundation::JSONSerialization;
using Foundation::Value;
using Reading = JSONSerialization::ReadingOptions;
using Writing = JSONSerialization::WritingOptions;

TEST(JSONSerialization, refusesFragmentsUnlessAllowed) {
    for (auto text : {R"("abc")", "5", "null"}) {
        EXPECT_THROW(JSONSerialization::jsonObject(Data::fromString(text)), FormatError) << text;
        EXPECT_NO_THROW(JSONSerialization::jsonObject(Data::fromString(text), Reading::fragmentsAllowed)) << text;
    }
    // Writing has the same rule as reading, but reports a bare top-level value with EncodingError
    // instead of FormatError.
    EXPECT_THROW(JSONSerialization::data(Value("abc")), Foundation::EncodingError);
    EXPECT_EQ(JSONSerialization::data(Value("abc"), Writing::fragmentsAllowed).toString(), R"("abc")");
}

TEST(JSONSerialization, readsNumbersAsIntegersOrDoublesAndKeepsTheTextOrder) {
    auto tree = JSONSerialization::jsonObject(
        Data::fromString(R"({"b":1,"a":-2,"c":1.0,"d":18446744073709551615,"e":[true,null,"x"]})"));
    const auto& object = *tree.objectValue();

    EXPECT_EQ(*object.find("b")->intValue(), 1);
    EXPECT_EQ(*object.find("a")->intValue(), -2);
    EXPECT_EQ(*object.find("c")->doubleValue(), 1.0);
    // This number is above the signed 64-bit maximum and has more digits than a double can hold,
    // so it survives only as an unsigned integer.
    EXPECT_EQ(*object.find("d")->uintValue(), UINT64_MAX);
    EXPECT_EQ(*object.find("e"), Value(Value::Array{true, nullptr, "x"}));
    EXPECT_EQ(object.member(0).first, "b");
    // Members come out in the order they were read, with "b" before "a". The double 1.0 is written
    // as 1, so reading this output again would give an integer for "c".
    EXPECT_EQ(JSONSerialization::data(tree).toString(),
              R"({"b":1,"a":-2,"c":1,"d":18446744073709551615,"e":[true,null,"x"]})");
}

TEST(JSONSerialization, writesPrettyAndSorted) {
    Value tree = Value::Object{
        {"user", Value::Object{{"name", "x"}, {"id", 7}}}, {"list", Value::Array{1, 2}}, {"empty", Value::Object{}}};

    auto text = JSONSerialization::data(tree, Writing::prettyPrinted | Writing::sortedKeys).toString();

    EXPECT_EQ(text,
              "{\n"
              "  \"empty\" : {},\n"
              "  \"list\" : [\n"
              "    1,\n"
              "    2\n"
              "  ],\n"
              "  \"user\" : {\n"
              "    \"id\" : 7,\n"
              "    \"name\" : \"x\"\n"
              "  }\n"
              "}");
}

// The callback is offered the members of objects, going down through directly nested objects.
// Returning text replaces the value with that string, and nullopt keeps it. Objects are entered
// instead of being offered, while an array is offered whole and its contents are not visited.
TEST(JSONSerialization, writesMemberValuesReplacedThroughNestedObjectsOnly) {
    Value::Object tree{{"user", Value::Object{{"name", "x"}, {"id", 7}}},
                       {"list", Value::Array{Value::Object{{"id", 1}}}},
                       {"keep", "y"}};
    std::vector<Value> offered;
    auto text =
        JSONSerialization::data(tree, Writing::sortedKeys, [&](const Value& member) -> std::optional<std::string> {
            offered.push_back(member);
            if (member == Value("y") || member.arrayValue()) return std::nullopt;
            return "/" + std::string(member.kindDescription());
        });

    // The {"id":1} inside the list stays as it is, while the id in "user" becomes a string. The
    // slash that the callback puts in front is written escaped, as \/.
    EXPECT_EQ(text.toString(), R"({"keep":"y","list":[{"id":1}],"user":{"id":"\/a number","name":"\/a string"}})");
    // The offers follow the sorted keys at each level: "keep", "list", then "id" and "name" inside
    // "user".
    EXPECT_EQ(offered, (std::vector<Value>{"y", Value::Array{Value::Object{{"id", 1}}}, 7, "x"}));
    EXPECT_EQ(JSONSerialization::data(tree, Writing::sortedKeys, {}),
              JSONSerialization::data(tree, Writing::sortedKeys));
}

// Parse errors may end up in logs, so they give a byte position and must not quote the input,
// which can hold secrets.
TEST(JSONSerialization, readingErrorsNameThePositionNotTheText) {
    for (auto text : {R"({"password":"hunter2" "x"})", R"({"password":hunter2})", "", "[1,]"}) {
        try {
            JSONSerialization::jsonObject(Data::fromString(text));
            ADD_FAILURE() << "read " << text;
        } catch (const FormatError& error) {
            EXPECT_EQ(error.description().find("hunter2"), std::string::npos) << error.description();
            EXPECT_NE(error.description().find("byte"), std::string::npos) << error.description();
        }
    }
}

TEST(JSONSerialization, refusesAnythingButWhitespaceAfterTheValueANulByteIncluded) {
    using namespace std::string_literals;
    // The s suffix keeps the full length of each literal. A plain C string would end at its first
    // NUL, and "[1]\0xyz" would arrive as a valid "[1]".
    for (const auto& text : {"[1]\0xyz"s, "123\0"s, "[1]\0"s, "{\"a\":\"b\0c\"}"s, "[1] x"s, "\0[1]"s}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_THROW(JSONSerialization::jsonObject(Data::fromString(text), Reading::fragmentsAllowed), FormatError);
    }
    EXPECT_EQ(JSONSerialization::jsonObject(Data::fromString(" [1] \r\n\t")), Value(Value::Array{1}));
}

TEST(JSONSerialization, refusesNestingDeeperThanTheLimit) {
    // Builds depth opening brackets followed by as many closing ones, so the innermost array is
    // empty. 512 levels are read and 513 are refused.
    auto nested = [](int depth) { return Data::fromString(std::string(depth, '[') + std::string(depth, ']')); };
    EXPECT_NO_THROW(JSONSerialization::jsonObject(nested(512)));
    EXPECT_THROW(JSONSerialization::jsonObject(nested(513)), FormatError);
}

TEST(JSONSerialization, tryingToReadGivesNoneWhereReadingThrowsAndTheSameTreeElsewhere) {
    struct Case {
        std::string text;
        Reading options;
    };
    const std::vector<Case> cases = {
        {R"({"a":[1,"b",null]})", {}},
        {"[1,]", {}},
        {"", {}},
        {"5", {}},
        {"5", Reading::fragmentsAllowed},
        {std::string(513, '[') + std::string(513, ']'), {}},
        {"not json", {}},
        {std::string("{\"a\":\"x\0y\"}", 12), {}},
    };
    for (const auto& [text, options] : cases) {
        auto tried = JSONSerialization::jsonObjectIfValid(Data::fromString(text), options);
        // When jsonObject throws, control jumps to the handler, where the earlier attempt must
        // have come back empty. Otherwise both trees must be equal.
        try {
            auto read = JSONSerialization::jsonObject(Data::fromString(text), options);
            ASSERT_TRUE(tried.has_value()) << text;
            EXPECT_EQ(*tried, read) << text;
        } catch (const FormatError&) {
            EXPECT_FALSE(tried.has_value()) << text;
        }
    }
}

TEST(JSONSerialization, validObjectsAreContainersOfWhatJSONHolds) {
    EXPECT_TRUE(JSONSerialization::isValidJSONObject(Value::Object{{"a", Value::Array{1, "b", nullptr}}}));
    EXPECT_FALSE(JSONSerialization::isValidJSONObject(Value(1)));
    // The array itself is acceptable here and in the next two lines; its element is what JSON has
    // no form for: raw data, a date and an infinite number.
    EXPECT_FALSE(JSONSerialization::isValidJSONObject(Value::Array{Data::fromString("x")}));
    EXPECT_FALSE(JSONSerialization::isValidJSONObject(Value::Array{Foundation::Date::now()}));
    EXPECT_FALSE(JSONSerialization::isValidJSONObject(Value::Array{std::numeric_limits<double>::infinity()}));
}

}  // namespace
