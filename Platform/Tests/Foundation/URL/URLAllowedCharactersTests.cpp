#include <gtest/gtest.h>

#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"

namespace {

using Foundation::addingPercentEncoding;
using Foundation::removingPercentEncoding;
using Foundation::URLAllowedCharacters;

TEST(PercentEncoding, keepsEachComponentsAllowedCharacters) {
    const std::string unreserved = "ABCXYZabcxyz0189-._~";
    struct Case {
        const char* set;
        URLAllowedCharacters allowed;
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        {"query", URLAllowedCharacters::urlQueryAllowed(), unreserved + "!$&'()*+,;=:@/?",
         unreserved + "!$&'()*+,;=:@/?"},
        {"query", URLAllowedCharacters::urlQueryAllowed(), " #%[]\"<>^`{|}\\",
         "%20%23%25%5B%5D%22%3C%3E%5E%60%7B%7C%7D%5C"},
        {"query", URLAllowedCharacters::urlQueryAllowed(), "\xC3\xA9\n", "%C3%A9%0A"},
        {"fragment", URLAllowedCharacters::urlFragmentAllowed(), "a/b?c#d", "a/b?c%23d"},
        {"path", URLAllowedCharacters::urlPathAllowed(), "/a:b@c;d?e=f&g", "/a:b@c%3Bd%3Fe=f&g"},
        {"host", URLAllowedCharacters::urlHostAllowed(), "[::1]:80/x", "[::1]:80%2Fx"},
        {"user", URLAllowedCharacters::urlUserAllowed(), "me:you@h", "me%3Ayou%40h"},
        {"password", URLAllowedCharacters::urlPasswordAllowed(), "p/w", "p%2Fw"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addingPercentEncoding(c.text, c.allowed), c.encoded) << c.set;
        EXPECT_EQ(removingPercentEncoding(c.encoded), c.text) << c.set;
    }
    EXPECT_EQ(addingPercentEncoding("a&b=c", URLAllowedCharacters::urlQueryAllowed().removing("&=")), "a%26b%3Dc");
}

TEST(PercentEncoding, removingRefusesMalformedEscapesAndBrokenUTF8) {
    EXPECT_EQ(removingPercentEncoding("%e2%82%ac+%41"), "\xE2\x82\xAC+A");
    for (const char* text : {"%", "a%2", "%zz", "%FF", "%C3"}) {
        EXPECT_EQ(removingPercentEncoding(text), std::nullopt) << text;
    }
}

}  // namespace
