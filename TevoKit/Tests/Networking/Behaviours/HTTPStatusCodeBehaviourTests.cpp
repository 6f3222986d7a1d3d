/*
 * Checks that the behaviour turns answers with status 400 to 499 into client errors and 500 to 599
 * into server errors, and leaves other results as they are. The fixture prepares an answer, posts
 * a sign-in request through a loopback client and returns the result to the test. Further tests
 * put a service error behaviour ahead of it in the chain and compare the error's log text, in
 * which the credentials of the request must stay hidden.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/URL/URLError.hpp"
#include "TevoKit/Sources/Networking/Behaviours/APIErrorBehaviour.hpp"
#include "TevoKit/Sources/Networking/Behaviours/HTTPStatusCodeBehaviour.hpp"
#include "TevoKit/Sources/Networking/Errors/HTTPStatusError.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using Testing::HTTPTestAnswer;
using TevoKit::HTTPClientError;
using TevoKit::HTTPHeader;
using TevoKit::HTTPHeaderKey;
using TevoKit::HTTPLoggingConfig;
using TevoKit::HTTPRequest;
using TevoKit::HTTPServerError;
using TevoKit::HTTPStatusCodeBehaviour;
using TevoKit::LogModifier;
using Operation = Testing::RequestOperation<void>;

// Gives the request body one field that a configuration can open and one that must stay hidden.
struct Credentials {
    std::string username;
    std::string password;
    CODABLE(Credentials, username, password)
};

class HTTPStatusCodeBehaviourTests : public ::testing::Test {
protected:
    // Sets the answer anew before performing, so one test can go through several statuses on the
    // same address.
    Base::Result<void> call(TevoKit::APIClient& client, HTTPTestAnswer answer) {
        server.answer("POST", "/v1/api/token", std::move(answer));
        // The builder captures the fixture itself, which works because the call is finished before
        // this function returns.
        return Testing::performOnMain(client, Operation([this] { return signIn(); }));
    }
    // The token header goes out under the name Authorization, as the expected log text further
    // down shows.
    HTTPRequest signIn() const {
        return HTTPRequest(TevoKit::HTTPMethod::post(), server.url("/v1/api/token"),
                           {HTTPHeader::contentType("application/json"), HTTPHeader::jwt("eyJ.secret.sig")}, {},
                           TevoKit::HTTPBody::json(Credentials{"ann", "hunter2"}));
    }

    Testing::HTTPTestServer server;
    // Must stay declared before the client, whose initialiser reads it.
    const HTTPLoggingConfig empty{{}, {}, LogModifier::private_()};
    std::shared_ptr<TevoKit::APIClient> client = Testing::makeLoopbackClient({HTTPStatusCodeBehaviour::create(empty)});
};

TEST_F(HTTPStatusCodeBehaviourTests, FailsClientAndServerErrorStatusesAndPassesTheRest) {
    enum class Outcome { passes, client, server };
    // Takes both ends of each range and the nearest status outside: 399 and 600 pass, 400 and 499
    // are client errors, 500 and 599 server errors.
    const std::pair<int, Outcome> cases[] = {
        {200, Outcome::passes}, {399, Outcome::passes}, {400, Outcome::client}, {499, Outcome::client},
        {500, Outcome::server}, {599, Outcome::server}, {600, Outcome::passes},
    };
    for (auto [status, outcome] : cases) {
        auto result = call(*client, HTTPTestAnswer{status, {}, "{}"});

        EXPECT_EQ(result.isSuccess(), outcome == Outcome::passes) << status;
        if (outcome == Outcome::passes) continue;
        // The cast brings the two branches to one pointer type. If the error is of the other kind
        // the pointer is null, and the assertion below ends the test before it is used.
        const TevoKit::HTTPStatusError* error =
            outcome == Outcome::client
                ? static_cast<const TevoKit::HTTPStatusError*>(result.error()->as<HTTPClientError>())
                : result.error()->as<HTTPServerError>();
        ASSERT_NE(error, nullptr) << status;
        EXPECT_EQ(error->response().code, status);
        EXPECT_EQ(error->request().url, server.url("/v1/api/token"));
    }
}

TEST_F(HTTPStatusCodeBehaviourTests, ATransportFailurePassesUnchanged) {
    // Nothing is expected to listen on port 1, so the connection is refused and there is no status
    // to judge.
    auto result = Testing::performOnMain(*client, Operation(*Foundation::URL::create("http://127.0.0.1:1/")));

    EXPECT_EQ(result.error()->as<Foundation::URLError>()->code(), Foundation::URLError::Code::cannotConnectToHost);
}

TEST_F(HTTPStatusCodeBehaviourTests, AServiceErrorRecognisedBeforeItWinsOverTheStatusError) {
    // Order matters: the service error behaviour sees the answer first, and the status behaviour
    // then passes on the error it has already made.
    auto chain = Testing::makeLoopbackClient(
        {TevoKit::APIErrorBehaviour<TevoKit::OrvaneAPIError>::create(), HTTPStatusCodeBehaviour::create(empty)});

    auto recognised = call(*chain, HTTPTestAnswer{400, {}, R"({"type":"a","status":400,"code":3,"message":"No"})"});
    // This body lacks "message", so it does not decode as a service error, and the status 400
    // decides.
    auto unrecognised = call(*chain, HTTPTestAnswer{400, {}, R"({"type":"a","status":400,"code":3})"});

    EXPECT_EQ(*recognised.error()->as<TevoKit::OrvaneAPIError>(), TevoKit::OrvaneAPIError("a", 400, 3, "No"));
    EXPECT_TRUE(unrecognised.error()->is<HTTPClientError>());
}

TEST_F(HTTPStatusCodeBehaviourTests, TheErrorShowsRequestAndResponseUnderTheBehavioursConfiguration) {
    // One set of rules serves both sides: "username" opens a value in the request and "reason" one
    // in the response.
    HTTPLoggingConfig config({HTTPHeaderKey::contentType(), HTTPHeaderKey::authorization()}, {"username", "reason"},
                             LogModifier::private_());
    auto showing = Testing::makeLoopbackClient({HTTPStatusCodeBehaviour::create(config)});

    auto result = call(*showing, HTTPTestAnswer{503, {{"Retry-After", "30"}}, R"({"reason":"busy","token":"t"})"});

    const auto* error = result.error()->as<HTTPServerError>();
    ASSERT_NE(error, nullptr);
    // Request and response are joined by a blank line. Authorization stays hidden although it is
    // allowed, as do "password" and "token", while Retry-After and the lengths are hidden because
    // they are not on the list.
    const std::string expected = "REQUEST:\nPOST: " + server.url("/v1/api/token").absoluteString() +
                                 "\nHeader: Authorization: <private>\nHeader: Content-Length: <private>\n"
                                 "Header: Content-Type: application/json\nBody: {\n  \"password\" : \"<private>\",\n"
                                 "  \"username\" : \"ann\"\n}\n\nRESPONSE:\nURL: " +
                                 server.url("/v1/api/token").absoluteString() +
                                 "\nCode: 503\nHeader: Content-Length: <private>\nHeader: Retry-After: <private>\n"
                                 "Body: {\n  \"reason\" : \"busy\",\n  \"token\" : \"<private>\"\n}";
    EXPECT_EQ(error->logValue().external(), expected);
    // The description equals the external text, so printing the error reveals no more than the log
    // does.
    EXPECT_EQ(error->description(), expected);
    // The internal text still holds the password, so it must not be used where the external one is
    // meant.
    EXPECT_NE(error->logValue().internal().find("hunter2"), std::string::npos);
}

}  // namespace
