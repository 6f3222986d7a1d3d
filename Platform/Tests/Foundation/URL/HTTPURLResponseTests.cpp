/*
 * Checks how an HTTP response is built from a status, a protocol version and a list of header
 * fields, and what is derived from them. The list keeps repeated fields apart, while the map view
 * and lookup by name join their values without regard to case. Creation gives null for input that
 * could not be a valid response, and an unknown content length is reported as -1.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/URL/HTTPURLResponse.hpp"

namespace {

using Foundation::HTTPHeaderFields;
using Foundation::HTTPURLResponse;
using Foundation::URL;
using Foundation::URLResponse;

// Dereferenced during static initialisation, so the literal must parse as a URL before any test
// runs.
const URL address = *URL::create("https://h/p");

TEST(HTTPURLResponse, keepsRepeatedHeadersApartAndJoinsThemInTheMapView) {
    // Two names differ only in case, so four fields become three map entries, with the first
    // spelling as the key. The space before 42 is skipped when the length is read, and the media
    // type is lowercased and loses its charset parameter.
    HTTPHeaderFields fields = {{"Set-Cookie", "a=1"},
                               {"Content-Type", "Application/JSON; charset=utf-8"},
                               {"set-cookie", "b=2"},
                               {"Content-Length", " 42"}};
    auto response = HTTPURLResponse::create(address, 201, "HTTP/1.1", fields);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->statusCode(), 201);
    EXPECT_EQ(response->headerFields(), fields);
    auto map = response->allHeaderFields();
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map["Set-Cookie"], "a=1, b=2");
    EXPECT_EQ(response->value("SET-COOKIE"), "a=1, b=2");
    EXPECT_EQ(response->value("X-Missing"), std::nullopt);
    EXPECT_EQ(response->mimeType(), "application/json");
    EXPECT_EQ(response->expectedContentLength(), 42);
    EXPECT_EQ(response->url(), address);
}

TEST(HTTPURLResponse, refusesWhatNoHTTPAnswerCanHold) {
    // These two sit on the limits of the accepted status range, 100 and 999; 99 and 1000 below
    // fall just outside. The version may be absent, and a header value may be empty.
    EXPECT_TRUE(HTTPURLResponse::create(address, 100, std::nullopt, {}));
    EXPECT_TRUE(HTTPURLResponse::create(address, 999, "HTTP/2", {{"X-Empty", ""}}));
    EXPECT_FALSE(HTTPURLResponse::create(address, 99, std::nullopt, {}));
    EXPECT_FALSE(HTTPURLResponse::create(address, 1000, std::nullopt, {}));
    EXPECT_FALSE(HTTPURLResponse::create(address, -1, std::nullopt, {}));
    EXPECT_FALSE(HTTPURLResponse::create(address, 200, "SPDY/3", {}));
    EXPECT_FALSE(HTTPURLResponse::create(address, 200, std::nullopt, {{"", "v"}}));
    EXPECT_FALSE(HTTPURLResponse::create(address, 200, std::nullopt, {{"Bad Name", "v"}}));
    // A line break inside a value would start a further header line when written out, so the
    // response is refused.
    EXPECT_FALSE(HTTPURLResponse::create(address, 200, std::nullopt, {{"X-A", "v\r\nInjected: 1"}}));
}

TEST(HTTPURLResponse, readsNoLengthFromAnEncodedOrMalformedAnswer) {
    EXPECT_EQ(HTTPURLResponse::create(address, 200, std::nullopt, {})->expectedContentLength(), -1);
    // Content-Length counts the compressed bytes here, so it says nothing about the size after
    // decoding and is not reported.
    auto encoded =
        HTTPURLResponse::create(address, 200, std::nullopt, {{"Content-Length", "10"}, {"Content-Encoding", "gzip"}});
    EXPECT_EQ(encoded->expectedContentLength(), -1);
    // The whole value must be a number: "1x" gives -1 rather than 1.
    EXPECT_EQ(HTTPURLResponse::create(address, 200, std::nullopt, {{"Content-Length", "1x"}})->expectedContentLength(),
              -1);
}

TEST(URLResponse, aResponseOfAnotherProtocolIsNoHTTPResponse) {
    // Held by the base type so that the cast tests what the object really is; code that needs a
    // status code must expect null here.
    std::shared_ptr<URLResponse> response = URLResponse::create(address, "text/plain", 3);
    EXPECT_EQ(std::dynamic_pointer_cast<HTTPURLResponse>(response), nullptr);
    EXPECT_EQ(response->mimeType(), "text/plain");
    EXPECT_EQ(response->expectedContentLength(), 3);
}

}  // namespace
