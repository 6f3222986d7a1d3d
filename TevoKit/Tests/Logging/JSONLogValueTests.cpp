#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "TevoKit/Sources/Logging/JSONLogValue.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"

namespace {

using Foundation::Value;
using Object = Value::Object;
using TevoKit::JSONLogValue;
using Modifier = TevoKit::LogModifier;
using Segment = TevoKit::LogSegment;

std::string pretty(const Object& object) {
    using Options = Foundation::JSONSerialization::WritingOptions;
    return Foundation::JSONSerialization::data(object, Options::prettyPrinted | Options::sortedKeys).toString();
}

TEST(JSONLogValue, showsOnlyTheLeavesAtAllowedKeyPaths) {
    Object user{{"user", Object{{"name", "x"}, {"id", 7}}}};
    Object list{{"list", Value::Array{1, 2}}};
    Object records{{"records", Value::Array{Object{{"id", 1}}}}};
    Object deep{{"a", Object{{"b", Object{{"c", 1}}}, {"d", 2}}}, {"b", 3}};
    struct Case {
        Object value;
        std::unordered_set<std::string> allowed;
        const Modifier& modifier;
        Object shown;
    };
    const Case cases[] = {
        {user, {"user.id"}, Modifier::private_(), {{"user", Object{{"name", "<private>"}, {"id", 7}}}}},
        {user, {"user"}, Modifier::private_(), {{"user", Object{{"name", "<private>"}, {"id", "<private>"}}}}},
        {user, {}, Modifier::public_(), {{"user", Object{{"name", "x"}, {"id", "7"}}}}},
        {list, {}, Modifier::private_(), {{"list", "<private>"}}},
        {list, {}, Modifier::public_(), {{"list", "[1,2]"}}},
        {list, {"list"}, Modifier::private_(), list},
        {records, {"records"}, Modifier::private_(), records},
        {records, {"records.id"}, Modifier::private_(), {{"records", "<private>"}}},
        {deep,
         {"a.b", "a"},
         Modifier::private_(),
         {{"a", Object{{"b", Object{{"c", "<private>"}}}, {"d", "<private>"}}}, {"b", "<private>"}}},
        {{{"a.b", 1}}, {"a.b"}, Modifier::private_(), {{"a.b", "<private>"}}},
        {{{"a", Object{{"", Object{{"b", true}}}}}},
         {"a..b"},
         Modifier::private_(),
         {{"a", Object{{"", Object{{"b", true}}}}}}},
        {{{"n", nullptr}}, {}, Modifier::public_(), {{"n", "null"}}},
        {{}, {}, Modifier::private_(), {}},
    };
    for (const auto& c : cases) {
        auto segments = JSONLogValue(c.value, c.allowed, c.modifier).logValue().segments;
        EXPECT_EQ(segments, (std::vector<Segment>{{pretty(c.value), pretty(c.shown)}})) << pretty(c.value);
    }
}

TEST(JSONLogValue, sortsTheKeysOfBothTexts) {
    auto segment = JSONLogValue({{"b", 1}, {"a", 2}}, {"b"}, Modifier::private_()).logValue().segments.at(0);
    EXPECT_LT(segment.internal.find("\"a\""), segment.internal.find("\"b\""));
    EXPECT_LT(segment.external.find("\"a\""), segment.external.find("\"b\""));
    EXPECT_NE(segment.external.find("<private>"), std::string::npos);
}

TEST(JSONLogValue, writesInvalidForATextThatCannotBeSerialised) {
    Object object{{"bytes", Foundation::Data::fromString("x")}, {"bad", std::string("\xff")}};
    auto segment = JSONLogValue(object, {}, Modifier::private_()).logValue().segments.at(0);
    EXPECT_EQ(segment.internal, "<invalid>");
    EXPECT_EQ(segment.external, pretty({{"bytes", "<private>"}, {"bad", "<private>"}}));
    EXPECT_EQ(JSONLogValue({{"bad", std::string("\xff")}}, {"bad"}, Modifier::private_()).logValue().segments.at(0),
              (Segment{"<invalid>", "<invalid>"}));
}

TEST(JSONLogValue, keepsItsRedactionsInsideAMessage) {
    using Value = TevoKit::Logger::Message::Value;
    Object body{{"token", "abc"}, {"id", 1}};
    Value message("Body: {}", JSONLogValue(body, {"id"}, Modifier::private_()));
    Value::StringInterpolation interpolation(0, 1);
    interpolation.appendLiteral("Body: ");
    interpolation.appendInterpolation(body, {"id"}, Modifier::private_());
    interpolation.appendLiteral("");
    EXPECT_EQ(Value(std::move(interpolation)), message);
    EXPECT_EQ(message.external(), "Body: " + pretty({{"token", "<private>"}, {"id", 1}}));
    EXPECT_EQ(message.internal(), "Body: " + pretty(body));
}

}  // namespace

namespace {

struct Address {
    std::string city;
    std::string street;
    CODABLE(Address, city, street)
    TEVOKIT_REFLECTABLE(Address, city, street)
};

// Encoded under other keys than some of its property names.
struct Account {
    int id = 0;
    std::string userName;
    Address address;
    std::string _token;
    std::optional<Address> previous;
    void encode(Foundation::Encoder& encoder) const {
        auto container = encoder.container();
        container.encode(id, "id");
        container.encode(userName, "user_name");
        container.encode(address, "address");
        container.encode(_token, "_token");
        container.encodeIfPresent(previous, "previous");
    }
    TEVOKIT_REFLECTABLE(Account, id, userName, address, _token, previous)
};

struct Pair {
    int first = 1;
    void encode(Foundation::Encoder& encoder) const { encoder.unkeyedContainer().encode(first); }
    TEVOKIT_REFLECTABLE(Pair, first)
};

struct Measure {
    double value = 0;
    CODABLE(Measure, value)
    TEVOKIT_REFLECTABLE(Measure, value)
};

using Core::keyPath;
using MessageValue = TevoKit::Logger::Message::Value;

TEST(JSONLogValue, encodableValuesShowOnlyTheAllowedPropertiesThatTheirNamesReach) {
    Account account{7, "ann", {"Oslo", "Main St"}, "t0k3n", Address{"Rome", "Via"}};
    // userName is encoded as user_name, _token is left out of the listing, and previous is reached
    // through an optional, so none of them shows although all are allowed.
    std::vector<Core::PartialKeyPath<Account>> allowed{keyPath(&Account::id), keyPath(&Account::userName),
                                                       keyPath(&Account::address).appending(keyPath(&Address::city)),
                                                       keyPath(&Account::_token), keyPath(&Account::previous)};
    MessageValue::StringInterpolation interpolation(0, 1);
    interpolation.appendInterpolation(account, allowed, Modifier::private_());
    Object encoded{{"id", 7},
                   {"user_name", "ann"},
                   {"address", Object{{"city", "Oslo"}, {"street", "Main St"}}},
                   {"_token", "t0k3n"},
                   {"previous", Object{{"city", "Rome"}, {"street", "Via"}}}};
    Object shown{{"id", 7},
                 {"user_name", "<private>"},
                 {"address", Object{{"city", "Oslo"}, {"street", "<private>"}}},
                 {"_token", "<private>"},
                 {"previous", Object{{"city", "<private>"}, {"street", "<private>"}}}};
    EXPECT_EQ(interpolation.segments, (std::vector<Segment>{{pretty(encoded), pretty(shown)}}));
}

TEST(JSONLogValue, encodableValueThatGivesNoJSONObjectAddsNothing) {
    const std::vector<Segment> literalsOnly{{"a", "a"}, {"b", "b"}};
    MessageValue list(
        "a{}b", MessageValue::interpolation(Pair{}, std::vector<Core::PartialKeyPath<Pair>>{}, Modifier::public_()));
    EXPECT_EQ(list.segments, literalsOnly);
    // Not a number cannot be encoded.
    MessageValue failed("a{}b",
                        MessageValue::interpolation(Measure{std::nan("")}, std::vector<Core::PartialKeyPath<Measure>>{},
                                                    Modifier::public_()));
    EXPECT_EQ(failed.segments, literalsOnly);
}

}  // namespace
