/*
 * Runs operations against a local server through a client whose single behaviour is the
 * validation, and checks which statuses become errors. An operation takes part by also deriving
 * from the validatable interface and listing the codes it accepts. A refusal has to carry the
 * response it refused, while a failure that never had a response has to arrive as it was.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/URL/URLError.hpp"
#include "TevoKit/Sources/Networking/Behaviours/OperationValidationBehaviour.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using Testing::HTTPTestAnswer;
using TevoKit::OperationValidationBehaviour;
using ValidationError = OperationValidationBehaviour::ValidationError;

struct CheckedOperation : Testing::RequestOperation<void>, TevoKit::ValidatableOperation {
    // Inside the initializers the name accepted means the parameter, which hides the member, so
    // the caller's list is moved into the field.
    CheckedOperation(Foundation::URL url, std::vector<int> accepted)
        : RequestOperation(std::move(url)), accepted(std::move(accepted)) {}
    std::vector<int> validStatusCodes() const override { return accepted; }

    std::vector<int> accepted;
};

}  // namespace

// Used at global scope, so the unnamed namespace closes before it and opens again after it.
BASE_TYPE_NAME(CheckedOperation, "CheckedOperation");

namespace {

class OperationValidationBehaviourTests : public ::testing::Test {
protected:
    Testing::HTTPTestServer server;
    std::shared_ptr<TevoKit::APIClient> client = Testing::makeLoopbackClient({OperationValidationBehaviour::create()});
};

TEST_F(OperationValidationBehaviourTests, RefusesTheStatusCodesTheOperationDoesNotAccept) {
    struct Case {
        int status;
        std::vector<int> accepted;
        bool passes;
    };
    // An empty list accepts nothing, so even 200 is refused; it does not switch the check off.
    const Case cases[] = {
        {204, {200, 204}, true},
        {201, {200, 204}, false},
        {200, {}, false},
    };
    for (const auto& test : cases) {
        server.answer("GET", "/items", HTTPTestAnswer{test.status, {{"X-Reason", "quota"}}, "full"});
        auto result = Testing::performOnMain(*client, CheckedOperation(server.url("/items"), test.accepted));

        EXPECT_EQ(result.isSuccess(), test.passes) << test.status;
        // Null for a success and also for a failure of another type. The else branch then fails
        // the test if a refusal was expected, so a wrong error type is noticed.
        if (const auto* refused = result.isFailure() ? result.error()->as<ValidationError>() : nullptr) {
            EXPECT_EQ(refused->response().code, test.status);
            EXPECT_EQ(refused->response().data->toString(), "full");
            EXPECT_EQ(refused->description(), "OperationValidationBehaviour.ValidationError.invalidStatusCode(" +
                                                  std::to_string(test.status) + ")");
        } else {
            EXPECT_TRUE(test.passes) << test.status;
        }
    }
}

TEST_F(OperationValidationBehaviourTests, OperationsThatAcceptAnyStatusAndTransportFailuresPassUnchanged) {
    server.answer("GET", "/items", HTTPTestAnswer{201, {}, ""});
    // This operation lists no codes, so its 201 is not compared with anything.
    auto unchecked = Testing::performOnMain(*client, Testing::RequestOperation<void>(server.url("/items")));
    // The connection itself is expected to fail, so there is no status to compare with 200 and the
    // URL error must come through.
    auto unreachable =
        Testing::performOnMain(*client, CheckedOperation(*Foundation::URL::create("http://127.0.0.1:1/"), {200}));

    EXPECT_TRUE(unchecked.isSuccess());
    EXPECT_EQ(unreachable.error()->as<Foundation::URLError>()->code(), Foundation::URLError::Code::cannotConnectToHost);
}

}  // namespace
