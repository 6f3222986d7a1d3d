/*
 * Sends calls through a client whose single behaviour turns a service error body into a typed
 * failure. The operations have no answer value, so a failure comes from the behaviour or the
 * transport and not from decoding.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/URL/URLError.hpp"
#include "TevoKit/Sources/Networking/Behaviours/APIErrorBehaviour.hpp"
#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using Testing::HTTPTestAnswer;
using TevoKit::APIErrorBehaviour;
using TevoKit::OrvaneAPIError;

constexpr const char* serviceError = R"({"type":"auth","status":400,"code":3,"message":"Bad password"})";

class APIErrorBehaviourTests : public ::testing::Test {
protected:
    // An operation without an answer value succeeds for whatever passes the behaviour.
    Base::Result<void> call(HTTPTestAnswer answer) {
        server.answer("POST", "/v1/api/token", std::move(answer));
        // The lambda builds a POST request, matching the method and path for which the answer was
        // just registered.
        return Testing::performOnMain(*client, Testing::RequestOperation<void>([this] {
            return TevoKit::HTTPRequest(TevoKit::HTTPMethod::post(), server.url("/v1/api/token"), {}, {},
                                        TevoKit::HTTPBody::none());
        }));
    }

    Testing::HTTPTestServer server;
    std::shared_ptr<TevoKit::APIClient> client =
        Testing::makeLoopbackClient({APIErrorBehaviour<OrvaneAPIError>::create()});
};

TEST_F(APIErrorBehaviourTests, AnErrorBodyBecomesTheServiceErrorWhateverTheStatus) {
    // The body decides and not the status: the same text fails the call with 400 and with 200. The
    // status inside the error comes from the JSON, so it is 400 both times.
    for (int status : {400, 200}) {
        auto result = call(HTTPTestAnswer{status, {}, serviceError});

        ASSERT_TRUE(result.isFailure()) << status;
        EXPECT_EQ(*result.error()->as<OrvaneAPIError>(), OrvaneAPIError("auth", 400, 3, "Bad password")) << status;
    }
}

// The look at the text before any reading must not miss a key written with an escape.
TEST_F(APIErrorBehaviourTests, AnErrorBodyWithEscapedKeysIsStillTheServiceError) {
    auto result =
        call(HTTPTestAnswer{400, {}, R"({"\u0074ype":"auth","status":400,"code":3,"message":"Bad password"})"});

    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(*result.error()->as<OrvaneAPIError>(), OrvaneAPIError("auth", 400, 3, "Bad password"));
}

TEST_F(APIErrorBehaviourTests, AnAnswerThatIsNoErrorBodyPassesUnchanged) {
    // The bodies in turn lack the message, give the status as a string, mention the key names only
    // inside a value, are not JSON, and are empty. Each passes although the HTTP status is 400.
    const char* bodies[] = {
        R"({"type":"auth","status":400,"code":3})",
        R"({"type":"auth","status":"400","code":3,"message":"Bad password"})",
        R"({"note":"type status code message"})",
        "not json",
        "",
    };
    for (const char* body : bodies) EXPECT_TRUE(call(HTTPTestAnswer{400, {}, body}).isSuccess()) << body;
}

TEST_F(APIErrorBehaviourTests, ATransportFailurePassesUnchanged) {
    // The test counts on nothing listening at this port, so there is no response to examine and
    // the connection error must come through as it is.
    auto result = Testing::performOnMain(
        *client, Testing::RequestOperation<void>(*Foundation::URL::create("http://127.0.0.1:1/")));

    EXPECT_EQ(result.error()->as<Foundation::URLError>()->code(), Foundation::URLError::Code::cannotConnectToHost);
}

}  // namespace
