/*
 * Checks how header and parameter keys compare, hash and sort, how headers code to JSON, and what
 * the factories produce. Equality and hashing ignore the case of a key but not that of a value,
 * and the text of a key is kept as written. The user-agent tests replace the process-wide source
 * of the device's identity and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "Platform/UIKit/Application/UIDevice.hpp"
#include "TevoKit/Sources/HTTP/HTTPHeader.hpp"
#include "TevoKit/Sources/HTTP/HTTPParameter.hpp"

namespace {

using TevoKit::HTTPHeader;
using TevoKit::HTTPHeaderKey;
using TevoKit::HTTPParameter;
using TevoKit::HTTPParameterKey;

std::string json(const HTTPHeader& header) {
    return Foundation::JSONEncoder().encode(header).toString();
}

HTTPHeader decodeHeader(std::string_view text) {
    return Foundation::JSONDecoder().decode<HTTPHeader>(Foundation::Data::fromString(text));
}

TEST(HTTPHeaderKeyTest, keysEqualWithoutRegardToCaseHashAlikeAndKeepTheirText) {
    HTTPHeaderKey shouted("AUTHORIZATION");
    EXPECT_EQ(shouted, HTTPHeaderKey::authorization());
    // Equal keys must hash alike, or the unordered set below would look in the wrong bucket and
    // miss the key.
    EXPECT_EQ(std::hash<HTTPHeaderKey>{}(shouted), std::hash<HTTPHeaderKey>{}(HTTPHeaderKey::authorization()));
    std::unordered_set<HTTPHeaderKey> keys{shouted};
    EXPECT_TRUE(keys.contains(HTTPHeaderKey::authorization()));
    EXPECT_EQ(shouted.description(), "AUTHORIZATION");

    std::unordered_set<HTTPParameterKey> parameters{HTTPParameterKey("Page")};
    EXPECT_TRUE(parameters.contains(HTTPParameterKey("PAGE")));
    EXPECT_FALSE(parameters.contains(HTTPParameterKey("Pages")));
}

TEST(HTTPHeaderKeyTest, keysSortByTheirTextAsWritten) {
    // Sorting compares the characters themselves, so "B" (0x42) comes before "a" (0x61) and "b"
    // (0x62). Order and equality therefore disagree: "B" and "b" are equal keys but have a fixed
    // order.
    std::vector<HTTPHeaderKey> keys{"b", "B", "a"};
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> texts;
    for (const auto& key : keys) texts.push_back(key.rawValue);
    EXPECT_EQ(texts, (std::vector<std::string>{"B", "a", "b"}));
}

TEST(HTTPHeaderKeyTest, namedKeysHaveTheirWireText) {
    EXPECT_EQ(HTTPHeaderKey::authorization().rawValue, "Authorization");
    EXPECT_EQ(HTTPHeaderKey::cookie().rawValue, "Cookie");
    EXPECT_EQ(HTTPHeaderKey::setCookie().rawValue, "Set-Cookie");
    EXPECT_EQ(HTTPHeaderKey::userAgent().rawValue, "User-Agent");
    EXPECT_EQ(HTTPHeaderKey::contentType().rawValue, "Content-Type");
    EXPECT_EQ(HTTPHeaderKey::contentLength().rawValue, "Content-Length");
    EXPECT_EQ(HTTPHeaderKey::xTevoApp().rawValue, "X-Tevo-App");
}

TEST(HTTPHeaderTest, headersCompareKeysWithoutCaseAndValuesExactly) {
    // An absent value and an empty one are different, so {"Accept", nullopt} does not equal
    // {"Accept", ""}, while two absent values are equal.
    struct Case {
        HTTPHeader left, right;
        bool equal;
    };
    const Case cases[] = {
        {{"content-type", "x"}, {"Content-Type", "x"}, true},
        {{"content-type", "x"}, {"Content-Type", "X"}, false},
        {{"Accept", std::nullopt}, {"accept", std::nullopt}, true},
        {{"Accept", std::nullopt}, {"Accept", ""}, false},
        {{"Accept", "x"}, {"Accepts", "x"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.left.key.rawValue << " / " << c.right.key.rawValue;
        // Hashes are compared just for equal headers; unequal ones are free to collide.
        if (c.equal) {
            EXPECT_EQ(std::hash<HTTPHeader>{}(c.left), std::hash<HTTPHeader>{}(c.right));
        }
    }
    EXPECT_EQ(HTTPParameter("q", "1"), HTTPParameter("Q", "1"));
    EXPECT_NE(HTTPParameter("q", "1"), HTTPParameter("q", std::nullopt));
}

// Comparing with a text ignores the value, so a header can be looked up in a list by its name.
// Both operand orders must work.
TEST(HTTPHeaderTest, aHeaderEqualsATextByItsKeyAlone) {
    HTTPHeader setCookie(HTTPHeaderKey::setCookie(), "a=b");
    EXPECT_TRUE(setCookie == "set-cookie");
    EXPECT_TRUE("SET-COOKIE" == setCookie);
    EXPECT_FALSE(setCookie == "cookie");
    EXPECT_TRUE(HTTPParameter("Page", std::nullopt) == "page");
}

TEST(HTTPHeaderTest, codesAsKeyAndOptionalValue) {
    EXPECT_EQ(json({"X-Id", "7"}), R"({"key":"X-Id","value":"7"})");
    // An absent value is left out rather than written as null; reading accepts either form.
    EXPECT_EQ(json({"X-Id", std::nullopt}), R"({"key":"X-Id"})");

    EXPECT_EQ(decodeHeader(R"({"key":"X-Id"})"), HTTPHeader("X-Id", std::nullopt));
    EXPECT_EQ(decodeHeader(R"({"key":"X-Id","value":null})"), HTTPHeader("X-Id", std::nullopt));
    auto decoded = decodeHeader(R"({"key":"X-Id","value":"7"})");
    EXPECT_EQ(decoded.key.rawValue, "X-Id");
    EXPECT_EQ(decoded.value, "7");
    // The key is required, and a number is not turned into text: "value":7 is an error, while
    // "value":"7" is read.
    EXPECT_THROW(decodeHeader(R"({"value":"7"})"), Foundation::DecodingError);
    EXPECT_THROW(decodeHeader(R"({"key":"X-Id","value":7})"), Foundation::DecodingError);
}

TEST(HTTPHeaderTest, factoriesMakeWholeHeaders) {
    struct Case {
        HTTPHeader made;
        std::string key, value;
    };
    // Numbers become decimal text, so 1024 gives "1024" and -3 gives "-3"; a content type can be
    // given as a named type or as plain text with parameters.
    const Case cases[] = {
        {HTTPHeader::contentType(TevoKit::HTTPMimeType::json()), "Content-Type", "application/json"},
        {HTTPHeader::contentType("text/plain; charset=utf-8"), "Content-Type", "text/plain; charset=utf-8"},
        {HTTPHeader::contentLength(1024), "Content-Length", "1024"},
        {HTTPHeader::contentLength(std::uint64_t{0}), "Content-Length", "0"},
        {HTTPHeader::userAgent("Agent/1"), "User-Agent", "Agent/1"},
        {HTTPHeader("X-Count", -3), "X-Count", "-3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.made.key.rawValue, c.key);
        EXPECT_EQ(c.made.value, c.value);
    }
}

class UserAgentTest : public testing::Test {
protected:
    // The source is shared by the whole process, so it is reset even when a test fails; otherwise
    // later tests would see the made-up device.
    ~UserAgentTest() override { UIKit::UIDevice::setIdentificationSource({}); }

    static void describeDevice(const char* system, const char* version) {
        // Captures the two pointers and not the text, and runs later, when the device is read. The
        // arguments must outlive the source, as string literals do.
        UIKit::UIDevice::setIdentificationSource([=] {
            // Zeroed first, and each copy stops one short of the array's end, so a name that is
            // too long is cut but still ends in a NUL.
            utsname record{};
            std::strncpy(record.sysname, system, sizeof record.sysname - 1);
            std::strncpy(record.release, version, sizeof record.release - 1);
            return record;
        });
    }
};

TEST_F(UserAgentTest, namesTheAppAndTheDeviceReadOnEveryCall) {
    describeDevice("TestOS", "7.1");
    auto first = HTTPHeader::userAgent("MyApp", "2.1");
    EXPECT_EQ(first.key, HTTPHeaderKey::userAgent());
    EXPECT_EQ(first.value, "MyAppHTTP/2.1 (TestOS; TestOS 7.1)");

    // Changing the source between two calls shows that the text is not cached: the same arguments
    // now give 8.0 instead of 7.1.
    describeDevice("TestOS", "8.0");
    EXPECT_EQ(HTTPHeader::userAgent("MyApp", "2.1").value, "MyAppHTTP/2.1 (TestOS; TestOS 8.0)");
}

TEST_F(UserAgentTest, theRealDeviceEndsTheTextWithItsSystemVersion) {
    // No source is set here, so the system's own data is used. It differs between machines, so
    // just the fixed start and the version at the end are compared.
    auto value = *HTTPHeader::userAgent("MyApp", "2.1").value;
    EXPECT_TRUE(value.starts_with("MyAppHTTP/2.1 (")) << value;
    EXPECT_TRUE(value.ends_with(UIKit::UIDevice::current()->systemVersion() + ")")) << value;
}

}  // namespace
