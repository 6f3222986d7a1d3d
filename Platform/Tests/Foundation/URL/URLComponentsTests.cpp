#include <gtest/gtest.h>

#include "Platform/Foundation/URL/URLComponents.hpp"

namespace {

using Foundation::URL;
using Foundation::URLComponents;
using Foundation::URLQueryItem;

URLComponents components(std::string_view text) {
    auto made = URLComponents::create(text);
    if (!made) throw std::invalid_argument(std::string(text));
    return *made;
}

TEST(URLComponents, splitsQueryItemsAtAmpersandsAndTheFirstEquals) {
    using Items = std::vector<URLQueryItem>;
    struct Case {
        const char* query;
        Items items;
    };
    const Case cases[] = {
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"a", {{"a", std::nullopt}}},
        {"a=", {{"a", ""}}},
        {"=1", {{"", "1"}}},
        {"a=1=2", {{"a", "1=2"}}},
        {"a+b=c+d", {{"a+b", "c+d"}}},
        {"a%20b=c%26d%3D", {{"a b", "c&d="}}},
        {"a&&b", {{"a", std::nullopt}, {"", std::nullopt}, {"b", std::nullopt}}},
        {"k=%FF", {{"k", "%FF"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto items = components(std::string("http://h/p?") + c.query).queryItems();
        ASSERT_TRUE(items) << c.query;
        EXPECT_EQ(*items, c.items) << c.query;
    }
    EXPECT_FALSE(components("http://h/p").queryItems());
    EXPECT_EQ(components("http://h/?a%20b=c%26d").percentEncodedQueryItems(), (Items{{"a%20b", "c%26d"}}));
}

TEST(URLComponents, encodesQueryItemsSoThatTheyCannotAddItems) {
    URLComponents built = components("https://h/search");
    built.setQueryItems(std::vector<URLQueryItem>{{"q", "a&b=c+d e/?"}, {"flag", std::nullopt}, {"x y", ""}});
    EXPECT_EQ(built.percentEncodedQuery(), "q=a%26b%3Dc%2Bd%20e/?&flag&x%20y=");
    EXPECT_EQ(built.queryItems()->front().value, "a&b=c+d e/?");
    EXPECT_EQ(built.url()->absoluteString(), "https://h/search?q=a%26b%3Dc%2Bd%20e/?&flag&x%20y=");
    built.setQueryItems(std::nullopt);
    EXPECT_EQ(built.string(), "https://h/search");
}

TEST(URLComponents, readsAURLWithOrWithoutItsBase) {
    URL reference = *URL::create("../x?y=1", URL::create("https://h:8443/a/b/c"));
    auto resolved = URLComponents::create(reference, true);
    EXPECT_EQ(resolved->scheme(), "https");
    EXPECT_EQ(resolved->host(), "h");
    EXPECT_EQ(resolved->port(), 8443);
    EXPECT_EQ(resolved->path(), "/a/x");
    EXPECT_EQ(resolved->query(), "y=1");
    auto relative = URLComponents::create(reference, false);
    EXPECT_FALSE(relative->host());
    EXPECT_EQ(relative->percentEncodedPath(), "../x");
}

TEST(URLComponents, formsURLsRelativeToABase) {
    URLComponents reference = components("/v1/api/token?x=1");
    URL base = *URL::create("https://sso.example:8443/ignored/path");
    EXPECT_EQ(reference.url(base)->absoluteString(), "https://sso.example:8443/v1/api/token?x=1");
    EXPECT_EQ(components("token").url(*URL::create("https://h/v1/"))->absoluteString(), "https://h/v1/token");
    EXPECT_EQ(reference.url()->absoluteString(), "/v1/api/token?x=1");
}

TEST(URLComponents, encodesWhatIsSetAndRefusesComponentsThatFormNoURL) {
    URLComponents built;
    built.setScheme("http");
    built.setHost("::1");
    built.setPort(8080);
    built.setPath("/a b;c");
    built.setFragment("top #1");
    EXPECT_EQ(built.string(), "http://[::1]:8080/a%20b%3Bc#top%20%231");
    EXPECT_EQ(built.host(), "::1");
    EXPECT_EQ(built.path(), "/a b;c");
    EXPECT_EQ(built.url()->host(), "::1");

    built.setPercentEncodedPath("relative");
    EXPECT_FALSE(built.url());  // a host needs an absolute path
    URLComponents noHost;
    noHost.setPercentEncodedPath("//p");
    EXPECT_FALSE(noHost.url());
    noHost.setPercentEncodedPath("a:b");
    EXPECT_FALSE(noHost.url());  // would read as a scheme
    noHost.setPercentEncodedPath("/a b");
    EXPECT_FALSE(noHost.url());  // not encoded
}

TEST(URLComponents, keepsATrailingSlashInItsPath) {
    URLComponents c = components("http://u:p@h/a%2Fb/");
    EXPECT_EQ(c.path(), "/a/b/");
    EXPECT_EQ(c.user(), "u");
    EXPECT_EQ(c.password(), "p");
    EXPECT_EQ(c.url()->absoluteString(), "http://u:p@h/a%2Fb/");
}

}  // namespace
