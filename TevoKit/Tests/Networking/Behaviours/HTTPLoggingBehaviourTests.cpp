/*
 * Sends operations through a client with the logging behaviour and reads back what a log capture
 * received. A completed call leaves three entries in a fixed order: request, response or the lack
 * of one, and result. The tests therefore pick entries by index, and two calls on one capture
 * occupy 0 to 2 and 3 to 5. They compare the external text, where hidden values read "<private>",
 * with the internal text that keeps them, and check levels, secrets, body kinds, failures and
 * retries.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/Foundation/Coding/JSONSerialization.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "TevoKit/Sources/Networking/Behaviours/HTTPLoggingBehaviour.hpp"
#include "TevoKit/Sources/Networking/Operations/LoggableOperation.hpp"
#include "testing/DeliveredResults.hpp"
#include "testing/Greeting.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LogCapture.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RecordingBehaviour.hpp"
#include "testing/RequestOperation.hpp"
#include "testing/TemporaryDirectory.hpp"

namespace {

using Foundation::Value;
using Testing::HTTPTestAnswer;
using TevoKit::APIBehavioursStrategy;
using TevoKit::APIClient;
using TevoKit::HTTPBody;
using TevoKit::HTTPHeader;
using TevoKit::HTTPHeaderKey;
using TevoKit::HTTPInputStream;
using TevoKit::HTTPLoggingBehaviour;
using TevoKit::HTTPMethod;
using TevoKit::HTTPRequest;
using TevoKit::LogModifier;
using Allowed = TevoKit::HTTPLoggingConfig::Allowed;
using Level = TevoKit::Logger::Level;

using Testing::Greeting;
using Testing::GreetingOperation;

// Widens the request side by one header and the response side by one key path, for its own calls.
class TracedGreeting final : public GreetingOperation, public TevoKit::LoggableOperation {
public:
    using GreetingOperation::GreetingOperation;

    // Authorization is allowed here on purpose: it has to stay hidden even when an operation asks
    // for it.
    Allowed requestLogging() const override {
        return Allowed({HTTPHeaderKey("X-Trace"), HTTPHeaderKey::authorization()}, {}, LogModifier::private_());
    }
    Allowed responseLogging() const override { return Allowed({}, {"text"}, LogModifier::private_()); }
};

}  // namespace

// Stands at global scope, where the class from the unnamed namespace is still visible, so that
// namespace is closed before it and opened again after it.
BASE_TYPE_NAME(TracedGreeting, "TracedGreeting");

namespace {

// Builds the expected body text with sorted keys, so a comparison does not depend on the order in
// which a test lists its members.
std::string pretty(const Value::Object& object) {
    using Options = Foundation::JSONSerialization::WritingOptions;
    return Foundation::JSONSerialization::data(object, Options::prettyPrinted | Options::sortedKeys).toString();
}

HTTPRequest request(HTTPMethod method, const Foundation::URL& url, std::vector<HTTPHeader> headers,
                    HTTPBody body = HTTPBody::none()) {
    return HTTPRequest(std::move(method), url, headers, {}, std::move(body));
}

// Holds the server, the capture and the strictest configuration. The greeting answer is set before
// each test, and tests that need another path or method add their own.
class HTTPLoggingBehaviourTests : public ::testing::Test {
protected:
    void SetUp() override {
        server.answer("GET", "/greeting",
                      HTTPTestAnswer{200, {{"Content-Type", "application/json"}}, R"({"text":"hello"})"});
    }

    // Performs the operation through a client whose last behaviour logs with the configuration into the capture.
    template <class Op>
    Base::Result<Greeting> perform(Op operation, TevoKit::HTTPLoggingConfig config, const Testing::LogCapture& into,
                                   APIClient::Behaviours before = {}) {
        before.push_back(HTTPLoggingBehaviour::create(std::move(config), into.logger()));
        return Testing::performOnMain(*Testing::makeLoopbackClient(std::move(before)), std::move(operation));
    }
    // Logs into the fixture's capture. A test that makes several calls and wants to read each from
    // index 0 passes a capture of its own to the other overload.
    template <class Op>
    Base::Result<Greeting> perform(Op operation, TevoKit::HTTPLoggingConfig config) {
        return perform(std::move(operation), std::move(config), log);
    }

    std::vector<Level> levels() const {
        std::vector<Level> out;
        for (const auto& entry : log.entries()) out.push_back(entry.message.level);
        return out;
    }

    Testing::HTTPTestServer server;
    Testing::LogCapture log;
    // Allows no header and no key path and hides the rest, so whatever a test still sees was
    // opened by something else.
    TevoKit::HTTPLoggingConfig hidingAll{{}, {}, LogModifier::private_()};
};

TEST_F(HTTPLoggingBehaviourTests, LogsRequestResponseAndResultOfACompletedCall) {
    // The first part applies to the request and the second to the response, so opening the content
    // type and "text" affects the answer alone.
    TevoKit::HTTPLoggingConfig config(Allowed({}, {}, LogModifier::private_()),
                                      Allowed({HTTPHeaderKey::contentType()}, {"text"}, LogModifier::private_()));
    auto result = perform(GreetingOperation(server.url("/greeting")), config);

    ASSERT_TRUE(result.isSuccess());
    auto url = server.url("/greeting").absoluteString();
    // Content-Length is missing from the prepared answer and is added by the server. It is shown
    // as private since it is not on the allowed list.
    EXPECT_EQ(log.shownTexts(),
              (std::vector<std::string>{
                  "[NETWORK] REQUEST:\nGET: " + url + "\nNo Headers\nBody: <nil>",
                  "[NETWORK] RESPONSE:\nURL: " + url +
                      "\nCode: 200\nHeader: Content-Length: <private>\nHeader: Content-Type: application/json\nBody: " +
                      pretty({{"text", "hello"}}),
                  "[NETWORK] Operation Result: <private>",
              }));
    EXPECT_EQ(levels(), (std::vector<Level>{Level::info(), Level::info(), Level::info()}));
    auto entries = log.entries();
    // The result is hidden outside even though its "text" was allowed in the response body.
    // Inside, it is complete.
    EXPECT_EQ(entries.at(2).message.value.internal(), R"([NETWORK] Operation Result: {"text":"hello"})");
    // The body {"text":"hello"} is 16 bytes long.
    EXPECT_NE(entries.at(1).message.value.internal().find("Header: Content-Length: 16\n"), std::string::npos);
}

TEST_F(HTTPLoggingBehaviourTests, ShowsOnlyAllowedHeadersSortedAndNeverASecretOne) {
    // The allowed name "content-type" is lowercase while the request sends "Content-Type", so a
    // match shows that case is ignored.
    TevoKit::HTTPLoggingConfig config({HTTPHeaderKey("content-type"), HTTPHeaderKey::authorization(),
                                       HTTPHeaderKey::cookie(), HTTPHeaderKey("X-Trace")},
                                      {}, LogModifier::public_());
    auto url = server.url("/greeting");
    auto operation = GreetingOperation([url] {
        return request(
            HTTPMethod::get(), url,
            {HTTPHeader("X-Trace", std::string("t-1")), HTTPHeader("accept", std::string("*/*")),
             HTTPHeader::contentType("application/json"),
             HTTPHeader(HTTPHeaderKey::authorization(), std::string("sso-jwt header.payload.sig")),
             HTTPHeader(HTTPHeaderKey::cookie(), std::string("session=s3cr3t")), HTTPHeader("X-Unset", std::nullopt)});
    });
    (void)perform(operation, config);

    auto shown = log.shownTexts().at(0);
    // Sorting goes by character code, which puts lowercase "accept" after "X-Trace". Its value is
    // hidden despite the public modifier, because headers open up by name alone. Authorization and
    // Cookie stay hidden although allowed, and X-Unset is dropped for want of a value.
    EXPECT_EQ(shown, "[NETWORK] REQUEST:\nGET: " + url.absoluteString() +
                         "\nHeader: Authorization: <private>\nHeader: Content-Type: application/json"
                         "\nHeader: Cookie: <private>\nHeader: X-Trace: t-1\nHeader: accept: <private>\nBody: <nil>");
    EXPECT_NE(log.entries().at(0).message.value.internal().find("sso-jwt header.payload.sig"), std::string::npos);
    // The system log gets its own texts, so the secrets are searched for there separately. The
    // check above shows that the internal text still has them.
    for (const auto& text : log.systemLogTexts()) {
        EXPECT_EQ(text.find("header.payload.sig"), std::string::npos) << text;
        EXPECT_EQ(text.find("s3cr3t"), std::string::npos) << text;
    }
}

TEST_F(HTTPLoggingBehaviourTests, ShowsBodyValuesByKeyPathAndModifierButNeverAPasswordOrToken) {
    // Secrets sit at three depths: at the top level, in a nested object, and in an object inside a
    // list.
    const Value::Object body{{"user", Value::Object{{"name", "ann"}, {"password", "pw-1"}}},
                             {"count", 2},
                             {"refresh_token", "rt-1"},
                             {"tags", Value::Array{"a", "b"}},
                             {"sessions", Value::Array{Value::Object{{"token", "t-1"}}}}};
    const auto bodyText = Foundation::JSONSerialization::data(body).toString();
    struct Case {
        const char* name;
        Allowed allowed;
        Value::Object shown;
    };
    // A key path opens its own value, and the modifier decides about the remaining ones. A list is
    // shown or hidden as a whole: "tags" appears under the public modifier, but "sessions" holds a
    // token and so never does, not even when named. Allowing "user.password" does not open the
    // password, nor does it open "user.name" beside it.
    const Case cases[] = {
        {"allowed path, private rest",
         Allowed({}, {"user.name"}, LogModifier::private_()),
         {{"user", Value::Object{{"name", "ann"}, {"password", "<private>"}}},
          {"count", "<private>"},
          {"refresh_token", "<private>"},
          {"tags", "<private>"},
          {"sessions", "<private>"}}},
        {"public rest",
         Allowed({}, {}, LogModifier::public_()),
         {{"user", Value::Object{{"name", "ann"}, {"password", "<private>"}}},
          {"count", 2},
          {"refresh_token", "<private>"},
          {"tags", Value::Array{"a", "b"}},
          {"sessions", "<private>"}}},
        {"secrets allowed by name or inside an allowed list",
         Allowed({}, {"user.password", "refresh_token", "sessions"}, LogModifier::private_()),
         {{"user", Value::Object{{"name", "<private>"}, {"password", "<private>"}}},
          {"count", "<private>"},
          {"refresh_token", "<private>"},
          {"tags", "<private>"},
          {"sessions", "<private>"}}},
    };
    server.answer("POST", "/greeting", HTTPTestAnswer{200, {}, R"({"text":"posted"})"});
    auto url = server.url("/greeting");
    for (const auto& c : cases) {
        // A fresh capture per case keeps this case's request at index 0.
        Testing::LogCapture caseLog;
        auto operation = GreetingOperation([&] {
            auto data = Foundation::Data::fromString(bodyText);
            // The inner function outlives the builder's local data, so it captures a copy. It
            // creates a new stream on each call.
            return request(HTTPMethod::post(), url, {}, HTTPBody([data] { return HTTPInputStream::create(data); }));
        });
        (void)perform(operation, TevoKit::HTTPLoggingConfig(c.allowed, c.allowed), caseLog);

        auto shown = caseLog.shownTexts().at(0);
        EXPECT_EQ(shown, "[NETWORK] REQUEST:\nPOST: " + url.absoluteString() + "\nHeader: Content-Length: <private>" +
                             "\nBody: " + pretty(c.shown))
            << c.name;
        // Reading the body for the log must not use it up: the server still has to receive the
        // full text.
        EXPECT_EQ(server.requests().back().body, bodyText) << c.name;
    }
}

TEST_F(HTTPLoggingBehaviourTests, ShowsAFileBodyByItsAddressAndATextBodyNeverWhateverTheModifier) {
    Testing::TemporaryDirectory directory;
    auto path = directory.path() / "upload.bin";
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the upload reads it.
    std::ofstream(path) << "file bytes";
    auto file = Foundation::URL::fileURL(path);
    server.answer("POST", "/upload", HTTPTestAnswer{200, {}, "plain words"});
    // The void result needs nothing decoded, so the call succeeds although the answer is not JSON.
    auto operation = Testing::RequestOperation<void>([&] {
        return request(HTTPMethod::post(), server.url("/upload"), {}, HTTPBody([file] {
                           return HTTPInputStream::create(file, *Foundation::FileManager::default_());
                       }));
    });
    auto client = Testing::makeLoopbackClient(
        {HTTPLoggingBehaviour::create(TevoKit::HTTPLoggingConfig({}, {}, LogModifier::public_()), log.logger())});
    ASSERT_TRUE(Testing::performOnMain(*client, operation).isSuccess());

    auto texts = log.shownTexts();
    EXPECT_EQ(server.requests().at(0).body, "file bytes");
    // For a file body the log names the address and leaves the contents out.
    EXPECT_TRUE(texts.at(0).ends_with("\nBody: <file:" + file.absoluteString() + ">")) << texts.at(0);
    // Plain text has no keys by which a secret could be spotted, so it is hidden even under the
    // public modifier and survives in the internal text.
    EXPECT_TRUE(texts.at(1).ends_with("\nBody: <private>")) << texts.at(1);
    EXPECT_TRUE(log.entries().at(1).message.value.internal().ends_with("\nBody: plain words"));
}

TEST_F(HTTPLoggingBehaviourTests, ALoggableOperationWidensTheConfigurationForItsOwnCallsOnly) {
    // Both calls share one client and one behaviour, so a widening that outlived the first call
    // would show up in the second.
    auto client = Testing::makeLoopbackClient({HTTPLoggingBehaviour::create(hidingAll, log.logger())});
    auto url = server.url("/greeting");
    auto make = [url] {
        return request(HTTPMethod::get(), url,
                       {HTTPHeader("X-Trace", std::string("t-1")),
                        HTTPHeader(HTTPHeaderKey::authorization(), std::string("Bearer abc"))});
    };
    ASSERT_TRUE(Testing::performOnMain(*client, TracedGreeting(make)).isSuccess());
    ASSERT_TRUE(Testing::performOnMain(*client, GreetingOperation(make)).isSuccess());

    auto texts = log.shownTexts();
    ASSERT_EQ(texts.size(), 6u);
    // X-Trace is open here and private at index 3, where the plain operation sends the same
    // headers. The response bodies at 1 and 4 differ in the same way.
    EXPECT_NE(texts.at(0).find("Header: Authorization: <private>\nHeader: X-Trace: t-1\n"), std::string::npos);
    EXPECT_TRUE(texts.at(1).ends_with("Body: " + pretty({{"text", "hello"}}))) << texts.at(1);
    EXPECT_NE(texts.at(3).find("Header: Authorization: <private>\nHeader: X-Trace: <private>\n"), std::string::npos);
    EXPECT_TRUE(texts.at(4).ends_with("Body: " + pretty({{"text", "<private>"}}))) << texts.at(4);
}

TEST_F(HTTPLoggingBehaviourTests, ATransportFailureLogsTheMissingResponseAndTheFailedResult) {
    std::optional<Foundation::URL> closed;
    {
        // The server is gone after this scope, so the connection fails and no response exists.
        Testing::HTTPTestServer gone;
        closed = gone.url("/greeting?page=2&access_token=t0k");
    }
    auto result = perform(GreetingOperation(*closed), hidingAll);

    ASSERT_TRUE(result.isFailure());
    auto texts = log.shownTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts.at(0).starts_with("[NETWORK] REQUEST:\nGET: ")) << texts.at(0);
    auto shownURL = closed->absoluteString();
    // Swaps the 3 characters of "t0k" for the placeholder, because the warning hides secret query
    // values just as the request entry does.
    shownURL.replace(shownURL.find("t0k"), 3, "<private>");
    EXPECT_EQ(texts.at(1), "[NETWORK] No Response received for " + shownURL);
    EXPECT_EQ(texts.at(2), "[NETWORK] Operation Result: <private>");
    // The missing response is a warning. The error level is left to the result.
    EXPECT_EQ(levels(), (std::vector<Level>{Level::info(), Level::warning(), Level::error()}));
}

TEST_F(HTTPLoggingBehaviourTests, AFailedResultWithAResponseLogsBothSidesAtInfoAndTheResultAtError) {
    // The status is fine and the response is logged as usual, but the body cannot be decoded,
    // which fails the result.
    server.answer("GET", "/broken", HTTPTestAnswer{200, {}, "not json"});
    auto result = perform(GreetingOperation(server.url("/broken")), hidingAll);

    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(levels(), (std::vector<Level>{Level::info(), Level::info(), Level::error()}));
    EXPECT_EQ(log.entries().at(2).message.value.internal(),
              "[NETWORK] Operation Result: " + result.error()->description());
}

TEST_F(HTTPLoggingBehaviourTests, OnlyCompletedAttemptsAreLogged) {
    Dispatch::ManualClock clock;
    auto journal = std::make_shared<Testing::HookJournal>();
    auto retrying = Testing::RecordingBehaviour::create("R", journal);
    // Asks for one more attempt after the first answer, one second later on the manual clock, so
    // the second request waits until the test moves the time.
    retrying->received = Testing::RecordingBehaviour::retryingFirst(Dispatch::DispatchTimeInterval::seconds(1));
    auto client = Testing::makeLoopbackClient({retrying, HTTPLoggingBehaviour::create(hidingAll, log.logger())});
    Testing::DeliveredResults<Greeting> delivered;
    client->perform(GreetingOperation(server.url("/greeting")), APIBehavioursStrategy::all(),
                    Core::ExecutionContext::main(), delivered.completion());
    // The clock may move only after the first answer has reached the retrying behaviour, for until
    // then no retry is pending.
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return retrying->receivedInputs().size() == 1; }, 10));
    clock.advance(1.0);
    ASSERT_TRUE(delivered.waitFor(1));
    // The builder throws, so this operation fails without ever having a request to send.
    auto unbuildable = GreetingOperation([]() -> HTTPRequest { throw std::runtime_error("unbuildable"); });
    ASSERT_TRUE(Testing::performOnMain(*client, unbuildable).isFailure());

    EXPECT_EQ(server.requests().size(), 2u);
    // Two requests reached the server, but the three entries belong to the second attempt. The
    // retried attempt and the unbuildable operation add none.
    EXPECT_EQ(log.entries().size(), 3u);
}

}  // namespace
