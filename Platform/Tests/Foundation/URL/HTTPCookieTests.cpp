/*
 * Tests making cookies from properties, turning a list of cookies into a request header, and a
 * storage that picks the cookies for a URL. Creation validates and normalises the properties,
 * giving null when they make no cookie. The storage then selects by host, path and scheme, and
 * replaces or deletes by domain, path and name. Tests use storages of their own, so the shared one
 * stays unchanged.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/URL/HTTPCookieStorage.hpp"

namespace {

using Foundation::Date;
using Foundation::HTTPCookie;
using Foundation::HTTPCookieProperties;
using Foundation::HTTPCookieStorage;
using Foundation::URL;

std::shared_ptr<HTTPCookie> cookie(std::string name, std::string domain, std::string path = "/", bool secure = false,
                                   std::string value = "v") {
    return HTTPCookie::create({.name = std::move(name),
                               .value = std::move(value),
                               .domain = std::move(domain),
                               .path = std::move(path),
                               .secure = secure});
}

// Keeps the order of the list, so comparisons against it check the order of the cookies as well as
// the selection.
std::vector<std::string> names(const std::vector<std::shared_ptr<HTTPCookie>>& cookies) {
    std::vector<std::string> out;
    for (const auto& c : cookies) out.push_back(c->name());
    return out;
}

TEST(HTTPCookie, refusesPropertiesThatMakeNoCookie) {
    // An equals sign is fine in a value, because only the first one separates name from value, and
    // an empty value is allowed too.
    EXPECT_TRUE(HTTPCookie::create({.name = "x", .value = "abc=def", .domain = "h"}));
    EXPECT_TRUE(HTTPCookie::create({.name = "x", .value = "", .domain = "h"}));
    // An equals sign in the name would move the split between name and value, a semicolon would
    // end the value early, and a line break would end the header line.
    for (HTTPCookieProperties properties : {HTTPCookieProperties{.name = "", .value = "v", .domain = "h"},
                                            HTTPCookieProperties{.name = "x", .value = "v", .domain = ""},
                                            HTTPCookieProperties{.name = "a=b", .value = "v", .domain = "h"},
                                            HTTPCookieProperties{.name = "x", .value = "v; admin=1", .domain = "h"},
                                            HTTPCookieProperties{.name = "x", .value = "v\r\n", .domain = "h"}}) {
        EXPECT_FALSE(HTTPCookie::create(properties)) << properties.name << "=" << properties.value;
    }
    // The domain is lowercased and an empty path becomes "/". With no expiry date given, the
    // cookie lasts for the session only.
    auto made =
        HTTPCookie::create({.name = "Token", .value = "T", .domain = "Sso.Example", .path = "", .httpOnly = true});
    EXPECT_EQ(made->domain(), "sso.example");
    EXPECT_EQ(made->path(), "/");
    EXPECT_TRUE(made->isHTTPOnly());
    EXPECT_TRUE(made->isSessionOnly());
}

TEST(HTTPCookie, formsOneCookieHeaderForAList) {
    EXPECT_TRUE(HTTPCookie::requestHeaderFields({}).empty());
    auto fields =
        HTTPCookie::requestHeaderFields({cookie("n1", "h", "/", false, "v1"), cookie("n2", "h", "/", false, "v2")});
    // One Cookie field carries the whole list, its pairs joined by "; " in the order given.
    EXPECT_EQ(fields, (std::map<std::string, std::string>{{"Cookie", "n1=v1; n2=v2"}}));
}

TEST(HTTPCookieStorage, givesAURLTheCookiesABrowserWouldSend) {
    auto storage = HTTPCookieStorage::create();
    // A leading dot makes a cookie valid for the domain and its subdomains; without it the host
    // must match exactly.
    for (const auto& c : {cookie("hostOnly", "sso.example"), cookie("domainWide", ".example"),
                          cookie("otherHost", "other.example"), cookie("api", "sso.example", "/api"),
                          cookie("apiSlash", "sso.example", "/api/"), cookie("secure", "sso.example", "/", true)}) {
        storage->setCookie(c);
    }
    struct Case {
        const char* url;
        std::vector<std::string> names;
    };
    // Longer paths come first and equal ones keep the order in which they were stored. The path
    // "/api" covers "/api" and "/api/v1" but not "/apiary", because a match must end at a slash
    // boundary, while "/api/" does not cover "/api". The domain ".example" matches "example"
    // itself but not "notexample". A relative URL has no host and gets an empty list.
    const Case cases[] = {
        {"http://sso.example/", {"hostOnly", "domainWide"}},
        {"https://SSO.example/", {"hostOnly", "domainWide", "secure"}},
        {"https://sso.example/api", {"api", "hostOnly", "domainWide", "secure"}},
        {"http://sso.example/api/v1", {"apiSlash", "api", "hostOnly", "domainWide"}},
        {"http://sso.example/apiary", {"hostOnly", "domainWide"}},
        {"http://deep.sso.example/", {"domainWide"}},
        {"http://example/", {"domainWide"}},
        {"http://notexample/", {}},
        {"/relative/reference", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(names(*storage->cookies(*URL::create(c.url))), c.names) << c.url;
}

TEST(HTTPCookieStorage, keepsOneCookiePerDomainPathAndName) {
    auto storage = HTTPCookieStorage::create();
    storage->setCookie(cookie("x", "h", "/", false, "old"));
    storage->setCookie(cookie("x", "h", "/p", false, "other path"));
    // Same domain, path and name as the first cookie, so it replaces that one; the cookie under
    // "/p" stays, leaving two.
    storage->setCookie(cookie("x", "h", "/", false, "new"));
    auto stored = *storage->cookies();
    ASSERT_EQ(names(stored), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(stored[1]->value(), "new");

    // The cookie passed in is a new object with a different value, so deletion goes by domain,
    // path and name alone.
    storage->deleteCookie(*cookie("x", "h", "/p"));
    EXPECT_EQ(storage->cookies()->size(), 1u);
    // Storing a cookie that expired a second ago removes the stored one with the same key. The
    // path is left out and still matches the cookie stored under "/".
    storage->setCookie(HTTPCookie::create(
        {.name = "x", .value = "gone", .domain = "h", .expires = Date::now().addingTimeInterval(-1)}));
    EXPECT_TRUE(storage->cookies()->empty());
    EXPECT_NE(HTTPCookieStorage::shared(), storage);
    EXPECT_EQ(HTTPCookieStorage::shared(), HTTPCookieStorage::shared());
}

}  // namespace
