#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "Platform/Foundation/Files/FileManager.hpp"
#include "Platform/Foundation/URL/URLError.hpp"
#include "TevoKit/Sources/HTTP/Multipart/MultipartBuilder.hpp"
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"
#include "testing/HTTPTestServer.hpp"

namespace {

using namespace std::chrono_literals;
using Base::Result;
using Foundation::Data;
using Foundation::URLError;
using Testing::HTTPTestAnswer;
using Testing::HTTPTestServer;
using TevoKit::HTTPBody;
using TevoKit::HTTPHeader;
using TevoKit::HTTPInputStream;
using TevoKit::HTTPMethod;
using TevoKit::HTTPRequest;
using TevoKit::HTTPResponse;

thread_local bool delivering = false;

// A delivery context that counts what it runs and marks the thread while it runs it, and the outcomes
// that the completions it ran received.
class Deliveries {
public:
    Core::ExecutionContext context() {
        return Core::ExecutionContext([](Core::ExecutionContext::Work work) {
            delivering = true;
            work();
            delivering = false;
        });
    }

    TevoKit::HTTP::Completion completion() {
        return [this](Result<HTTPResponse> result) {
            std::lock_guard lock(mutex_);
            outcomes_.push_back(std::move(result));
            onContext_ = onContext_ && delivering;
            changed_.notify_all();
        };
    }

    // The one outcome, once it came; throws when none comes in time.
    Result<HTTPResponse> outcome() {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, 10s, [this] { return !outcomes_.empty(); })) {
            throw std::runtime_error("no completion");
        }
        return outcomes_.front();
    }

    std::size_t count() {
        std::lock_guard lock(mutex_);
        return outcomes_.size();
    }
    bool allOnContext() {
        std::lock_guard lock(mutex_);
        return onContext_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Result<HTTPResponse>> outcomes_;
    bool onContext_ = true;
};

std::optional<URLError::Code> urlErrorCode(const Result<HTTPResponse>& result) {
    if (!result.error() || !result.error()->is<URLError>()) return std::nullopt;
    return result.error()->as<URLError>()->code();
}

HTTPBody textBody(std::string_view text) {
    return HTTPBody([data = Data::fromString(text)] { return HTTPInputStream::create(data); });
}

class URLSessionHTTPTest : public testing::Test {
protected:
    HTTPRequest request(const std::string& method, std::string_view path, std::vector<HTTPHeader> headers = {},
                        HTTPBody body = HTTPBody::none()) {
        return HTTPRequest(HTTPMethod(method), server.url(path), headers, {}, std::move(body));
    }

    Result<HTTPResponse> send(const HTTPRequest& httpRequest) {
        transport->perform(httpRequest, deliveries.context(), deliveries.completion());
        return deliveries.outcome();
    }

    HTTPTestServer server;
    std::shared_ptr<TevoKit::URLSessionHTTP> transport =
        TevoKit::URLSessionHTTP::create(Foundation::URLSession::create());
    Deliveries deliveries;
};

TEST_F(URLSessionHTTPTest, sendsTheRequestAsWrittenAndHandsBackTheAnswer) {
    server.answer("POST", "/v1/api/token",
                  HTTPTestAnswer{.status = 201, .headers = {{"X-Reply", "yes"}}, .body = R"({"ok":true})"});
    HTTPRequest token(HTTPMethod::post(), server.url("/v1/api/token"),
                      {{"x-b", "2"}, {"X-A", "1"}, {"Content-Type", "application/json"}, {"X-Empty", std::nullopt}},
                      {{"q", "a b"}}, textBody(R"({"username":"ann"})"));

    auto result = send(token);

    ASSERT_TRUE(result.isSuccess()) << result.error()->description();
    EXPECT_EQ(result.value()->code, 201);
    EXPECT_EQ(result.value()->data, Data::fromString(R"({"ok":true})"));
    auto reply = std::find(result.value()->headers.begin(), result.value()->headers.end(), "x-reply");
    ASSERT_NE(reply, result.value()->headers.end());
    EXPECT_EQ(reply->value, "yes");
    EXPECT_TRUE(deliveries.allOnContext());

    auto received = server.requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/v1/api/token");
    EXPECT_EQ(received.query, "q=a%20b");
    EXPECT_EQ(received.body, R"({"username":"ann"})");
    EXPECT_EQ(received.header("Content-Length"), "18");
    // In key order and in the case written; where the length goes is the session's choice.
    Foundation::HTTPHeaderFields ours;
    for (const auto& field : received.headers) {
        for (auto name : {"Content-Type", "X-A", "x-b", "X-Empty"}) {
            if (field.hasName(name)) ours.push_back(field);
        }
    }
    EXPECT_EQ(ours, (Foundation::HTTPHeaderFields{{"Content-Type", "application/json"}, {"X-A", "1"}, {"x-b", "2"}}));
}

TEST_F(URLSessionHTTPTest, sendsAMultipartBodyFromItsFile) {
    server.answer("POST", "/upload", HTTPTestAnswer{.status = 204});
    std::string content(5000, 'z');
    auto body = HTTPBody::multipart("B7", Foundation::FileManager::default_(), [&](TevoKit::MultipartBuilder& builder) {
        builder.add(TevoKit::Multipart{
            std::nullopt, "file", HTTPInputStream::create(Data::fromString(content)), std::nullopt, {}});
    });
    auto upload = request("POST", "/upload", {HTTPHeader::contentType("multipart/form-data; boundary=B7")}, body);

    auto result = send(upload);

    ASSERT_TRUE(result.isSuccess());
    auto expected = "--B7\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\n" + content + "\r\n--B7--\r\n";
    auto received = server.requests().at(0);
    EXPECT_EQ(received.body, expected);
    EXPECT_EQ(received.header("Content-Length"), std::to_string(expected.size()));
    std::filesystem::remove(body.encode()->file()->filePath());
}

TEST_F(URLSessionHTTPTest, anErrorStatusIsASuccessAndRepeatedHeadersStaySeparate) {
    server.answer(
        "GET", "/broken",
        HTTPTestAnswer{.status = 500, .headers = {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}}, .body = "oops"});

    auto result = send(request("GET", "/broken"));

    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(result.value()->code, 500);
    EXPECT_EQ(result.value()->data, Data::fromString("oops"));
    std::vector<std::string> cookies;
    for (const auto& header : result.value()->headers) {
        if (header == "set-cookie") cookies.push_back(*header.value);
    }
    EXPECT_EQ(cookies, (std::vector<std::string>{"a=1", "b=2"}));
}

TEST_F(URLSessionHTTPTest, aRequestThatCannotBeConvertedFailsOnTheContextWithoutReachingTheNetwork) {
    auto broken = request("POST", "/never", {},
                          HTTPBody([]() -> std::shared_ptr<HTTPInputStream> { throw std::runtime_error("no body"); }));

    auto handle = transport->perform(broken, deliveries.context(), deliveries.completion());
    auto result = deliveries.outcome();

    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error()->description(), "no body");
    EXPECT_TRUE(deliveries.allOnContext());
    handle.cancel();
    EXPECT_EQ(deliveries.count(), 1u);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(URLSessionHTTPTest, cancellingTheHandleDeliversTheCancelledErrorOnce) {
    server.answer("GET", "/slow", HTTPTestAnswer{.body = "late", .delay = 30s});

    auto handle = transport->perform(request("GET", "/slow"), deliveries.context(), deliveries.completion());
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    handle.cancel();
    handle.cancel();
    auto result = deliveries.outcome();

    EXPECT_EQ(urlErrorCode(result), URLError::Code::cancelled);
    EXPECT_TRUE(deliveries.allOnContext());
    EXPECT_EQ(deliveries.count(), 1u);
}

TEST_F(URLSessionHTTPTest, releasingTheTransportCancelsItsRunningTasks) {
    server.answer("GET", "/slow", HTTPTestAnswer{.body = "late", .delay = 30s});

    transport->perform(request("GET", "/slow"), deliveries.context(), deliveries.completion());
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    transport.reset();
    auto result = deliveries.outcome();

    EXPECT_EQ(urlErrorCode(result), URLError::Code::cancelled);
    EXPECT_TRUE(deliveries.allOnContext());
}

TEST_F(URLSessionHTTPTest, performingSynchronouslyGivesWhatTheCompletionGets) {
    server.answer("PUT", "/item", HTTPTestAnswer{.status = 202, .body = "stored"});

    auto result = transport->performSynchronously(request("PUT", "/item", {}, textBody("value")));

    ASSERT_TRUE(result.isSuccess());
    auto delivered = send(request("PUT", "/item", {}, textBody("value")));
    ASSERT_TRUE(delivered.isSuccess());
    EXPECT_EQ(result.value()->code, 202);
    EXPECT_EQ(result.value()->code, delivered.value()->code);
    EXPECT_EQ(result.value()->data, delivered.value()->data);
    EXPECT_EQ(server.requests().at(0).body, "value");
}

}  // namespace
