#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"
#include "Platform/Tests/Foundation/Coding/CodingFixtures.hpp"

namespace {

using CodingFixtures::Sample;
using Foundation::Data;
using Foundation::DateCodingStrategy;
using Foundation::JSONDecoder;
using Foundation::JSONEncoder;
using Formatting = JSONEncoder::OutputFormatting;

struct Level {
    std::int64_t value;
    std::string name;
    CODABLE(Level, value, name)
};

std::string encoded(const auto& value, Formatting formatting = {}) {
    JSONEncoder encoder;
    encoder.outputFormatting = formatting;
    return encoder.encode(value).toString();
}

TEST(JSONCoding, recordRoundTripsUnchanged) {
    auto sample = Sample::make();
    EXPECT_EQ(JSONDecoder().decode<Sample>(JSONEncoder().encode(sample)), sample);
}

TEST(JSONCoding, optionalAndListedRecordsRoundTrip) {
    using Factors = std::vector<std::optional<CodingFixtures::Factor>>;
    Factors factors{CodingFixtures::Factor{"a", Foundation::Date::fromTimeIntervalSinceReferenceDate(1)}, std::nullopt};

    auto data = JSONEncoder().encode(factors);

    EXPECT_EQ(data.toString(), R"([{"id":"a","lastUsed":1},null])");
    EXPECT_EQ(JSONDecoder().decode<Factors>(data), factors);
}

TEST(JSONCoding, keyedOutputKeepsInsertionOrderUnlessSorted) {
    Level level{3, "warning"};
    EXPECT_EQ(encoded(level), R"({"value":3,"name":"warning"})");
    EXPECT_EQ(encoded(level, Formatting::sortedKeys), R"({"name":"warning","value":3})");
    EXPECT_EQ(encoded(level, Formatting::sortedKeys | Formatting::prettyPrinted),
              "{\n  \"name\" : \"warning\",\n  \"value\" : 3\n}");
}

TEST(JSONCoding, absentOptionalsAreLeftOutByTheRecordHelper) {
    CodingFixtures::Account account{"n", 1, {}, std::nullopt};
    EXPECT_EQ(encoded(account), R"({"name":"n","age":1,"factors":[]})");
    EXPECT_EQ(JSONDecoder().decode<CodingFixtures::Account>(
                  Data::fromString(R"({"name":"n","age":1,"factors":[],"nickname":null})")),
              account);
}

TEST(JSONCoding, slashesAreEscapedUnlessTurnedOff) {
    std::string path = "/v1/api";
    EXPECT_EQ(encoded(path), R"("\/v1\/api")");
    EXPECT_EQ(encoded(path, Formatting::withoutEscapingSlashes), R"("/v1/api")");
    EXPECT_EQ(JSONDecoder().decode<std::string>(Data::fromString(R"("\/v1\/api")")), path);
}

TEST(JSONCoding, fragmentsAtTheTopEncodeAndDecode) {
    EXPECT_EQ(encoded(std::string("abc")), R"("abc")");
    EXPECT_EQ(JSONDecoder().decode<std::string>(Data::fromString(R"("abc")")), "abc");
    EXPECT_EQ(encoded(true), "true");
}

TEST(JSONCoding, nonFiniteNumbersFailWithTheirPath) {
    std::map<std::string, std::vector<double>> values{{"ratios", {1.0, std::nan("")}}};
    try {
        JSONEncoder().encode(values);
        FAIL() << "encoded NaN";
    } catch (const Foundation::EncodingError& error) {
        EXPECT_EQ(Foundation::describeCodingPath(error.context().codingPath), "ratios[1]");
        EXPECT_EQ(error.type(), "Double");
    }
    EXPECT_THROW(JSONEncoder().encode(INFINITY), Foundation::EncodingError);
}

TEST(JSONCoding, textThatIsNotUTF8FailsInBothFormats) {
    std::map<std::string, std::string> values{{"name", "caf\xE9"}};
    for (auto encode : {+[](const decltype(values)& v) { JSONEncoder().encode(v); },
                        +[](const decltype(values)& v) { Foundation::PropertyListEncoder().encode(v); }}) {
        try {
            encode(values);
            ADD_FAILURE() << "encoded";
        } catch (const Foundation::EncodingError& error) {
            EXPECT_EQ(Foundation::describeCodingPath(error.context().codingPath), "name");
        }
    }
}

TEST(JSONCoding, numbersAndBytesAsTheOriginalWritesThem) {
    EXPECT_EQ(encoded(std::vector<double>{1.0, 0.1, -2.5, 1e21}), "[1,0.1,-2.5,1e+21]");
    EXPECT_EQ(encoded(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(encoded(Data::fromString("hi?")), R"("aGk\/")");
    EXPECT_EQ(encoded(std::string("a\"b\\c\n\x01")), R"("a\"b\\c\n\u0001")");
}

struct DateCase {
    DateCodingStrategy strategy;
    std::string text;
};

void PrintTo(const DateCase& value, std::ostream* out) {
    *out << value.text;
}

class JSONDateStrategies : public testing::TestWithParam<DateCase> {};

TEST_P(JSONDateStrategies, writeAndReadTheirForm) {
    auto date = Foundation::Date::fromTimeIntervalSince1970(1577934245);  // 2020-01-02T03:04:05Z
    JSONEncoder encoder;
    encoder.dateEncodingStrategy = GetParam().strategy;
    JSONDecoder decoder;
    decoder.dateDecodingStrategy = GetParam().strategy;

    auto data = encoder.encode(date);

    EXPECT_EQ(data.toString(), GetParam().text);
    EXPECT_EQ(decoder.decode<Foundation::Date>(data), date);
}

INSTANTIATE_TEST_SUITE_P(Dates, JSONDateStrategies,
                         testing::Values(DateCase{DateCodingStrategy::deferredToDate, "599627045"},
                                         DateCase{DateCodingStrategy::secondsSince1970, "1577934245"},
                                         DateCase{DateCodingStrategy::millisecondsSince1970, "1577934245000"},
                                         DateCase{DateCodingStrategy::iso8601, R"("2020-01-02T03:04:05Z")"}));

TEST(JSONDateStrategies, iso8601ReadsOffsetsAndRefusesOtherText) {
    JSONDecoder decoder;
    decoder.dateDecodingStrategy = DateCodingStrategy::iso8601;
    EXPECT_EQ(decoder.decode<Foundation::Date>(Data::fromString(R"("2020-01-02T04:34:05+01:30")")),
              Foundation::Date::fromTimeIntervalSince1970(1577934245));
    for (auto text : {R"("2020-01-02T03:04:05")", R"("2020-02-30T03:04:05Z")", R"("2020-01-02T03:04:05.5Z")"}) {
        EXPECT_THROW(decoder.decode<Foundation::Date>(Data::fromString(text)), Foundation::DecodingError) << text;
    }
}

TEST(JSONDateStrategies, iso8601FailsForDatesItCannotWrite) {
    JSONEncoder encoder;
    encoder.dateEncodingStrategy = DateCodingStrategy::iso8601;
    for (double seconds : {1e300, -1e300, double(INFINITY), -double(INFINITY), double(NAN)}) {
        std::map<std::string, std::vector<Foundation::Date>> values{
            {"when",
             {Foundation::Date::fromTimeIntervalSince1970(0), Foundation::Date::fromTimeIntervalSince1970(seconds)}}};
        try {
            auto text = encoder.encode(values).toString();
            ADD_FAILURE() << "encoded " << seconds << " as " << text;
        } catch (const Foundation::EncodingError& error) {
            EXPECT_EQ(Foundation::describeCodingPath(error.context().codingPath), "when[1]") << seconds;
            EXPECT_EQ(error.type(), "Date");
        }
    }
}

// Reads what the caller put in userInfo, as a record may.
struct Scaled {
    std::int64_t value;
    void encode(Foundation::Encoder& encoder) const {
        auto factor = std::any_cast<std::int64_t>(encoder.userInfo().at("factor"));
        encoder.singleValueContainer().encode(value * factor);
    }
    static Scaled decode(Foundation::Decoder& decoder) {
        auto factor = std::any_cast<std::int64_t>(decoder.userInfo().at("factor"));
        return {decoder.singleValueContainer().decode<std::int64_t>() / factor};
    }
};

TEST(JSONCoding, userInfoReachesTheCodedTypes) {
    JSONEncoder encoder;
    encoder.userInfo["factor"] = std::int64_t{10};
    JSONDecoder decoder;
    decoder.userInfo["factor"] = std::int64_t{2};

    EXPECT_EQ(encoder.encode(std::vector<Scaled>{{4}}).toString(), "[40]");
    EXPECT_EQ(decoder.decode<Scaled>(Data::fromString("40")).value, 20);
}

// Writes through nested containers and reads them back, checking the paths each container reports.
struct Nested {
    std::vector<std::string> paths;
    void encode(Foundation::Encoder& encoder) const {
        auto top = encoder.container();
        auto inner = top.nestedContainer("inner");
        auto list = inner.nestedUnkeyedContainer("list");
        list.encode(1);
        top.encode(std::string("after"), "later");  // the parent grows while its children are open
        auto element = list.nestedContainer();
        element.encode(true, "flag");
        inner.encode(2, "count");
    }
    static Nested decode(Foundation::Decoder& decoder) {
        auto top = decoder.container();
        auto list = top.nestedContainer("inner").nestedUnkeyedContainer("list");
        Nested nested;
        nested.paths.push_back(Foundation::describeCodingPath(list.codingPath()));
        list.decode<int>();
        auto element = list.nestedContainer();
        nested.paths.push_back(Foundation::describeCodingPath(element.codingPath()));
        return nested;
    }
};

TEST(JSONCoding, nestedContainersStayValidAndCarryTheirPath) {
    auto data = JSONEncoder().encode(Nested{});

    EXPECT_EQ(data.toString(), R"({"inner":{"list":[1,{"flag":true}],"count":2},"later":"after"})");
    EXPECT_EQ(JSONDecoder().decode<Nested>(data).paths, (std::vector<std::string>{"inner.list", "inner.list[1]"}));
}

TEST(JSONCoding, unkeyedDecodeIfPresentGivesNoneForNullAndAtTheEnd) {
    struct Optionals {
        std::vector<std::optional<int>> read;
        static Optionals decode(Foundation::Decoder& decoder) {
            auto list = decoder.unkeyedContainer();
            Optionals optionals;
            for (int i = 0; i < 3; ++i) optionals.read.push_back(list.decodeIfPresent<int>());
            return optionals;
        }
    };
    auto optionals = JSONDecoder().decode<Optionals>(Data::fromString("[1,null]"));
    EXPECT_EQ(optionals.read, (std::vector<std::optional<int>>{1, std::nullopt, std::nullopt}));
}

TEST(JSONCoding, keyedContainerListsAndTestsItsKeys) {
    struct Keys {
        std::vector<std::string> all;
        bool hasB, nilB;
        static Keys decode(Foundation::Decoder& decoder) {
            auto container = decoder.container();
            Keys keys{{}, container.contains("b"), container.decodeNil("b")};
            for (const auto& key : container.allKeys()) keys.all.push_back(key.stringValue);
            return keys;
        }
    };
    auto keys = JSONDecoder().decode<Keys>(Data::fromString(R"({"z":1,"b":null,"a":2})"));
    EXPECT_EQ(keys.all, (std::vector<std::string>{"z", "b", "a"}));
    EXPECT_TRUE(keys.hasB);
    EXPECT_TRUE(keys.nilB);
}

}  // namespace

namespace {

// A record that keeps a base record's fields under "super", and reads a tag first the way an answer
// whose shape depends on one key is read.
struct BaseRecord {
    std::string id;
    CODABLE(BaseRecord, id)
};

struct DerivedRecord {
    BaseRecord base;
    std::int32_t extra;
    void encode(Foundation::Encoder& encoder) const {
        auto container = encoder.container();
        container.encode(extra, "extra");
        auto super = container.superEncoder();
        base.encode(super);
    }
    static DerivedRecord decode(Foundation::Decoder& decoder) {
        auto extra = decoder.container().decode<std::int32_t>("extra");
        auto super = decoder.container().superDecoder();
        return {BaseRecord::decode(super), extra};
    }
};

TEST(JSONCoding, superCodersNestTheBaseRecord) {
    auto data = JSONEncoder().encode(DerivedRecord{{"b1"}, 5});

    EXPECT_EQ(data.toString(), R"({"extra":5,"super":{"id":"b1"}})");
    auto decoded = JSONDecoder().decode<DerivedRecord>(data);
    EXPECT_EQ(decoded.base.id, "b1");
    EXPECT_EQ(decoded.extra, 5);
}

}  // namespace

namespace {

// Writes a number and then asks for a keyed container at the same place: a programming error.
struct Confused {
    void encode(Foundation::Encoder& encoder) const {
        encoder.singleValueContainer().encode(1);
        encoder.container();
    }
};

TEST(JSONCodingDeathTest, aSecondKindOfContainerAtOnePlaceStops) {
    EXPECT_DEATH(JSONEncoder().encode(Confused{}),
                 "Attempt to push new keyed encoding container when already previously encoded at this path.");
}

}  // namespace

namespace {

// Not an aggregate: the record helper default-constructs it and assigns the fields.
class Setting {
public:
    Setting() = default;
    Setting(std::string key, std::optional<bool> value) : key(std::move(key)), value(value) {}
    std::string key;
    std::optional<bool> value;
    bool operator==(const Setting&) const = default;
    CODABLE(Setting, key, value)
};

TEST(JSONCoding, recordHelperBuildsTypesWithConstructors) {
    Setting setting("k", true);
    auto data = JSONEncoder().encode(setting);

    EXPECT_EQ(data.toString(), R"({"key":"k","value":true})");
    EXPECT_EQ(JSONDecoder().decode<Setting>(data), setting);
    EXPECT_EQ(JSONDecoder().decode<Setting>(Data::fromString(R"({"key":"k"})")), Setting("k", std::nullopt));
}

}  // namespace

namespace {

// Writes a key again while a container handed out for it is still open, then writes through that container.
struct Rewrite {
    std::string name;
    std::function<void(Foundation::KeyedEncodingContainer&)> write;
    std::string expected;
    void encode(Foundation::Encoder& encoder) const {
        auto top = encoder.container();
        write(top);
    }
};

void PrintTo(const Rewrite& value, std::ostream* out) {
    *out << value.name;
}

class Rewrites : public testing::TestWithParam<Rewrite> {};

TEST_P(Rewrites, keepTheLaterWrite) {
    EXPECT_EQ(encoded(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keyed, Rewrites,
                         testing::Values(Rewrite{"scalarOverAContainer",
                                                 [](auto& top) {
                                                     auto inner = top.nestedContainer("a");
                                                     top.encode(1, "a");
                                                     inner.encode(2, "x");
                                                 },
                                                 R"({"a":1})"},
                                         Rewrite{"containerOverAContainer",
                                                 [](auto& top) {
                                                     auto first = top.nestedContainer("a");
                                                     auto second = top.nestedContainer("a");
                                                     first.encode(1, "x");
                                                     second.encode(2, "y");
                                                 },
                                                 R"({"a":{"y":2}})"},
                                         Rewrite{"nilOverAContainerWithAnOpenChild",
                                                 [](auto& top) {
                                                     auto inner = top.nestedContainer("a");
                                                     auto list = inner.nestedUnkeyedContainer("b");
                                                     top.encodeNil("a");
                                                     list.encode(1);
                                                     inner.encode(2, "c");
                                                 },
                                                 R"({"a":null})"},
                                         Rewrite{"singleValueOverItsEncodersContainer",
                                                 [](auto& top) {
                                                     auto member = top.superEncoder("a");
                                                     auto inner = member.unkeyedContainer();
                                                     member.singleValueContainer().encode(5);
                                                     inner.encode(1);
                                                 },
                                                 R"({"a":5})"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
