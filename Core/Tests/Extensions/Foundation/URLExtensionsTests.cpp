/*
 * Checks that only the exact scheme counts as HTTPS, in capitals or not: "httpsx" shows that a
 * matching prefix is not enough, and a relative path has no scheme to match.
 */
#include <gtest/gtest.h>

#include "Core/Sources/Core/Extensions/Foundation/URLExtensions.hpp"

namespace {

TEST(HasHTTPSScheme, holdsForHttpsInAnyCase) {
    struct Case {
        const char* url;
        bool expected;
    };
    for (auto [url, expected] :
         {Case{"https://example.org/a", true}, Case{"HTTPS://example.org", true}, Case{"http://example.org", false},
          Case{"/relative/path", false}, Case{"httpsx://example.org", false}}) {
        auto parsed = Foundation::URL::create(url);
        ASSERT_TRUE(parsed.has_value()) << url;
        EXPECT_EQ(Core::hasHTTPSScheme(*parsed), expected) << url;
    }
}

}  // namespace
