#include <gtest/gtest.h>

#include "Platform/Foundation/URL/URLError.hpp"

namespace {

using Foundation::URL;
using Foundation::URLError;

TEST(URLError, carriesThePlatformCodes) {
    EXPECT_EQ(URLError(URLError::Code::cancelled).errorCode(), -999);
    EXPECT_EQ(URLError(URLError::Code::timedOut).errorCode(), -1001);
    EXPECT_EQ(URLError(URLError::Code::cannotConnectToHost).errorCode(), -1004);
    Base::AnyError error = URLError(URLError::Code::cancelled, URL::create("http://h/"));
    ASSERT_TRUE(error.is<URLError>());
    EXPECT_EQ(error.as<URLError>()->code(), URLError::Code::cancelled);
}

TEST(URLError, describesTheURLWithoutQueryValuesOrUserInformation) {
    URLError error(URLError::Code::timedOut, URL::create("https://me:secret@h:8443/v1/token?code=123456&state=x#f"),
                   "Timeout was reached");
    EXPECT_EQ(error.description(),
              "URL error -1001 (timed out) for https://h:8443/v1/token?code&state: Timeout was reached");
    EXPECT_EQ(URLError(URLError::Code::unknown).description(), "URL error -1 (unknown)");
    EXPECT_EQ(URLError(URLError::Code::badURL, URL::create("/relative")).description(),
              "URL error -1000 (bad URL) for /relative");
}

}  // namespace
