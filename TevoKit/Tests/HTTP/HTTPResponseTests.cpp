#include <gtest/gtest.h>

#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"
#include "TevoKit/Sources/HTTP/HTTPError.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"

namespace {

using Foundation::Data;
using Foundation::HTTPURLResponse;
using Foundation::URL;
using TevoKit::HTTPError;
using TevoKit::HTTPHeader;
using TevoKit::HTTPResponse;

URL address() {
    return *URL::create("https://h.example/v1/api/token");
}

TEST(HTTPResponseTest, isMadeFromAnHTTPAnswerWithItsHeaderLinesInOrder) {
    auto platform = HTTPURLResponse::create(address(), 204, "HTTP/1.1",
                                            {{"Set-Cookie", "a=1"}, {"X-A", "x"}, {"set-cookie", "b=2"}});
    auto response = HTTPResponse::create(*platform, std::nullopt);
    EXPECT_EQ(response.code, 204);
    EXPECT_EQ(response.headers, (std::vector<HTTPHeader>{{"Set-Cookie", "a=1"}, {"X-A", "x"}, {"set-cookie", "b=2"}}));
    EXPECT_EQ(response.headers[2].key.rawValue, "set-cookie");
    EXPECT_EQ(response.data, std::nullopt);

    EXPECT_EQ(HTTPResponse::create(*platform, Data::fromString("x")).data, Data::fromString("x"));
}

TEST(HTTPResponseTest, anAnswerThatIsNotHTTPIsAnInvalidResponse) {
    auto platform = Foundation::URLResponse::create(address(), "text/plain", 4);
    try {
        HTTPResponse::create(*platform, Data::fromString("body"));
        FAIL() << "no error";
    } catch (const HTTPError& error) {
        EXPECT_EQ(error, HTTPError::invalidResponse());
    }
}

TEST(HTTPResponseTest, comparesHeadersInOrderAndKeysWithoutCase) {
    HTTPResponse response(200, {{"A", "1"}, {"B", "2"}}, Data::fromString("x"));
    EXPECT_EQ(response, HTTPResponse(200, {{"a", "1"}, {"b", "2"}}, Data::fromString("x")));
    EXPECT_NE(response, HTTPResponse(200, {{"B", "2"}, {"A", "1"}}, Data::fromString("x")));
    EXPECT_NE(response, HTTPResponse(200, {{"A", "1"}, {"B", "2"}}));
    EXPECT_NE(response, HTTPResponse(201, {{"A", "1"}, {"B", "2"}}, Data::fromString("x")));
}

TEST(HTTPResponseTest, readsTheJSONBodyOnceForAllCopiesWhileTheBodyStaysTheSame) {
    HTTPResponse response(200, {}, Data::fromString(R"({"a":[1,2]})"));
    auto copy = response;
    auto tree = copy.jsonBody();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(*tree, Foundation::Value(Foundation::Value::Object{{"a", Foundation::Value::Array{1, 2}}}));
    EXPECT_EQ(response.jsonBody(), tree);

    copy.data = Data::fromString(R"({"a":3})");
    EXPECT_EQ(*copy.jsonBody(), Foundation::Value(Foundation::Value::Object{{"a", 3}}));
    EXPECT_EQ(response.jsonBody(), tree);
    auto moved = std::move(copy);
    EXPECT_EQ(*moved.jsonBody(), Foundation::Value(Foundation::Value::Object{{"a", 3}}));

    EXPECT_EQ(*HTTPResponse(200, {}, Data::fromString("5")).jsonBody(), Foundation::Value(5));
    for (const auto& body : {std::optional<Data>(), std::optional(Data()), std::optional(Data::fromString("{x"))}) {
        EXPECT_EQ(HTTPResponse(200, {}, body).jsonBody(), nullptr);
    }
}

TEST(HTTPResponseTest, codesAsJSONAndBack) {
    Foundation::JSONEncoder encoder;
    Foundation::JSONDecoder decoder;
    HTTPResponse withoutBody(204, {{"X-A", "1"}, {"X-Empty", std::nullopt}});
    EXPECT_EQ(encoder.encode(withoutBody).toString(),
              R"({"code":204,"headers":[{"key":"X-A","value":"1"},{"key":"X-Empty"}]})");

    HTTPResponse withBody(200, {{"A", "1"}, {"A", "2"}}, Data::fromString("hello"));
    auto json = encoder.encode(withBody);
    EXPECT_EQ(json.toString(),
              R"({"code":200,"headers":[{"key":"A","value":"1"},{"key":"A","value":"2"}],"data":"aGVsbG8="})");
    EXPECT_EQ(decoder.decode<HTTPResponse>(json), withBody);
    EXPECT_EQ(decoder.decode<HTTPResponse>(encoder.encode(withoutBody)), withoutBody);
    EXPECT_EQ(decoder.decode<HTTPResponse>(Data::fromString(R"({"code":200,"headers":[],"data":null})")),
              HTTPResponse(200, {}));

    for (auto broken : {R"({"headers":[]})", R"({"code":200})", R"({"code":"200","headers":[]})"}) {
        EXPECT_THROW(decoder.decode<HTTPResponse>(Data::fromString(broken)), Foundation::DecodingError) << broken;
    }
}

TEST(HTTPResponseTest, thePlatformAnswerHasTheValuedHeadersAndNoBody) {
    HTTPResponse response(201, {{"X-A", "1"}, {"X-Empty", std::nullopt}, {"x-a", "2"}}, Data::fromString("x"));
    auto platform = TevoKit::makeHTTPURLResponse(response, address());
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->statusCode(), 201);
    EXPECT_EQ(platform->url(), address());
    EXPECT_EQ(platform->headerFields(), (Foundation::HTTPHeaderFields{{"X-A", "1"}, {"x-a", "2"}}));
    EXPECT_EQ(platform->value("X-Empty"), std::nullopt);

    EXPECT_EQ(TevoKit::makeHTTPURLResponse(HTTPResponse(42, {}), address()), nullptr);
}

}  // namespace
