#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <sstream>

#include "Platform/Foundation/Files/FileError.hpp"
#include "Platform/Foundation/Files/InputStream.hpp"
#include "Platform/Foundation/URL/HTTPURLResponse.hpp"
#include "Platform/Foundation/URL/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"
#include "Platform/Foundation/URLSession/URLSessionConfiguration.hpp"
#include "testing/HTTPTestServer.hpp"

namespace {

using namespace std::chrono_literals;
using Foundation::Data;
using Foundation::HTTPHeaderField;
using Foundation::HTTPHeaderFields;
using Foundation::HTTPURLResponse;
using Foundation::InputStream;
using Foundation::URL;
using Foundation::URLError;
using Foundation::URLRequest;
using Foundation::URLSession;
using Foundation::URLSessionDataTask;
using Testing::HTTPTestAnswer;
using Testing::HTTPTestServer;

struct Outcome {
    std::optional<Data> data;
    std::shared_ptr<HTTPURLResponse> response;
    std::optional<Base::AnyError> error;

    std::optional<URLError::Code> errorCode() const {
        if (!error || !error->is<URLError>()) return std::nullopt;
        return error->as<URLError>()->code();
    }
};

class URLSessionTest : public testing::Test {
protected:
    // The task and the future of its outcome, delivered on the session's delegate queue.
    std::pair<std::shared_ptr<URLSessionDataTask>, std::future<Outcome>> start(URLRequest request, bool resume = true) {
        auto promise = std::make_shared<std::promise<Outcome>>();
        auto future = promise->get_future();
        auto task = session->dataTask(std::move(request), [promise](auto data, auto response, auto error) {
            promise->set_value(
                {std::move(data), std::dynamic_pointer_cast<HTTPURLResponse>(response), std::move(error)});
        });
        if (resume) task->resume();
        return {task, std::move(future)};
    }

    Outcome run(URLRequest request) { return wait(start(std::move(request)).second); }

    static Outcome wait(std::future<Outcome>& future) {
        if (future.wait_for(10s) != std::future_status::ready) throw std::runtime_error("no completion");
        return future.get();
    }
    static Outcome wait(std::future<Outcome>&& future) { return wait(future); }

    // The body as data, or streamed from the same bytes.
    static void setBody(URLRequest& request, const Data& body, bool streamed) {
        if (streamed) {
            request.setHTTPBodyStream(InputStream::withData(body));
        } else {
            request.setHTTPBody(body);
        }
    }

    static HTTPHeaderFields without(const HTTPHeaderFields& fields, std::string_view name) {
        HTTPHeaderFields out;
        for (const auto& field : fields) {
            if (!field.hasName(name)) out.push_back(field);
        }
        return out;
    }

    HTTPTestServer server;
    std::shared_ptr<URLSession> session = URLSession::create();
};

TEST_F(URLSessionTest, getsAnAnswerWithItsHeaderLinesInArrivalOrder) {
    HTTPHeaderFields answerHeaders = {{"X-Zulu", "1"},
                                      {"Set-Cookie", "a=1"},
                                      {"X-Alpha", "2"},
                                      {"set-cookie", "b=2"},
                                      {"Content-Type", "text/plain"}};
    server.answer("GET", "/v1/items", HTTPTestAnswer{.status = 200, .headers = answerHeaders, .body = "hello"});
    URLRequest request(server.url("/v1/items?q=a%20b&flag"));
    request.setValue("second", "X-Second");
    request.setValue("first", "X-First");

    Outcome outcome = run(request);

    ASSERT_FALSE(outcome.error) << outcome.error->description();
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.response->statusCode(), 200);
    EXPECT_EQ(without(outcome.response->headerFields(), "Content-Length"), answerHeaders);
    EXPECT_EQ(outcome.response->value("Set-Cookie"), "a=1, b=2");
    EXPECT_EQ(outcome.response->mimeType(), "text/plain");
    EXPECT_EQ(outcome.response->url(), server.url("/v1/items?q=a%20b&flag"));
    EXPECT_EQ(outcome.data, Data::fromString("hello"));

    auto received = server.requests().at(0);
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.path, "/v1/items");
    EXPECT_EQ(received.query, "q=a%20b&flag");
    EXPECT_TRUE(received.body.empty());
    auto sent = received.headers;
    auto second = std::find(sent.begin(), sent.end(), HTTPHeaderField{"X-Second", "second"});
    auto first = std::find(sent.begin(), sent.end(), HTTPHeaderField{"X-First", "first"});
    EXPECT_LT(second, first);
    EXPECT_NE(first, sent.end());
    EXPECT_FALSE(received.header("Expect"));
}

TEST_F(URLSessionTest, sendsBodiesWithAnyMethodExactly) {
    std::vector<std::uint8_t> bytes(100 * 1024);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    const Data large(bytes);
    // Short streamed bodies of a declared length go out with the header lines, the others after them.
    const Data small(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 10 * 1024));
    const Data oneByte(std::vector<std::uint8_t>{0x7f});
    struct Case {
        const char* method;
        bool streamed;
        bool declaresLength;
        const Data& body;
    };
    for (const Case& c :
         {Case{"POST", true, true, large}, Case{"POST", true, false, large}, Case{"PUT", false, false, large},
          Case{"PURGE", true, true, large}, Case{"POST", true, true, small}, Case{"PATCH", true, true, oneByte},
          Case{"POST", true, false, small}}) {
        const Data& body = c.body;
        SCOPED_TRACE(std::string(c.method) + (c.streamed ? " streamed" : " data") +
                     (c.declaresLength ? " sized " : " ") + std::to_string(body.count()));
        server.answer(c.method, "/upload", HTTPTestAnswer{.status = 201, .body = "stored"});
        URLRequest request(server.url("/upload"));
        request.setHTTPMethod(c.method);
        request.setValue("application/octet-stream", "Content-Type");
        if (c.declaresLength) request.setValue(std::to_string(body.count()), "Content-Length");
        setBody(request, body, c.streamed);
        auto before = server.requests().size();

        Outcome outcome = run(request);

        ASSERT_FALSE(outcome.error) << outcome.error->description();
        EXPECT_EQ(outcome.response->statusCode(), 201);
        EXPECT_EQ(outcome.data, Data::fromString("stored"));
        auto received = server.requests().at(before);
        EXPECT_EQ(received.method, c.method);
        EXPECT_EQ(Data::fromString(received.body), body);
        EXPECT_EQ(received.header("Content-Type"), "application/octet-stream");
        EXPECT_FALSE(received.header("Expect"));
        bool chunked = c.streamed && !c.declaresLength;
        EXPECT_EQ(received.header("Transfer-Encoding"), chunked ? std::optional<std::string>("chunked") : std::nullopt);
        EXPECT_EQ(received.header("Content-Length"),
                  chunked ? std::nullopt : std::optional<std::string>(std::to_string(body.count())));
    }
}

TEST_F(URLSessionTest, sendsAPostWithoutBodyAndNoContentTypeOfItsOwn) {
    server.answer("POST", "/empty", HTTPTestAnswer{.status = 204});
    URLRequest request(server.url("/empty"));
    request.setHTTPMethod("POST");
    Outcome outcome = run(request);
    ASSERT_FALSE(outcome.error) << outcome.error->description();
    EXPECT_EQ(outcome.response->statusCode(), 204);
    EXPECT_EQ(outcome.data, Data());
    auto received = server.requests().at(0);
    EXPECT_EQ(received.header("Content-Length"), "0");
    EXPECT_FALSE(received.header("Content-Type"));
}

TEST_F(URLSessionTest, decodesCompressedAnswersFollowsRedirectsAndTakesErrorStatusesAsAnswers) {
    const char gzipped[] =
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x2b\xc9\x48\x55\x48\xcc\x2b\x2e\x4f\x2d\xd2\x51\x48\x49\x4d\xce\xcf"
        "\x2d\x28\x4a\x2d\x2e\x4e\x4d\x01\x00\x35\x71\xdc\xe1\x18\x00\x00\x00";
    server.answer("GET", "/compressed",
                  HTTPTestAnswer{.headers = {{"Content-Encoding", "gzip"}}, .body = std::string(gzipped, 44)});
    server.answer("GET", "/moved", HTTPTestAnswer{.status = 302, .headers = {{"Location", "/target?x=1"}}});
    server.answer("GET", "/target", HTTPTestAnswer{.body = "arrived"});
    server.answer("GET", "/broken", HTTPTestAnswer{.status = 500, .body = "oops"});

    Outcome compressed = run(URLRequest(server.url("/compressed")));
    EXPECT_EQ(compressed.data, Data::fromString("the answer, decompressed"));
    EXPECT_TRUE(server.requests().at(0).header("Accept-Encoding"));

    Outcome redirected = run(URLRequest(server.url("/moved")));
    EXPECT_EQ(redirected.response->statusCode(), 200);
    EXPECT_EQ(redirected.response->url(), server.url("/target?x=1"));
    EXPECT_EQ(redirected.data, Data::fromString("arrived"));

    Outcome broken = run(URLRequest(server.url("/broken")));
    EXPECT_FALSE(broken.error);
    EXPECT_EQ(broken.response->statusCode(), 500);
    EXPECT_EQ(broken.data, Data::fromString("oops"));
}

TEST_F(URLSessionTest, aRedirectRewritesTheMethodByItsStatusAndKeepsTheBodyWithTheMethod) {
    std::vector<std::uint8_t> bytes(70'000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + i / 251);
    const Data body(bytes);
    struct Case {
        const char* method;
        int status;
        bool streamed;
        const char* methodThere;
        bool bodyThere;
    };
    const Case cases[] = {
        {"DELETE", 303, false, "GET", false},  {"PUT", 303, true, "GET", false},
        {"PATCH", 303, false, "GET", false},   {"POST", 303, true, "GET", false},
        {"HEAD", 303, false, "HEAD", false},   {"GET", 303, false, "GET", false},
        {"POST", 301, true, "GET", false},     {"POST", 302, false, "GET", false},
        {"PUT", 301, true, "PUT", true},       {"DELETE", 302, false, "DELETE", true},
        {"PATCH", 302, true, "PATCH", true},   {"POST", 307, true, "POST", true},
        {"PUT", 307, false, "PUT", true},      {"POST", 308, false, "POST", true},
        {"DELETE", 308, true, "DELETE", true},
    };
    server.setFallback([](const auto&) { return HTTPTestAnswer{.body = "arrived"}; });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.status) + (c.streamed ? " streamed" : " data"));
        server.answer(c.method, "/from", HTTPTestAnswer{.status = c.status, .headers = {{"Location", "/to?x=1"}}});
        URLRequest request(server.url("/from"));
        request.setHTTPMethod(c.method);
        bool sendsBody = std::string_view(c.method) != "HEAD" && std::string_view(c.method) != "GET";
        if (sendsBody) {
            request.setValue("application/octet-stream", "Content-Type");
            request.setValue(std::to_string(body.count()), "Content-Length");
            setBody(request, body, c.streamed);
        }
        auto before = server.requests().size();

        Outcome outcome = run(request);

        ASSERT_FALSE(outcome.error) << outcome.error->description();
        EXPECT_EQ(outcome.response->statusCode(), 200);
        EXPECT_EQ(outcome.response->url(), server.url("/to?x=1"));
        auto received = server.requests();
        ASSERT_EQ(received.size(), before + 2);
        EXPECT_EQ(Data::fromString(received[before].body), sendsBody ? body : Data());
        const auto& there = received[before + 1];
        EXPECT_EQ(there.path, "/to");
        EXPECT_EQ(there.method, c.methodThere);
        EXPECT_EQ(Data::fromString(there.body), c.bodyThere ? body : Data());
        EXPECT_EQ(there.header("Content-Type").has_value(), c.bodyThere);
    }
}

TEST_F(URLSessionTest, aRedirectToAnotherOriginSendsNoCredentialsAndAChainEndsAfterSixteen) {
    HTTPTestServer other;
    other.setFallback([](const auto&) { return HTTPTestAnswer{.body = "elsewhere"}; });
    server.answer("GET", "/away",
                  HTTPTestAnswer{.status = 302, .headers = {{"Location", other.url("/p").absoluteString()}}});
    server.answer("GET", "/near", HTTPTestAnswer{.status = 307, .headers = {{"Location", "/here"}}});
    server.answer("GET", "/here", HTTPTestAnswer{.body = "here"});
    server.answer("GET", "/loop", HTTPTestAnswer{.status = 302, .headers = {{"Location", "/loop"}}});
    server.answer("GET", "/ftp", HTTPTestAnswer{.status = 302, .headers = {{"Location", "ftp://127.0.0.1/f"}}});
    auto signed_ = [](URLRequest request) {
        request.setValue("Bearer t-1", "Authorization");
        request.setValue("sid=1", "Cookie");
        return request;
    };

    EXPECT_EQ(run(signed_(URLRequest(server.url("/away")))).data, Data::fromString("elsewhere"));
    EXPECT_FALSE(other.requests().at(0).header("Authorization"));
    EXPECT_FALSE(other.requests().at(0).header("Cookie"));
    EXPECT_EQ(run(signed_(URLRequest(server.url("/near")))).data, Data::fromString("here"));
    EXPECT_EQ(server.requests().back().header("Authorization"), "Bearer t-1");
    EXPECT_EQ(server.requests().back().header("Cookie"), "sid=1");

    auto before = server.requests().size();
    EXPECT_EQ(run(URLRequest(server.url("/loop"))).errorCode(), URLError::Code::httpTooManyRedirects);
    EXPECT_EQ(server.requests().size(), before + 17);
    EXPECT_EQ(run(URLRequest(server.url("/ftp"))).errorCode(), URLError::Code::unsupportedURL);
}

// The server closes a kept-alive connection without an answer once the request is in: libcurl sends the
// request again on a fresh connection, the body from its start.
TEST_F(URLSessionTest, aBodyOfAnyLengthIsSentAgainWhenAKeptConnectionDiedUnderIt) {
    std::vector<std::uint8_t> bytes(200'000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 509);
    struct Case {
        std::size_t length;
        bool streamed;
        bool declaresLength;
    };
    const Case cases[] = {{1'000, true, true},   {60'000, true, true},   {70'000, true, true},   {200'000, true, true},
                          {70'000, true, false}, {70'000, false, false}, {200'000, false, false}};
    server.answer("GET", "/warm", HTTPTestAnswer{.body = "warm"});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.streamed ? " streamed" : " data") +
                     (c.declaresLength ? " sized" : ""));
        const Data body(
            std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.length)));
        auto attempts = std::make_shared<std::atomic<int>>(0);
        server.answer("POST", "/flaky", [attempts](const auto&) {
            return ++*attempts == 1 ? HTTPTestAnswer{.wire = ""} : HTTPTestAnswer{.status = 201, .body = "stored"};
        });
        ASSERT_EQ(run(URLRequest(server.url("/warm"))).data, Data::fromString("warm"));
        URLRequest request(server.url("/flaky"));
        request.setHTTPMethod("POST");
        if (c.declaresLength) request.setValue(std::to_string(body.count()), "Content-Length");
        setBody(request, body, c.streamed);
        auto before = server.requests().size();

        Outcome outcome = run(request);

        ASSERT_FALSE(outcome.error) << outcome.error->description();
        EXPECT_EQ(outcome.response->statusCode(), 201);
        auto received = server.requests();
        ASSERT_EQ(received.size(), before + 2);
        EXPECT_EQ(Data::fromString(received[before].body), body);
        EXPECT_EQ(Data::fromString(received[before + 1].body), body);
    }
}

TEST_F(URLSessionTest, anAnswerWithoutAStatusLineOrWithAnOversizedHeaderLineIsABadServerResponse) {
    struct Case {
        const char* name;
        std::string wire;
    };
    const Case cases[] = {
        {"malformed status", "HTTP/1.1 20 OK\r\nContent-Length: 0\r\n\r\n"},
        {"no status line", "Content-Length: 0\r\n\r\n"},
        {"no HTTP", "hello there\r\n\r\n"},
        {"huge header line",
         "HTTP/1.1 200 OK\r\nX-Big: " + std::string(300 * 1024, 'x') + "\r\nContent-Length: 0\r\n\r\n"},
    };
    for (const auto& c : cases) {
        server.answer("GET", "/odd", HTTPTestAnswer{.wire = c.wire});
        Outcome outcome = run(URLRequest(server.url("/odd")));
        EXPECT_EQ(outcome.errorCode(), URLError::Code::badServerResponse) << c.name;
        if (outcome.error) {
            EXPECT_EQ(outcome.error->as<URLError>()->errorCode(), -1011) << c.name;
        }
    }
}

TEST_F(URLSessionTest, anAnswerPastTheMaximumSizeFailsWithDataLengthExceedsMaximum) {
    struct Case {
        const char* name;
        HTTPTestAnswer answer;
        bool fits;
    };
    auto chunked = [](std::size_t size) {
        std::ostringstream hex;
        hex << std::hex << size;
        return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + hex.str() + "\r\n" + std::string(size, 'x') +
               "\r\n0\r\n\r\n";
    };
    const Case cases[] = {
        {"declared length at the bound", HTTPTestAnswer{.body = std::string(1024, 'x')}, true},
        {"declared length past the bound", HTTPTestAnswer{.body = std::string(1025, 'x')}, false},
        {"chunked at the bound", HTTPTestAnswer{.wire = chunked(1024)}, true},
        {"chunked past the bound", HTTPTestAnswer{.wire = chunked(4096)}, false},
        {"error status past the bound", HTTPTestAnswer{.status = 400, .body = std::string(50 * 1024, 'r')}, false},
    };
    auto configuration = Foundation::URLSessionConfiguration::default_();
    configuration.maximumResponseSize = 1024;
    auto bounded = URLSession::create(configuration);
    for (const auto& c : cases) {
        server.answer("GET", "/big", c.answer);
        session = bounded;
        Outcome outcome = run(URLRequest(server.url("/big")));
        if (c.fits) {
            EXPECT_FALSE(outcome.error) << c.name;
            EXPECT_EQ(outcome.data->count(), 1024u) << c.name;
        } else {
            EXPECT_EQ(outcome.errorCode(), URLError::Code::dataLengthExceedsMaximum) << c.name;
            if (outcome.error) {
                EXPECT_EQ(outcome.error->as<URLError>()->errorCode(), -1103) << c.name;
            }
            EXPECT_FALSE(outcome.data) << c.name;
        }
        // Without a bound any size is read.
        server.answer("GET", "/big", c.answer);
        session = URLSession::create();
        EXPECT_FALSE(run(URLRequest(server.url("/big"))).error) << c.name;
    }
}

TEST_F(URLSessionTest, aCancelledTaskCompletesWithTheCancelledCode) {
    server.answer("GET", "/slow", HTTPTestAnswer{.body = "late", .delay = 30s});
    auto [running, runningOutcome] = start(URLRequest(server.url("/slow")));
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    running->cancel();
    Outcome cancelled = wait(runningOutcome);
    EXPECT_EQ(cancelled.errorCode(), URLError::Code::cancelled);
    EXPECT_EQ(cancelled.error->as<URLError>()->errorCode(), -999);
    EXPECT_FALSE(cancelled.data);
    EXPECT_FALSE(cancelled.response);
    EXPECT_EQ(running->state(), URLSessionDataTask::State::completed);

    auto [suspended, suspendedOutcome] = start(URLRequest(server.url("/slow")), false);
    suspended->cancel();
    suspended->resume();
    EXPECT_EQ(wait(suspendedOutcome).errorCode(), URLError::Code::cancelled);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(URLSessionTest, anIdleTransferTimesOut) {
    server.answer("GET", "/slow", HTTPTestAnswer{.body = "late", .delay = 30s});
    URLRequest request(server.url("/slow"));
    request.setTimeoutInterval(0.5);
    EXPECT_EQ(run(request).errorCode(), URLError::Code::timedOut);
}

TEST_F(URLSessionTest, failsRequestsThatCannotBeSent) {
    int closedPort;
    {
        HTTPTestServer gone;
        closedPort = gone.port();
    }
    URLRequest withHeaderBreak(server.url("/x"));
    withHeaderBreak.setValue("v\r\nX-Injected: 1", "X-A");
    URLRequest withBadMethod(server.url("/x"));
    withBadMethod.setHTTPMethod("GET /other HTTP/1.1\r\n");
    struct Case {
        const char* name;
        URLRequest request;
        URLError::Code code;
    };
    const Case cases[] = {
        {"closed port", URLRequest(URL::create("http://127.0.0.1:" + std::to_string(closedPort) + "/")),
         URLError::Code::cannotConnectToHost},
        {"other scheme", URLRequest(URL::create("ftp://127.0.0.1/file")), URLError::Code::unsupportedURL},
        {"relative reference", URLRequest(URL::create("/v1/api/token")), URLError::Code::unsupportedURL},
        {"no URL", URLRequest(), URLError::Code::badURL},
        {"header line break", withHeaderBreak, URLError::Code::badURL},
        {"method with blanks", withBadMethod, URLError::Code::badURL},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.request).errorCode(), c.code) << c.name;
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(URLSessionTest, aBodyStreamThatFailsFailsTheTask) {
    URLRequest request(server.url("/upload"));
    request.setHTTPMethod("POST");
    request.setHTTPBodyStream(InputStream::withFileAtPath("/nonexistent/orvane/body"));
    Outcome outcome = run(request);
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(outcome.error->is<URLError>());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(URLSessionTest, aBodyStreamThatFailsWhileReadFailsTheTaskWithItsError) {
    // A folder opens for reading, and its first read fails.
    for (const char* length : {"", "10", "100000"}) {
        SCOPED_TRACE(std::string("declared length: ") + length);
        URLRequest request(server.url("/upload"));
        request.setHTTPMethod("POST");
        if (*length) request.setValue(length, "Content-Length");
        request.setHTTPBodyStream(InputStream::withFileAtPath(std::filesystem::temp_directory_path()));
        Outcome outcome = run(request);
        ASSERT_TRUE(outcome.error);
        EXPECT_TRUE(outcome.error->is<Foundation::FileError>()) << outcome.error->description();
        EXPECT_FALSE(outcome.response);
    }
}

// Transfers run one after another on the session's reused handles; none may inherit another's method, header
// lines, credentials, body or answer handling.
TEST_F(URLSessionTest, eachTransferKeepsNothingOfTheOnesBefore) {
    server.setFallback([](const auto& request) { return HTTPTestAnswer{.body = "answer to " + request.path}; });
    URLRequest put(URL::create("http://user:secret@127.0.0.1:" + std::to_string(server.port()) + "/put"));
    put.setHTTPMethod("PUT");
    put.setValue("1", "X-Only-Put");
    put.setValue("text/plain", "Content-Type");
    put.setValue("4", "Content-Length");
    put.setHTTPBodyStream(InputStream::withData(Data::fromString("body")));
    URLRequest head(server.url("/head"));
    head.setHTTPMethod("HEAD");
    URLRequest post(server.url("/post"));
    post.setHTTPMethod("POST");

    EXPECT_EQ(run(put).data, Data::fromString("answer to /put"));
    EXPECT_EQ(run(head).data, Data());
    EXPECT_EQ(run(URLRequest(server.url("/get"))).data, Data::fromString("answer to /get"));
    EXPECT_EQ(run(post).data, Data::fromString("answer to /post"));

    auto received = server.requests();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].body, "body");
    EXPECT_EQ(received[0].header("Authorization"), "Basic dXNlcjpzZWNyZXQ=");
    for (std::size_t index = 1; index < received.size(); ++index) {
        SCOPED_TRACE(received[index].path);
        EXPECT_FALSE(received[index].header("Authorization"));
        EXPECT_FALSE(received[index].header("X-Only-Put"));
        EXPECT_FALSE(received[index].header("Content-Type"));
        EXPECT_TRUE(received[index].body.empty());
    }
    EXPECT_EQ(received[1].method, "HEAD");
    EXPECT_EQ(received[2].method, "GET");
    EXPECT_FALSE(received[2].header("Content-Length"));
    EXPECT_EQ(received[3].method, "POST");
    EXPECT_EQ(received[3].header("Content-Length"), "0");
}

TEST_F(URLSessionTest, invalidatingCancelsRunningTasks) {
    server.answer("GET", "/slow", HTTPTestAnswer{.delay = 30s});
    auto [first, firstOutcome] = start(URLRequest(server.url("/slow")));
    auto [second, secondOutcome] = start(URLRequest(server.url("/slow")), false);
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    session->invalidateAndCancel();
    EXPECT_EQ(wait(firstOutcome).errorCode(), URLError::Code::cancelled);
    EXPECT_EQ(wait(secondOutcome).errorCode(), URLError::Code::cancelled);
}

TEST_F(URLSessionTest, aSessionReleasedInsideItsOwnCompletionEndsCleanly) {
    server.answer("GET", "/x", HTTPTestAnswer{.body = "x"});
    std::promise<void> released;
    auto task = session->dataTask(URLRequest(server.url("/x")), [this, &released](auto, auto, auto) {
        session.reset();  // the last reference, on the session's own delegate queue
        released.set_value();
    });
    task->resume();
    ASSERT_EQ(released.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(session);
}

TEST_F(URLSessionTest, aReleasedSessionCancelsItsTasks) {
    server.answer("GET", "/slow", HTTPTestAnswer{.delay = 30s});
    auto [task, outcome] = start(URLRequest(server.url("/slow")));
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    session.reset();
    EXPECT_EQ(wait(outcome).errorCode(), URLError::Code::cancelled);
}

TEST_F(URLSessionTest, unscriptedRequestsGetTheServersFallback) {
    EXPECT_EQ(run(URLRequest(server.url("/nowhere"))).response->statusCode(), 404);
    server.setFallback([](const auto& request) { return HTTPTestAnswer{.body = request.method + " " + request.path}; });
    URLRequest request(server.url("/echo"));
    request.setHTTPMethod("DELETE");
    EXPECT_EQ(run(request).data, Data::fromString("DELETE /echo"));
}

using URLSessionDeathTest = URLSessionTest;

TEST_F(URLSessionDeathTest, anInvalidatedSessionMakesNoTasks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    session->invalidateAndCancel();
    EXPECT_DEATH((void)session->dataTask(URLRequest(server.url("/x")), nullptr),
                 "Task created in a session that has been invalidated");
}

}  // namespace
