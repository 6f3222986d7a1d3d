#include <gtest/gtest.h>

#include <filesystem>
#include <unordered_set>

#include "Platform/Foundation/URL/URL.hpp"

namespace {

using Foundation::URL;

URL url(std::string_view text) {
    auto made = URL::create(text);
    if (!made) throw std::invalid_argument(std::string(text));
    return *made;
}

struct Resolution {
    const char* reference;
    const char* target;
};

// RFC 3986 section 5.4, against the base "http://a/b/c/d;p?q".
const Resolution rfcExamples[] = {
    // 5.4.1 normal examples
    {"g:h", "g:h"},
    {"g", "http://a/b/c/g"},
    {"./g", "http://a/b/c/g"},
    {"g/", "http://a/b/c/g/"},
    {"/g", "http://a/g"},
    {"//g", "http://g"},
    {"?y", "http://a/b/c/d;p?y"},
    {"g?y", "http://a/b/c/g?y"},
    {"#s", "http://a/b/c/d;p?q#s"},
    {"g#s", "http://a/b/c/g#s"},
    {"g?y#s", "http://a/b/c/g?y#s"},
    {";x", "http://a/b/c/;x"},
    {"g;x", "http://a/b/c/g;x"},
    {"g;x?y#s", "http://a/b/c/g;x?y#s"},
    {"", "http://a/b/c/d;p?q"},
    {".", "http://a/b/c/"},
    {"./", "http://a/b/c/"},
    {"..", "http://a/b/"},
    {"../", "http://a/b/"},
    {"../g", "http://a/b/g"},
    {"../..", "http://a/"},
    {"../../", "http://a/"},
    {"../../g", "http://a/g"},
    // 5.4.2 abnormal examples
    {"../../../g", "http://a/g"},
    {"../../../../g", "http://a/g"},
    {"/./g", "http://a/g"},
    {"/../g", "http://a/g"},
    {"g.", "http://a/b/c/g."},
    {".g", "http://a/b/c/.g"},
    {"g..", "http://a/b/c/g.."},
    {"..g", "http://a/b/c/..g"},
    {"./../g", "http://a/b/g"},
    {"./g/.", "http://a/b/c/g/"},
    {"g/./h", "http://a/b/c/g/h"},
    {"g/../h", "http://a/b/c/h"},
    {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
    {"g;x=1/../y", "http://a/b/c/y"},
    {"g?y/./x", "http://a/b/c/g?y/./x"},
    {"g?y/../x", "http://a/b/c/g?y/../x"},
    {"g#s/./x", "http://a/b/c/g#s/./x"},
    {"g#s/../x", "http://a/b/c/g#s/../x"},
    {"http:g", "http:g"},
};

TEST(URL, resolvesEveryReferenceOfTheRFCExamples) {
    const URL base = url("http://a/b/c/d;p?q");
    for (const auto& example : rfcExamples) {
        auto resolved = URL::create(example.reference, base);
        ASSERT_TRUE(resolved) << example.reference;
        EXPECT_EQ(resolved->absoluteString(), example.target) << example.reference;
        EXPECT_EQ(resolved->relativeString(), example.reference);
        EXPECT_EQ(resolved->baseURL(), base);
    }
}

// A base without an authority can resolve to a path starting "//", which would read back as an authority.
TEST(URL, aResolutionThatDoesNotReadBackAsItselfGivesNoURL) {
    struct Case {
        const char* base;
        const char* reference;
        std::optional<std::string> target;
    };
    const Case cases[] = {
        {"http:/a/b", "..//x:99999/p", std::nullopt},      {"http:/a/b", "..//evil.example/p", std::nullopt},
        {"http:/a/b", "./..//evil.example", std::nullopt}, {"http:/a/b", "../x/p", "http:/x/p"},
        {"http:/a/b", "//host/p", "http://host/p"},        {"http://a/b", "..//x/p", "http://a//x/p"},
    };
    for (const auto& c : cases) {
        auto resolved = URL::create(c.reference, url(c.base));
        EXPECT_EQ(resolved ? std::optional(resolved->absoluteString()) : std::nullopt, c.target)
            << c.base << " + " << c.reference;
        if (resolved) {
            EXPECT_EQ(URL::create(resolved->absoluteString()), resolved->absoluteURL());
        }
    }
}

TEST(URL, holdsARelativeReferenceWithoutABase) {
    URL reference = url("/v1/api/token");
    EXPECT_EQ(reference.absoluteString(), "/v1/api/token");
    EXPECT_EQ(reference.path(), "/v1/api/token");
    EXPECT_FALSE(reference.scheme());
    EXPECT_FALSE(reference.host());
    EXPECT_FALSE(reference.baseURL());
}

TEST(URL, splitsEveryComponent) {
    URL full = url("https://us%20er:p%40ss@Example.com:8443/a%20b/c/?x=1&y#frag");
    EXPECT_EQ(full.scheme(), "https");
    EXPECT_EQ(full.user(), "us er");
    EXPECT_EQ(full.password(), "p@ss");
    EXPECT_EQ(full.host(), "Example.com");
    EXPECT_EQ(full.port(), 8443);
    EXPECT_EQ(full.path(), "/a b/c");
    EXPECT_EQ(full.percentEncodedPath(), "/a%20b/c/");
    EXPECT_EQ(full.query(), "x=1&y");
    EXPECT_EQ(full.fragment(), "frag");
    EXPECT_EQ(full.absoluteString(), "https://us%20er:p%40ss@Example.com:8443/a%20b/c/?x=1&y#frag");

    URL literal = url("http://[::1]:8080/x");
    EXPECT_EQ(literal.host(), "::1");
    EXPECT_EQ(literal.port(), 8080);
    EXPECT_EQ(url("http://[v1.fe:x]/").host(), "v1.fe:x");
    EXPECT_EQ(url("http://h:/").port(), std::nullopt);
    EXPECT_EQ(url("http://h?").query(), "");
    EXPECT_EQ(url("http://h").query(), std::nullopt);
}

TEST(URL, refusesTextsOutsideTheGrammar) {
    for (const char* text :
         {"", "http://a b/", "http://h/a b", "http://h/%zz", "http://h/%2", "http://h:99999/", "http://h:12a/", "1a:b",
          "http://[::1/", "http://[::g]/", "http://h/#a#b", "http://h/a[b]", "http://h/\xC3\xA9", "http://u@v@h/"}) {
        EXPECT_FALSE(URL::create(text)) << text;
    }
}

TEST(URL, decodesThePathAndDropsATrailingSlash) {
    struct Case {
        const char* text;
        const char* path;
        const char* lastPathComponent;
        const char* pathExtension;
    };
    const Case cases[] = {
        {"http://h", "", "", ""},
        {"http://h/", "/", "/", ""},
        {"http://h/a/", "/a", "a", ""},
        {"http://h/a%2Fb", "/a/b", "b", ""},
        {"http://h/dir/archive.tar.gz?x=1", "/dir/archive.tar.gz", "archive.tar.gz", "gz"},
        {"http://h/.profile", "/.profile", ".profile", ""},
        {"http://h/name.", "/name.", "name.", ""},
        {"file:///tmp/a%20b.txt", "/tmp/a b.txt", "a b.txt", "txt"},
        {"http://h/%FF", "/%FF", "%FF", ""},  // no UTF-8: kept as written
    };
    for (const auto& c : cases) {
        URL u = url(c.text);
        EXPECT_EQ(u.path(), c.path) << c.text;
        EXPECT_EQ(u.lastPathComponent(), c.lastPathComponent) << c.text;
        EXPECT_EQ(u.pathExtension(), c.pathExtension) << c.text;
    }
}

TEST(URL, appendsPathComponentsAndExtensionsEncoded) {
    EXPECT_EQ(url("http://h").appendingPathComponent("a b").absoluteString(), "http://h/a%20b");
    EXPECT_EQ(url("http://h/x/?q=1#f").appendingPathComponent("y").absoluteString(), "http://h/x/y?q=1#f");
    EXPECT_EQ(url("http://h/x").appendingPathComponent("a?b#c%").absoluteString(), "http://h/x/a%3Fb%23c%25");
    EXPECT_EQ(url("/v1").appendingPathComponent("token").absoluteString(), "/v1/token");
    EXPECT_EQ(url("http://h/file").appendingPathExtension("json").absoluteString(), "http://h/file.json");
    EXPECT_EQ(url("http://h/dir/").appendingPathExtension("d").absoluteString(), "http://h/dir.d/");
    EXPECT_EQ(url("http://h/").appendingPathExtension("txt").absoluteString(), "http://h/");
}

TEST(URL, makesFileURLsFromPaths) {
    URL file = URL::fileURL("/tmp/a b/c#1.txt");
    EXPECT_EQ(file.absoluteString(), "file:///tmp/a%20b/c%231.txt");
    EXPECT_TRUE(file.isFileURL());
    EXPECT_EQ(file.filePath(), "/tmp/a b/c#1.txt");
    EXPECT_EQ(URL::fileURL("x.txt").filePath(), std::filesystem::current_path() / "x.txt");
    EXPECT_TRUE(url("FILE:///x").isFileURL());
    EXPECT_FALSE(url("http://h/x").isFileURL());
}

TEST(URL, comparesAndHashesByTheAddressedText) {
    URL resolved = *URL::create("c", url("http://h/a/b"));
    EXPECT_EQ(resolved, url("http://h/a/c"));
    EXPECT_NE(url("http://h/a"), url("http://h/a/"));
    std::unordered_set<URL> set{resolved, url("http://h/a/c"), url("http://h/other")};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
