/*
 * Checks both property list forms: values are encoded to the binary format and decoded back, XML
 * text is decoded, and damaged input of either form must fail in one uniform way. Helpers build
 * input by hand: binaryPlist joins raw objects with an offset table and a trailer, sharedChain and
 * sharedPayload supply objects that refer to one another, and nestedXMLArrays and xmlPlist
 * assemble XML. Binary objects refer to each other by their index in the list, so the order in
 * which a test gives them matters. The parameterized suites run one body over a table of sizes or
 * of corrupt files.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/FormatError.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Coding/PropertyListDecoder.hpp"
#include "Platform/Foundation/Coding/PropertyListEncoder.hpp"
#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"
#include "Platform/Tests/Foundation/Coding/CodingFixtures.hpp"

namespace {

using CodingFixtures::Sample;
using Foundation::Data;
using Foundation::DecodingError;
using Foundation::PropertyListDecoder;
using Foundation::PropertyListEncoder;
using Bytes = std::vector<std::uint8_t>;

// A binary property list of the given objects (one byte per reference and offset), the first at the top;
// only the last object may start past the first 256 bytes.
Data binaryPlist(const std::vector<Bytes>& objects) {
    Bytes file{'b', 'p', 'l', 'i', 's', 't', '0', '0'};
    Bytes offsets;
    for (const auto& object : objects) {
        // The offset is taken before the object is appended, so it marks the object's first byte.
        // The first object starts at 8, right after the header.
        offsets.push_back(static_cast<std::uint8_t>(file.size()));
        file.insert(file.end(), object.begin(), object.end());
    }
    auto tableOffset = file.size();
    file.insert(file.end(), offsets.begin(), offsets.end());
    Bytes trailer(32, 0);
    // Bytes 6 and 7 give the width of an offset and of a reference, one byte each. The object
    // count ends at byte 15 and the table position at byte 31, both big-endian. The index of the
    // top object, in bytes 16 to 23, stays zero and so picks the first object.
    trailer[6] = 1;
    trailer[7] = 1;
    trailer[15] = static_cast<std::uint8_t>(objects.size());
    // The table position gets two bytes because a long last object can push it past 255. With a
    // payload of 4000 bytes it needs both.
    trailer[30] = static_cast<std::uint8_t>(tableOffset >> 8);
    trailer[31] = static_cast<std::uint8_t>(tableOffset);
    file.insert(file.end(), trailer.begin(), trailer.end());
    return Data(file);
}

TEST(PropertyListCoding, recordRoundTripsUnchangedThroughTheBinaryFormat) {
    auto samples = std::vector<Sample>{Sample::make(), Sample::make()};
    // Forty characters are more than the four-bit length in a string's marker can tell, so this
    // sample also covers a length stored as a separate integer.
    samples[1].text = std::string(40, 'x');

    auto data = PropertyListEncoder().encode(samples);

    EXPECT_EQ(data.toString().substr(0, 8), "bplist00");
    EXPECT_EQ(PropertyListDecoder().decode<std::vector<Sample>>(data), samples);
}

TEST(PropertyListCoding, writesTheStandardLayout) {
    auto data = PropertyListEncoder().encode(std::map<std::string, int>{{"a", 1}});
    // After the header, 0xD1 is a dictionary of one pair whose key is object 1 and whose value is
    // object 2. 0x51 is a string of one character and 0x10 an integer of one byte. The objects
    // take 3, 2 and 2 bytes, so they start at 8, 11 and 13, and the offset table starts at 15, the
    // number in the trailer's last byte.
    Bytes expected{'b', 'p', 'l', 'i', 's', 't', '0', '0', 0xD1, 0x01, 0x02, 0x51, 'a', 0x10, 0x01, 0x08, 0x0B, 0x0D};
    Bytes trailer(32, 0);
    trailer[0] = 1;  // an unused byte: nulls are null objects
    trailer[6] = 1;
    trailer[7] = 1;
    trailer[15] = 3;
    trailer[31] = 15;
    expected.insert(expected.end(), trailer.begin(), trailer.end());
    EXPECT_EQ(data.vector(), expected);
}

TEST(PropertyListCoding, aKeySharedByDictionariesIsWrittenOnceAndReadInEach) {
    using Rows = std::vector<std::map<std::string, std::string>>;
    Rows rows{{{"username", "ann"}, {"email", "a@example.com"}},
              {{"username", "bob"}, {"email", "b@example.com"}},
              {{"username", "cy"}, {"email", "c@example.com"}}};

    auto data = PropertyListEncoder().encode(rows);

    auto text = data.toString();
    // The first and the last occurrence being at the same place means the key's text is stored
    // once. The three dictionaries then refer to the same string object.
    EXPECT_EQ(text.find("username"), text.rfind("username"));
    EXPECT_EQ(text.find("email"), text.rfind("email"));
    EXPECT_EQ(PropertyListDecoder().decode<Rows>(data), rows);
}

TEST(PropertyListCoding, nullAndTheTextOfTheOldNullPlaceholderBothRoundTrip) {
    std::vector<std::optional<std::string>> values{"ordinary", "$null", std::nullopt};
    auto data = PropertyListEncoder().encode(values);

    EXPECT_EQ(PropertyListDecoder().decode<std::vector<std::optional<std::string>>>(data), values);
    EXPECT_EQ(PropertyListDecoder().decode<std::vector<std::string>>(
                  PropertyListEncoder().encode(std::vector<std::string>{"$null"})),
              std::vector<std::string>{"$null"});
}

TEST(PropertyListCoding, filesWrittenWithTheOldNullPlaceholderStillReadItAsNull) {
    // An array of the string "$null" and the integer 7. binaryPlist leaves the trailer's first
    // byte at zero, whereas the encoder sets it to 1, as writesTheStandardLayout shows. In a file
    // with that byte at zero the placeholder is read as null, and in the encoder's own output it
    // remains text.
    auto old = binaryPlist({{0xA2, 0x01, 0x02}, {0x55, '$', 'n', 'u', 'l', 'l'}, {0x10, 0x07}});
    EXPECT_EQ(PropertyListDecoder().decode<std::vector<std::optional<int>>>(old),
              (std::vector<std::optional<int>>{std::nullopt, 7}));
}

class PropertyListContainerSizes : public testing::TestWithParam<int> {};

// From 15 entries on, a container's count follows its marker as an integer object.
TEST_P(PropertyListContainerSizes, containersRoundTripAtEverySize) {
    // Starts with one empty inner array, which front() needs in the loop below.
    std::vector<std::vector<int>> arrays{{}};
    std::map<std::string, std::vector<int>> dictionaries;
    for (int i = 0; i < GetParam(); ++i) {
        arrays.front().push_back(i);
        dictionaries["k" + std::to_string(i)] = {i, i + 1};
    }
    // The same array appears twice, so the outer array also covers equal contents at two places.
    arrays.push_back(arrays.front());

    EXPECT_EQ(PropertyListDecoder().decode<decltype(arrays)>(PropertyListEncoder().encode(arrays)), arrays);
    EXPECT_EQ(PropertyListDecoder().decode<decltype(dictionaries)>(PropertyListEncoder().encode(dictionaries)),
              dictionaries);
}

// 14 is the largest count that fits in the marker and 15 the first that does not. 300 needs a
// count of two bytes, and its 300 different integers also push object references past one byte.
INSTANTIATE_TEST_SUITE_P(Counts, PropertyListContainerSizes, testing::Values(14, 15, 20, 300));

TEST(PropertyListCoding, xmlPropertyListDecodes) {
    struct Metadata {
        std::string id;
        std::map<std::string, std::uint64_t> version;
        std::int64_t offset;
        double ratio;
        bool enabled;
        Foundation::Date built;
        Data key;
        CODABLE(Metadata, id, version, offset, ratio, enabled, built, key)
    };
    auto xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>id</key><string>com.orvane.core</string>
    <key>version</key><dict><key>major</key><integer>1</integer><key>minor</key><integer>2</integer><key>patch</key><integer>3</integer></dict>
    <key>offset</key><integer>-42</integer>
    <key>ratio</key><real>0.25</real>
    <key>enabled</key><true/>
    <key>built</key><date>2020-01-02T03:04:05Z</date>
    <key>key</key><data>AAEC</data>
</dict>
</plist>)";

    // Each member is found by its own name as the key, and each uses another element type: text,
    // nested dictionary, signed integer, real, boolean, date and base64 data. AAEC stands for the
    // bytes 0, 1 and 2.
    auto metadata = PropertyListDecoder().decode<Metadata>(Data::fromString(xml));

    EXPECT_EQ(metadata.id, "com.orvane.core");
    EXPECT_EQ(metadata.version, (std::map<std::string, std::uint64_t>{{"major", 1}, {"minor", 2}, {"patch", 3}}));
    EXPECT_EQ(metadata.offset, -42);
    EXPECT_EQ(metadata.ratio, 0.25);
    EXPECT_TRUE(metadata.enabled);
    EXPECT_EQ(metadata.built, Foundation::Date::fromTimeIntervalSince1970(1577934245));
    EXPECT_EQ(metadata.key, Data(Bytes{0, 1, 2}));
}

TEST(PropertyListCoding, keepsBooleansIntegersAndDatesApart) {
    Foundation::Value tree = Foundation::Value::Object{
        {"flag", true}, {"number", 1}, {"when", Foundation::Date::fromTimeIntervalSince1970(0)}};
    auto data = PropertyListEncoder().encode(tree);
    using Decoded = std::map<std::string, int>;
    using Flags = std::map<std::string, bool>;
    using Numbers = std::map<std::string, double>;
    // A boolean, an integer and a date share one dictionary, so no single scalar type suits all
    // three. Reading them as int would need the flag and the date to pass as numbers, and reading
    // them as bool would need the number and the date to pass as flags.
    EXPECT_THROW(PropertyListDecoder().decode<Decoded>(data), DecodingError);
    EXPECT_THROW(PropertyListDecoder().decode<Flags>(data), DecodingError);
    EXPECT_THROW(PropertyListDecoder().decode<Numbers>(data), DecodingError);
}

struct CorruptCase {
    std::string name;
    Data data;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const CorruptCase& value, std::ostream* out) {
    *out << value.name;
}

class CorruptPropertyLists : public testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptPropertyLists, failAsCorruptDataAtTheTop) {
    try {
        PropertyListDecoder().decode<Foundation::Value>(GetParam().data);
        FAIL() << "decoded";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
        // The path is empty because the file is refused as a whole, before any member is decoded.
        // The FormatError from the parser is kept as the underlying error.
        EXPECT_TRUE(error.context().codingPath.empty());
        ASSERT_TRUE(error.context().underlyingError);
        EXPECT_TRUE(error.context().underlyingError->is<Foundation::FormatError>());
    }
}

std::vector<Bytes> sharedChain(std::uint8_t length) {
    std::vector<Bytes> objects;
    // The array at index i - 1 holds object i twice, so each level doubles what a full copy
    // contains. With length 3 the integer at the end appears 8 times, and with 40 it would appear
    // 2^40 times, from a file of under 250 bytes.
    for (std::uint8_t i = 1; i <= length; ++i) objects.push_back({0xA2, i, i});
    objects.push_back({0x10, 0x00});
    return objects;
}

// An array of 100 references to an array of 14 references to one string or data object.
Data sharedPayload(std::uint8_t marker, std::size_t count) {
    // 0xAF says that the count follows, here as the one-byte integer 100, while 0xAE holds its
    // count of 14 in the marker. The payload's count takes two bytes after 0x11. A full copy holds
    // the payload 100 * 14 = 1400 times, so 4000 bytes grow to 5.6 million and 20 bytes to 28,000.
    Bytes outer{0xAF, 0x10, 100};
    outer.insert(outer.end(), 100, 0x01);
    Bytes inner{0xAE};
    inner.insert(inner.end(), 14, 0x02);
    Bytes payload{static_cast<std::uint8_t>(marker | 0x0F), 0x11, static_cast<std::uint8_t>(count >> 8),
                  static_cast<std::uint8_t>(count)};
    payload.insert(payload.end(), count, 'a');
    return binaryPlist({outer, inner, payload});
}

// XML arrays nested `depth` deep, with `inside` in the innermost one.
std::string nestedXMLArrays(std::size_t depth, const std::string& inside = "", const std::string& open = "<array>") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += inside;
    for (std::size_t i = 0; i < depth; ++i) text += "</array>";
    return text;
}

Data xmlPlist(const std::string& body) {
    return Data::fromString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>");
}

Data truncated() {
    auto whole = PropertyListEncoder().encode(Sample::make()).vector();
    // Cuts 20 bytes out of the middle and keeps the end. The trailer is still there, but its table
    // position and the offsets behind the gap no longer match the bytes. The encoded sample must
    // be at least 60 bytes long.
    whole.erase(whole.begin() + 40, whole.begin() + 60);
    return Data(whole);
}

// The binary cases are small on purpose: {0xA1, 0x00} is an array whose one element is itself,
// 0x05 refers to a sixth object where there is one, and 0x5E announces 14 characters but one
// follows. The shared cases are well formed and fail for the size of their expansion. In XML, 514
// nested arrays are refused, as is a dictionary around 513 of them. The quoted "/>" must not make
// an opening tag count as closed in itself.
INSTANTIATE_TEST_SUITE_P(
    Binary, CorruptPropertyLists,
    testing::Values(CorruptCase{"empty", Data()}, CorruptCase{"headerOnly", Data::fromString("bplist00")},
                    CorruptCase{"notAPropertyList", Data::fromString("{\"a\":1}")},
                    CorruptCase{"truncated", truncated()},
                    CorruptCase{"arrayHoldingItself", binaryPlist({{0xA1, 0x00}})},
                    CorruptCase{"referencePastTheObjects", binaryPlist({{0xA1, 0x05}})},
                    CorruptCase{"stringPastItsEnd", binaryPlist({{0x5E, 'a'}})},
                    CorruptCase{"keyThatIsNotText", binaryPlist({{0xD1, 0x01, 0x01}, {0x10, 0x01}})},
                    CorruptCase{"sameContainersSharedOverAndOver", binaryPlist(sharedChain(40))},
                    CorruptCase{"largeDataSharedOverAndOver", sharedPayload(0x40, 4000)},
                    CorruptCase{"largeStringSharedOverAndOver", sharedPayload(0x50, 4000)},
                    CorruptCase{"xmlNestedTooDeeply", xmlPlist(nestedXMLArrays(300000))},
                    CorruptCase{"xmlJustPastTheDepthLimit", xmlPlist(nestedXMLArrays(514))},
                    CorruptCase{"xmlStringHoldingANul", Data::fromString(std::string("<string>\0</string>", 18))},
                    CorruptCase{"xmlNestedTooDeeplyBehindQuotedSlashes",
                                xmlPlist(nestedXMLArrays(300000, "", "<array a=\"/>\">"))},
                    CorruptCase{"xmlDictionaryMemberTooDeep",
                                Data::fromString("<dict><key>k</key>" + nestedXMLArrays(513) + "</dict>")}),
    [](const auto& info) { return info.param.name; });

TEST(PropertyListSerialization, xmlAtTheDepthLimitReadsWhateverItsCommentsAndTextHold) {
    std::string tags;
    // These 600 arrays are never closed. Counted as real elements they would exceed the depth
    // limit, so the test fails if the depth check looks inside comments or CDATA.
    for (int i = 0; i < 600; ++i) tags += "<array><dict/>";
    auto inside = "<!--" + tags + "--><string><![CDATA[" + tags + "]]></string><string>x</string>";

    auto tree = Foundation::PropertyListSerialization::propertyList(xmlPlist(nestedXMLArrays(512, inside)));

    const auto* innermost = &tree;
    // The root is the first of the 512 arrays, so 511 steps lead to the innermost one.
    for (int i = 0; i < 511; ++i) innermost = &innermost->arrayValue()->front();
    // The comment leaves no element behind, and the CDATA text comes back unchanged as the first
    // string.
    EXPECT_EQ(*innermost, (Foundation::Value::Array{tags, "x"}));
}

TEST(PropertyListSerialization, sharedObjectsWithinBoundsAreCopied) {
    auto tree = Foundation::PropertyListSerialization::propertyList(binaryPlist(sharedChain(3)));
    EXPECT_EQ(Foundation::JSONSerialization::data(tree).toString(), "[[[0,0],[0,0]],[[0,0],[0,0]]]");

    auto strings = Foundation::PropertyListSerialization::propertyList(sharedPayload(0x50, 20));
    // The expected value is one inner array, the last of the 100: 14 strings of 20 letters each.
    EXPECT_EQ(strings.arrayValue()->back(), Foundation::Value::Array(14, std::string(20, 'a')));
}

}  // namespace
