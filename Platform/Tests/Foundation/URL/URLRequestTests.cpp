#include <gtest/gtest.h>

#include "Platform/Foundation/Files/InputStream.hpp"
#include "Platform/Foundation/URL/URLRequest.hpp"

namespace {

using Foundation::Data;
using Foundation::HTTPHeaderFields;
using Foundation::InputStream;
using Foundation::URL;
using Foundation::URLRequest;

TEST(URLRequest, startsAsAGetWithTheProtocolCachePolicyAndSixtySeconds) {
    URLRequest request(URL::create("https://h/p"));
    EXPECT_EQ(request.httpMethod(), "GET");
    EXPECT_EQ(request.cachePolicy(), URLRequest::CachePolicy::useProtocolCachePolicy);
    EXPECT_EQ(request.timeoutInterval(), 60);
    EXPECT_TRUE(request.allHTTPHeaderFields().empty());
    EXPECT_FALSE(request.httpBody());
    EXPECT_FALSE(URLRequest().url());
}

TEST(URLRequest, keepsOneHeaderFieldPerNameWhateverItsCase) {
    URLRequest request(URL::create("https://h/p"));
    request.setValue("text/plain", "Content-Type");
    request.setValue("1", "X-A");
    request.setValue("application/json", "content-type");
    EXPECT_EQ(request.allHTTPHeaderFields(), (HTTPHeaderFields{{"content-type", "application/json"}, {"X-A", "1"}}));
    EXPECT_EQ(request.value("CONTENT-TYPE"), "application/json");
    request.setValue(std::nullopt, "x-a");
    EXPECT_EQ(request.value("X-A"), std::nullopt);
    request.setAllHTTPHeaderFields({{"A", "1"}, {"a", "2"}, {"B", "3"}});
    EXPECT_EQ(request.allHTTPHeaderFields(), (HTTPHeaderFields{{"a", "2"}, {"B", "3"}}));
}

TEST(URLRequest, holdsEitherBodyDataOrABodyStream) {
    URLRequest request(URL::create("https://h/p"));
    request.setHTTPBody(Data::fromString("data"));
    auto stream = InputStream::withData(Data::fromString("stream"));
    request.setHTTPBodyStream(stream);
    EXPECT_FALSE(request.httpBody());
    EXPECT_EQ(request.httpBodyStream(), stream);
    request.setHTTPBody(Data::fromString("data"));
    EXPECT_FALSE(request.httpBodyStream());
    EXPECT_EQ(request.httpBody(), Data::fromString("data"));
}

}  // namespace
