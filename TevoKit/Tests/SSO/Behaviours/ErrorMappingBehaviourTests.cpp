#include "TevoKit/Sources/SSO/Behaviours/ErrorMappingBehaviour.hpp"

#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/OrvaneAPIError.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using Testing::HTTPTestAnswer;
using TevoKit::APIBehaviour;
using TevoKit::ErrorMappingBehaviour;
using TevoKit::OrvaneAPIError;

class ErrorMappingBehaviourTests : public ::testing::Test {
protected:
    Base::Result<void> call(HTTPTestAnswer answer) {
        server.answer("GET", "/v1/api/my/factors", std::move(answer));
        return Testing::performOnMain(*client, Testing::RequestOperation<void>(server.url("/v1/api/my/factors")));
    }

    Testing::HTTPTestServer server;
    std::shared_ptr<TevoKit::APIClient> client = Testing::makeLoopbackClient({ErrorMappingBehaviour::create()});
};

TEST_F(ErrorMappingBehaviourTests, TheServicesErrorBodyFailsWithTheAnswersStatusAndTheReason) {
    const char* body = R"({"code":1037,"message":"M","data":{"id":"I","reason":"R"},"type":"extra"})";
    for (int status : {400, 200, 503}) {
        auto result = call(HTTPTestAnswer{status, {}, body});

        ASSERT_TRUE(result.isFailure()) << status;
        EXPECT_EQ(*result.error()->as<OrvaneAPIError>(), OrvaneAPIError("I", status, 1037, "R")) << status;
    }
}

TEST_F(ErrorMappingBehaviourTests, AnyOtherBodyPassesUnchanged) {
    const char* bodies[] = {
        R"({"code":1037,"data":{"id":"I","reason":"R"}})",
        R"({"code":"1037","message":"M","data":{"id":"I","reason":"R"}})",
        R"({"code":1037,"message":"M","data":{"id":"I"}})",
        R"({"code":1037,"message":"M","data":["I","R"]})",
        R"({"code":1,"message":"M","data":"token"})",
        R"({"code":1037,"message":null,"data":{"id":"I","reason":"R"}})",
        "[]",
        "<html>",
        "",
    };
    for (const char* body : bodies) EXPECT_TRUE(call(HTTPTestAnswer{400, {}, body}).isSuccess()) << body;
}

TEST_F(ErrorMappingBehaviourTests, FailuresAndRetriesPassUntouched) {
    auto behaviour = ErrorMappingBehaviour::create();
    Testing::RequestOperation<void> operation(server.url("/"));
    TevoKit::AnyAPIOperation any(operation);
    auto request = Testing::RequestOperation<void>::get(server.url("/"));
    std::vector<APIBehaviour::ResponseResult> passed;
    auto next = [&](APIBehaviour::ResponseResult result) { passed.push_back(result); };

    Base::AnyError error(OrvaneAPIError("t", 500, 1, "m"));
    behaviour->operationReceived(client, any, request, APIBehaviour::ResponseResult::failure(error), next);
    behaviour->operationReceived(client, any, request,
                                 APIBehaviour::ResponseResult::retry(Dispatch::DispatchTimeInterval::milliseconds(7)),
                                 next);

    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[0].error()->as<OrvaneAPIError>(), error.as<OrvaneAPIError>());
    EXPECT_EQ(*passed[1].delay(), Dispatch::DispatchTimeInterval::milliseconds(7));
}

}  // namespace

namespace {

TEST_F(ErrorMappingBehaviourTests, AnErrorBodyWithEscapedKeysStillMaps) {
    auto result = call(HTTPTestAnswer{401, {}, R"({"code":-1,"message":"M","data":{"id":"I","re\u0061son":"R"}})"});

    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(*result.error()->as<OrvaneAPIError>(), OrvaneAPIError("I", 401, -1, "R"));
}

}  // namespace
