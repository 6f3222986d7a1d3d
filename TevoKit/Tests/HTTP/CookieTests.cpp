/*
 * Checks how Set-Cookie values become cookies, first on Cookie::parse alone and then through
 * HTTPResponse::cookies(), with headers built by hand and headers received from a local test
 * server. The expected cookies are built with named() and compared whole, so an attribute that is
 * set by mistake fails a test just as a missing one does.
 */
#include "TevoKit/Sources/HTTP/Cookie.hpp"

#include <gtest/gtest.h>

#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "testing/HTTPTestServer.hpp"

namespace {

using TevoKit::Cookie;
using TevoKit::HTTPHeader;
using TevoKit::HTTPResponse;
using Cookies = std::vector<Cookie>;

// Leaves each attribute at its default, so a test sets just those its header should give.
Cookie named(std::string key, std::string value) {
    Cookie cookie;
    cookie.key = std::move(key);
    cookie.value = std::move(value);
    return cookie;
}

TEST(CookieTests, HeaderValuesGiveTheirCookiesAndAttributes) {
    auto ab = named("ab", "xyz");
    ab.path = "/";
    ab.secure = ab.httpOnly = true;
    auto a = named("a", "1");
    a.expires = "Wed, 21 Oct 2015 07:28:00 GMT";
    a.path = "/";
    auto b = named("b", "2");
    b.secure = true;
    auto flagged = named("a", "1");
    flagged.httpOnly = true;
    auto full = named("sid", "v");
    full.domain = "example.com";
    full.maxAge = "60";
    auto d = named("d", "4");
    d.secure = true;
    // A comma has two roles. In "a=1; Expires=Wed, 21 Oct 2015 07:28:00 GMT; Path=/, b=2; Secure"
    // the first belongs to the date, since no name and "=" follow it, and the second starts cookie
    // b. Attributes belong to the cookie before them, so Secure marks b and not a. Names come out
    // in lower case and without leading blanks, but a value keeps its blank: "a= 1" gives " 1". A
    // second "=" stays in the value of a lone cookie, yet "a=1, b=2=3" gives no cookies.
    struct Case {
        const char* header;
        Cookies cookies;
    } cases[] = {
        {"Ab=xyz; Path=/; Secure; HttpOnly", {ab}},
        {"a=1; Expires=Wed, 21 Oct 2015 07:28:00 GMT; Path=/, b=2; Secure", {a, b}},
        {"a=1; HttpOnly, b=2", {flagged, named("b", "2")}},
        {"a=1, b=2", {named("a", "1"), named("b", "2")}},
        {"a=1, b=2, c=3", {named("a", "1"), named("b", "2"), named("c", "3")}},
        {"a=1, b=2, c=3, d=4; Secure", {named("a", "1"), named("b", "2"), named("c", "3"), d}},
        {"a=1; Path=/; Expires=Wed, 21 Oct 2015 07:28:00 GMT, b=2, c=3", {a, named("b", "2"), named("c", "3")}},
        {"a= 1", {named("a", " 1")}},
        {" A=1", {named("a", "1")}},
        {"sid=v; Domain=example.com; Max-Age=60; SameSite=Lax", {full}},
        {"x=abc=def", {named("x", "abc=def")}},
        {"k=", {named("k", "")}},
        {"Path=/; Secure", {}},
        {"", {}},
        {";;=;", {}},
        {"a=1, b=2=3", {}},
    };
    for (const auto& [header, cookies] : cases) {
        EXPECT_EQ(Cookie::parse({header}), cookies) << header;
    }
}

// Read in linear time (bench/HTTPParsing.cpp); here what such a value gives.
TEST(CookieTests, AValueOfManyPartsGivesItsCookieWithTheLastValueOfEachName) {
    std::string header = "sid=v";
    // Each flag name comes three times and each path once, so the last round, i = 14999, decides
    // the path. The flags are no known attributes and leave no trace in the cookie.
    for (int i = 0; i < 15'000; ++i) header += "; Flag" + std::to_string(i % 5'000) + "; Path=/p" + std::to_string(i);
    // Placed at the very end to show that the parts are read to the last one.
    header += "; Secure; Max-Age=5";
    auto sid = named("sid", "v");
    sid.path = "/p14999";
    sid.maxAge = "5";
    sid.secure = true;
    EXPECT_EQ(Cookie::parse({header}), Cookies{sid});
}

TEST(CookieTests, MalformedPartsAreSkippedAndTheRestKept) {
    // A part without a name is dropped alone, as in "=; a=1". When nothing follows the comma it is
    // no separator, so "a=1, " keeps "1, " as its value.
    struct Case {
        const char* header;
        Cookies cookies;
    } cases[] = {
        {"=; a=1", {named("a", "1")}},
        {" ; ;a=1;", {named("a", "1")}},
        {"a=1; ,b=2", {named("a", "1"), named("b", "2")}},
        {"a=1, ", {named("a", "1, ")}},
        {"a=1=2, b=3=4", {}},
        {"a=x=1, b", {}},
        {"a=1, =2", {named("a", "1")}},
    };
    for (const auto& [header, cookies] : cases) {
        EXPECT_EQ(Cookie::parse({header}), cookies) << header;
    }
}

TEST(CookieTests, CookiesComeFromTheSetCookieHeadersOnTheWire) {
    Testing::HTTPTestServer server;
    // The answer mixes the header's case, puts two cookies into one value and adds a Cookie
    // header, which must not count.
    server.answer("GET", "/cookies",
                  Testing::HTTPTestAnswer{
                      200, {{"set-cookie", "first=1"}, {"Cookie", "ignored=1"}, {"Set-Cookie", "second=2, third=3"}}});
    auto http = TevoKit::URLSessionHTTP::create(Foundation::URLSession::create());
    auto received = http->performSynchronously(
        TevoKit::HTTPRequest(TevoKit::HTTPMethod::get(), server.url("/cookies"), {}, {}, TevoKit::HTTPBody::none()));

    EXPECT_EQ(received.get().cookies(), (Cookies{named("first", "1"), named("second", "2"), named("third", "3")}));
}

TEST(CookieTests, AResponseGivesTheCookiesOfItsSetCookieHeadersInOrder) {
    // A Set-Cookie header without a value gives no cookie and does not stop the ones after it.
    HTTPResponse response(200,
                          {HTTPHeader("Set-Cookie", std::string("first=1")), HTTPHeader("Cookie", std::string("c=3")),
                           HTTPHeader("set-cookie", std::nullopt), HTTPHeader("SET-COOKIE", std::string("SECOND=2"))});

    EXPECT_EQ(response.cookies(), (Cookies{named("first", "1"), named("second", "2")}));
    EXPECT_TRUE(HTTPResponse(200, {}).cookies().empty());
}

}  // namespace
