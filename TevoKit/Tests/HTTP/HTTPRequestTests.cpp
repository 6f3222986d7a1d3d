/*
 * Checks HTTPRequest and its conversions: to a URL, to a platform request and back, and to a curl
 * command. The helpers below build requests whose bodies succeed or throw when they are made,
 * which shows at what point a body is needed. Stored headers and the length computed from the body
 * are kept apart and meet in headers().
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Core/Sources/Core/Extensions/Foundation/StreamError.hpp"
#include "Core/Sources/Core/Extensions/Foundation/StreamExtensions.hpp"
#include "TevoKit/Sources/HTTP/HTTPError.hpp"
#include "TevoKit/Sources/HTTP/HTTPRequest.hpp"

namespace {

using Foundation::Data;
using Foundation::URL;
using Foundation::URLRequest;
using TevoKit::HTTPBody;
using TevoKit::HTTPHeader;
using TevoKit::HTTPHeaderKey;
using TevoKit::HTTPInputStream;
using TevoKit::HTTPMethod;
using TevoKit::HTTPParameter;
using TevoKit::HTTPRequest;

// The text must parse, as the result is dereferenced without a check.
URL url(std::string_view text) {
    return *URL::create(text);
}

// The stream is made when the body is first encoded, not here.
HTTPBody dataBody(std::string_view text) {
    return HTTPBody([data = Data::fromString(text)] { return HTTPInputStream::create(data); });
}

// Creating this body succeeds; the exception comes when it is encoded.
HTTPBody throwingBody() {
    return HTTPBody([]() -> std::shared_ptr<HTTPInputStream> { throw std::runtime_error("cannot encode"); });
}

HTTPRequest request(std::vector<HTTPHeader> headers = {}, HTTPBody body = HTTPBody::none()) {
    return HTTPRequest(HTTPMethod::post(), url("/v1/api/token"), headers, {}, std::move(body));
}

// Plain pairs compare the key's text exactly, whereas comparing HTTPHeader values would ignore its
// case and hide a changed spelling.
std::vector<std::pair<std::string, std::optional<std::string>>> texts(const std::vector<HTTPHeader>& headers) {
    std::vector<std::pair<std::string, std::optional<std::string>>> list;
    for (const auto& header : headers) list.emplace_back(header.key.rawValue, header.value);
    return list;
}

// A platform body stream whose first read fails.
class FailingInputStream final : public Foundation::InputStream {
public:
    static std::shared_ptr<FailingInputStream> create() {
        // The constructor is private, which std::make_shared could not reach.
        return std::shared_ptr<FailingInputStream>(new FailingInputStream());
    }
    std::ptrdiff_t read(std::uint8_t*, std::size_t) override {
        ++reads;
        // A negative count reports a failed read; 0 would mean the end of the stream.
        return -1;
    }
    bool hasBytesAvailable() const override { return true; }
    int reads = 0;

private:
    FailingInputStream() = default;
};

TEST(HTTPRequestTest, keepsOneHeaderPerKeyWithoutRegardToCaseInTheCaseGiven) {
    // The later header replaces the earlier one along with its spelling. The type in the next line
    // is taken from texts() by decltype, which does not run the call.
    auto made = request({{"Accept", "a"}, {"accept", "b"}});
    EXPECT_EQ(texts(made.headers()), (decltype(texts({})){{"accept", "b"}}));

    auto changed = request({{"Content-Type", "text/plain"}});
    changed.addHeader({"content-type", "application/json"});
    EXPECT_EQ(texts(changed.headers()), (decltype(texts({})){{"content-type", "application/json"}}));

    // Parameters follow the same rule, both in the constructor and in addParameter: of "Page",
    // "page" and "PAGE" the last one stays.
    HTTPRequest withParameters(HTTPMethod::get(), url("/p"), {}, {{"Page", "1"}, {"page", "2"}}, HTTPBody::none());
    withParameters.addParameter({"PAGE", "3"});
    ASSERT_EQ(withParameters.parameters().size(), 1u);
    EXPECT_EQ(withParameters.parameters()[0].key.rawValue, "PAGE");
    EXPECT_EQ(withParameters.parameters()[0].value, "3");
}

TEST(HTTPRequestTest, settingTheBodyDropsAStoredLengthButNotOneAddedAfter) {
    auto made = request({{"CONTENT-LENGTH", "99"}, {"X-A", "1"}});
    // The stored 99 would be wrong for the new body, so it goes, and the length 10 computed from
    // the body is listed instead.
    made.setBody(dataBody("0123456789"));
    EXPECT_EQ(texts(made.headers()), (decltype(texts({})){{"X-A", "1"}, {"Content-Length", "10"}}));

    // A length added after the body is kept beside the computed one, so headers() lists both, the
    // computed one last.
    made.addHeader({"content-length", "3"});
    EXPECT_EQ(texts(made.headers()),
              (decltype(texts({})){{"content-length", "3"}, {"X-A", "1"}, {"Content-Length", "10"}}));
}

// hasHeader answers as a look through headers() would.
TEST(HTTPRequestTest, holdsAHeaderWhenOneIsStoredUnderTheKeyOrTheBodyGivesItsLength) {
    auto made = request({{"X-A", "1"}, {"X-Empty", std::nullopt}}, dataBody("abc"));
    // A header without a value counts as present, and the length counts through the body alone, as
    // none is stored.
    for (const char* key : {"x-a", "X-EMPTY", "content-length"}) EXPECT_TRUE(made.hasHeader(HTTPHeaderKey(key))) << key;
    EXPECT_FALSE(made.hasHeader(HTTPHeaderKey("X-B")));
    EXPECT_FALSE(request({{"X-A", "1"}}).hasHeader(HTTPHeaderKey::contentLength()));
    // A body that fails to be made gives no length, and asking does not throw.
    EXPECT_FALSE(request({}, throwingBody()).hasHeader(HTTPHeaderKey::contentLength()));
}

TEST(HTTPRequestTest, copiesShareTheirBody) {
    auto original = request({}, dataBody("abc"));
    auto copy = original;
    // Compares pointers: both copies give the same stream, so the body is made once for both.
    EXPECT_EQ(copy.body().encode(), original.body().encode());
}

TEST(HTTPRequestTest, theURLCarriesTheValuedParametersSortedAndEncodedAfterTheQuery) {
    struct Case {
        std::string url;
        std::vector<HTTPParameter> parameters;
        std::string expected;
    };
    // In the first row the parameters are sorted by key, so A comes before b, and c is left out
    // because it has no value. An empty value does count and gives "k=". The URL's own query comes
    // first and is not sorted.
    const Case cases[] = {
        {"https://h.example:8443/p?x=1",
         {{"b", "2"}, {"A", "1"}, {"c", std::nullopt}},
         "https://h.example:8443/p?x=1&A=1&b=2"},
        {"/v1/api/token", {}, "/v1/api/token"},
        {"/v1/api/token", {{"k", "v w"}}, "/v1/api/token?k=v%20w"},
        {"/p", {{"k", ""}}, "/p?k="},
        {"/p", {{"k", "-._~!$'()*,;:@/?"}}, "/p?k=-._~!$'()*,;:@/?"},
        // Nothing in a key or value can add a parameter, turn into a blank or end the query.
        {"/p", {{"k", "1&admin=true"}}, "/p?k=1%26admin%3Dtrue"},
        {"/p", {{"a=b&c", "x+y#z"}}, "/p?a%3Db%26c=x%2By%23z"},
        {"/p", {{"name", "J\xC3\xBCrgen"}}, "/p?name=J%C3%BCrgen"},
        // The query as written stays first, empty pieces included.
        {"https://h/p?a=1&&b", {{"c", "3"}}, "https://h/p?a=1&&b&c=3"},
        {"https://h/p?", {}, "https://h/p"},
        // The path goes as written: its escapes and its trailing slash stay.
        {"https://h/a%2Fb%3Fc%23d/", {}, "https://h/a%2Fb%3Fc%23d/"},
        {"https://h/a%20b", {{"q", "1"}}, "https://h/a%20b?q=1"},
        // User, password and fragment are dropped.
        {"https://user:secret@h/p#part", {}, "https://h/p"},
        {"http://[::1]:8080/p", {}, "http://[::1]:8080/p"},
    };
    for (const auto& c : cases) {
        HTTPRequest made(HTTPMethod::get(), url(c.url), {}, c.parameters, HTTPBody::none());
        EXPECT_EQ(TevoKit::makeURL(made).absoluteString(), c.expected) << c.url;
    }
}

TEST(HTTPRequestTest, aRelativeURLIsResolvedAgainstItsBase) {
    // The base ends in a slash, so "token" is added below /v1/api/ instead of replacing "api". The
    // query of the relative part is kept and y follows it.
    auto relative = *URL::create("token?x=1", url("https://h.example/v1/api/"));
    HTTPRequest made(HTTPMethod::get(), relative, {}, {{"y", "2"}}, HTTPBody::none());
    EXPECT_EQ(TevoKit::makeURL(made).absoluteString(), "https://h.example/v1/api/token?x=1&y=2");
}

TEST(HTTPRequestTest, thePlatformRequestHasTheValuedHeadersInKeyOrderAndTheBodyStream) {
    auto made = request({{"b-Header", "2"}, {"A-Header", "1"}, {"Empty", std::nullopt}}, dataBody("0123456789"));
    auto platform = TevoKit::makeURLRequest(made);

    // The address has no scheme or host and is passed on as it is.
    EXPECT_EQ(platform.url(), url("/v1/api/token"));
    EXPECT_EQ(platform.httpMethod(), "POST");
    // The request sets neither a timeout nor a cache policy, so these are the values the
    // conversion leaves in place.
    EXPECT_EQ(platform.timeoutInterval(), 60);
    EXPECT_EQ(platform.cachePolicy(), URLRequest::CachePolicy::useProtocolCachePolicy);
    // The header without a value is missing here, and the length computed from the body is
    // included.
    EXPECT_EQ(platform.allHTTPHeaderFields(),
              (Foundation::HTTPHeaderFields{{"A-Header", "1"}, {"Content-Length", "10"}, {"b-Header", "2"}}));
    // The body is remembered, so encode() gives the stream that the conversion already used, and
    // the pointers are equal.
    EXPECT_EQ(platform.httpBodyStream(), made.body().encode()->stream());
}

TEST(HTTPRequestTest, ofTwoLengthsThePlatformRequestKeepsTheLaterInKeyOrder) {
    auto made = request({}, dataBody("0123456789"));
    // Both lengths are 10, so just the spelling of the key tells which was kept. "Content-Length"
    // sorts before "content-length" because "C" precedes "c"; the second is set later and replaces
    // the first, as platform names ignore case.
    made.addHeader({"content-length", "10"});
    EXPECT_EQ(TevoKit::makeURLRequest(made).allHTTPHeaderFields(),
              (Foundation::HTTPHeaderFields{{"content-length", "10"}}));
}

TEST(HTTPRequestTest, aBodyThatCannotBeMadeFailsOnlyThePlatformConversion) {
    auto made = request({{"Content-Type", "application/json"}}, throwingBody());
    // The conversion needs the stream and so passes the exception on. headers() and cURL() carry
    // on instead, without a length and without a "-d" argument.
    EXPECT_THROW(TevoKit::makeURLRequest(made), std::runtime_error);
    EXPECT_EQ(texts(made.headers()), (decltype(texts({})){{"Content-Type", "application/json"}}));
    EXPECT_EQ(made.cURL(), "curl -v -X 'POST' \\\n'/v1/api/token' \\\n-H 'Content-Type: application/json'");
}

TEST(HTTPRequestTest, aPlatformRequestWithoutMethodOrURLMakesNoRequest) {
    // Each of the two requests lacks something: this one has a URL but no method, and the default
    // one below has no URL.
    URLRequest noMethod(url("https://h/p"));
    noMethod.setHTTPMethod(std::nullopt);
    EXPECT_FALSE(HTTPRequest::create(noMethod));
    EXPECT_FALSE(HTTPRequest::create(URLRequest()));
}

TEST(HTTPRequestTest, aPlatformRequestConvertsBackWithItsURLWholeAndItsQueryOnce) {
    URLRequest platform(url("https://h/p?q=1&r"));
    platform.setHTTPMethod("PATCH");
    platform.setValue("1", "X-A");
    platform.setHTTPBody(Data::fromString("body"));

    auto made = HTTPRequest::create(platform);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->method.rawValue, "PATCH");
    EXPECT_EQ(made->url, url("https://h/p?q=1&r"));
    EXPECT_EQ(texts(made->headers()), (decltype(texts({})){{"X-A", "1"}, {"Content-Length", "4"}}));
    // The query stays in the URL and is not also split into parameters; otherwise makeURL would
    // append it a second time.
    EXPECT_TRUE(made->parameters().empty());
    EXPECT_EQ(TevoKit::makeURL(*made).absoluteString(), "https://h/p?q=1&r");
    EXPECT_EQ(made->body().encode()->data()->toString(), "body");
}

TEST(HTTPRequestTest, aPlatformBodyStreamIsReadWhenTheBodyIsFirstMade) {
    URLRequest platform(url("https://h/p"));
    auto stream = Foundation::InputStream::withData(Data(std::vector<std::uint8_t>(3000, 'x')));
    platform.setHTTPBodyStream(stream);

    auto made = HTTPRequest::create(platform);
    ASSERT_TRUE(made);
    // Still unopened, so create() has not touched the stream; the first encode() reads it into
    // data, which is how the length becomes known.
    EXPECT_EQ(stream->streamStatus(), Foundation::StreamStatus::notOpen);
    auto body = made->body().encode();
    EXPECT_EQ(body->contentLength(), 3000u);
    EXPECT_EQ(*body->data(), Data(std::vector<std::uint8_t>(3000, 'x')));
}

TEST(HTTPRequestTest, aPlatformBodyStreamThatFailsToReadFailsTheMaking) {
    URLRequest platform(url("https://h/p"));
    auto stream = FailingInputStream::create();
    platform.setHTTPBodyStream(stream);
    auto made = HTTPRequest::create(platform);
    // The failure belongs to making the body, so the request itself is created.
    ASSERT_TRUE(made);
    EXPECT_THROW(made->body().encode(), Core::StreamError);
    // The same failure gives no length here instead of an exception.
    EXPECT_EQ(made->body().contentLength(), std::nullopt);
    // With neither data nor a stream on the platform request, the body is absent, which is a null
    // stream and not an error.
    EXPECT_EQ(HTTPRequest::create(URLRequest(url("https://h/p")))->body().encode(), nullptr);
}

TEST(HTTPRequestTest, theCurlTextShowsTheRequestLineByLine) {
    auto body = R"({"username":"ann","password":"pw","x":true})";
    // The body has 43 characters, which gives the Content-Length line. The header without a value
    // is left out, and the rest are in key order.
    auto made = request({{"Content-Type", "application/json"}, {"Empty", std::nullopt}}, dataBody(body));
    EXPECT_EQ(made.cURL(), std::string("curl -v -X 'POST' \\\n"
                                       "'/v1/api/token' \\\n"
                                       "-H 'Content-Length: 43' \\\n"
                                       "-H 'Content-Type: application/json' \\\n"
                                       "-d '") +
                               body + "'");
}

TEST(HTTPRequestTest, theCurlTextQuotesEveryArgumentForTheShell) {
    // A single quote cannot be escaped inside single quotes, so each one becomes '\'': close the
    // quotes, add an escaped quote, open them again. Thus "it's" is written as 'it'\''s', and the
    // body stays one argument instead of ending early and running rm. The length 14 counts the
    // body before quoting.
    HTTPRequest made(HTTPMethod("GET"), url("https://h/p?a=1&b=2"), {{"X-Note", "it's"}}, {{"c", "3"}},
                     dataBody("'; rm -rf ~; '"));
    EXPECT_EQ(made.cURL(),
              "curl -v -X 'GET' \\\n"
              "'https://h/p?a=1&b=2&c=3' \\\n"
              "-H 'Content-Length: 14' \\\n"
              "-H 'X-Note: it'\\''s' \\\n"
              "-d ''\\''; rm -rf ~; '\\'''");
}

TEST(HTTPRequestTest, theCurlTextLeavesOutBodiesThatAreNotText) {
    // The bytes FF and FE do not occur in valid UTF-8, so "-d" is left out, yet the length of 2 is
    // still shown.
    auto made = request({}, dataBody("\xFF\xFE"));
    EXPECT_EQ(made.cURL(), "curl -v -X 'POST' \\\n'/v1/api/token' \\\n-H 'Content-Length: 2'");
}

}  // namespace
