/*
 * Pins down how Set-Cookie header values turn into cookie values. Two tables send single header
 * strings through a helper that wraps them in a response, then compare the complete list of
 * cookies, so an extra cookie fails as surely as a missing one. The last test takes its headers
 * from a real server answer to check which headers are read and in what order.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/URLSession.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "TevoKit/Sources/Networking/Behaviours/Cookie.hpp"
#include "testing/HTTPTestServer.hpp"

namespace {

using TevoKit::Cookie;
using TevoKit::HTTPHeader;
using TevoKit::HTTPResponse;

std::vector<Cookie> parsed(std::vector<HTTPHeader> headers) {
    const HTTPResponse response(200, std::move(headers), Foundation::Data());
    return TevoKit::cookies(response);
}

std::vector<Cookie> parsed(const std::string& setCookie) {
    return parsed({HTTPHeader("Set-Cookie", setCookie)});
}

// Expects no attributes. The arguments after the value are, in order, expiry, domain, path,
// max-age, secure and HTTP-only, as the cases below show.
Cookie named(std::string key, std::string value) {
    return Cookie(std::move(key), std::move(value), std::nullopt, std::nullopt, std::nullopt, std::nullopt, false,
                  false);
}

TEST(CookieTests, ReadsOneOrSeveralCookiesFromAHeaderValue) {
    const std::string date = "Wed, 21 Oct 2015 07:28:00 GMT";
    struct Case {
        std::string header;
        std::vector<Cookie> cookies;
    };
    // A comma separates cookies only where a new name and "=" follow, so the one in "Wed, 21 Oct"
    // stays inside the date while ", b=2" starts a second cookie. Names are lowercased and lose
    // leading blanks, but a blank after "=" belongs to the value. Attributes with no cookie before
    // them give nothing.
    const Case cases[] = {
        {"Ab=xyz; Path=/; Secure; HttpOnly",
         {Cookie("ab", "xyz", std::nullopt, std::nullopt, "/", std::nullopt, true, true)}},
        {"a=1; Expires=" + date + "; Path=/, b=2; Secure",
         {Cookie("a", "1", date, std::nullopt, "/", std::nullopt, false, false),
          Cookie("b", "2", std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, false)}},
        {"a=1; HttpOnly, b=2",
         {Cookie("a", "1", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false, true), named("b", "2")}},
        {"a=1, b=2", {named("a", "1"), named("b", "2")}},
        {"a= 1", {named("a", " 1")}},
        {" A=1", {named("a", "1")}},
        {"a=1; Domain=sso.example; Max-Age=60",
         {Cookie("a", "1", std::nullopt, "sso.example", std::nullopt, "60", false, false)}},
        {"a=1; SameSite=Lax", {named("a", "1")}},
        {"k=", {named("k", "")}},
        {"k=; Path=/", {Cookie("k", "", std::nullopt, std::nullopt, "/", std::nullopt, false, false)}},
        {"Path=/; Secure", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.header), c.cookies) << c.header;
}

TEST(CookieTests, SkipsMalformedPartsAndKeepsTheRest) {
    struct Case {
        std::string header;
        std::vector<Cookie> cookies;
    };
    // Broken parts before or after a good cookie are dropped without losing it. In "a=1, " no name
    // follows the comma, so the comma and blank stay in the value. A second "=" or an empty name
    // after a comma, as in "a=1=2, b=3=4" or "a=1, =2", costs the whole header value.
    const Case cases[] = {
        {"=x; a=1", {named("a", "1")}},
        {"=; a=1", {named("a", "1")}},
        {" ; ;a=1;", {named("a", "1")}},
        {"a=1; HttpOnly,", {named("a", "1")}},
        {"a=1; ,b=2", {named("a", "1")}},
        {"a=1; x, y, b=2", {named("a", "1")}},
        {"a=1, ", {named("a", "1, ")}},
        {"a=1=2, b=3=4", {}},
        {"a=x=1, b", {}},
        {"a=1,, =2", {}},
        {"a=1, =2", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed(c.header), c.cookies) << c.header;
}

TEST(CookieTests, ReadsOnlySetCookieHeadersWithAValueInHeaderOrder) {
    Testing::HTTPTestServer server;
    // The lowercase header name counts too, and the two cookies of the second Set-Cookie header
    // follow the one from the first.
    server.answer("GET", "/cookies",
                  Testing::HTTPTestAnswer{
                      200, {{"set-cookie", "first=1"}, {"Cookie", "ignored=1"}, {"Set-Cookie", "second=2, third=3"}}});
    auto http = TevoKit::URLSessionHTTP::create(Foundation::URLSession::create());
    auto received = http->performSynchronously(
        TevoKit::HTTPRequest(TevoKit::HTTPMethod::get(), server.url("/cookies"), {}, {}, TevoKit::HTTPBody::none()));

    EXPECT_EQ(TevoKit::cookies(received.get()),
              (std::vector<Cookie>{named("first", "1"), named("second", "2"), named("third", "3")}));
    EXPECT_TRUE(
        parsed({HTTPHeader("Set-Cookie", std::nullopt), HTTPHeader("Content-Type", std::string("a=1"))}).empty());
    // The type is spelled out because bare braces could start either a string or a header list,
    // which would make the overloaded call ambiguous.
    EXPECT_TRUE(parsed(std::vector<HTTPHeader>{}).empty());
}

}  // namespace
