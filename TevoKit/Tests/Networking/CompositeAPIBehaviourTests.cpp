/*
 * Calls a composite behaviour directly, without a client or server, to check how it passes
 * requests and responses along its list. Each behaviour gets the value that the one before it
 * handed to its continuation, and the last hands on to the caller. The continuations store what
 * they get in optionals, which stay empty for as long as a behaviour holds the chain.
 */
#include <gtest/gtest.h>

#include "TevoKit/Sources/Networking/CompositeAPIBehaviour.hpp"
#include "testing/RecordingBehaviour.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using TevoKit::APIBehaviour;
using TevoKit::CompositeAPIBehaviour;
using TevoKit::HTTPRequest;
using TevoKit::HTTPResponse;

const auto url = *Foundation::URL::create("http://127.0.0.1/greeting");
// Built from the URL above, so the two must keep this order: globals in one file are initialized
// from top to bottom.
const TevoKit::AnyAPIOperation operation{Testing::RequestOperation<void>(url)};

TEST(CompositeAPIBehaviourTests, AnEmptyCompositeHandsValuesOnAtOnce) {
    auto composite = CompositeAPIBehaviour::create({});
    std::optional<APIBehaviour::RequestResult> request;
    std::optional<APIBehaviour::ResponseResult> response;

    composite->operationWillBegin(nullptr, operation, HTTPRequest(Testing::RequestOperation<void>::get(url)),
                                  [&](APIBehaviour::RequestResult handedOn) { request = handedOn; });
    const HTTPResponse noContent(204, {}, Foundation::Data());
    composite->operationReceived(nullptr, operation, Testing::RequestOperation<void>::get(url),
                                 APIBehaviour::ResponseResult::success(noContent),
                                 [&](APIBehaviour::ResponseResult handedOn) { response = handedOn; });

    // Nothing is run or waited for in between, so the composite must have called both
    // continuations before its methods returned.
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->get().url, url);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->value()->code, 204);
}

TEST(CompositeAPIBehaviourTests, ChainsWillBeginAndReceivedThroughEachBehavioursContinuation) {
    auto journal = std::make_shared<Testing::HookJournal>();
    auto first = Testing::RecordingBehaviour::create("A", journal);
    auto second = Testing::RecordingBehaviour::create("B", journal);
    // The first behaviour now keeps its continuation until it is released, which shows whether the
    // composite really waits for it.
    first->holdsWillBegin = true;
    second->received = [](APIBehaviour::ResponseResult) {
        return APIBehaviour::ResponseResult::retry(Dispatch::DispatchTimeInterval::milliseconds(1));
    };
    auto composite = CompositeAPIBehaviour::create({first, second});
    std::optional<APIBehaviour::RequestResult> request;
    std::optional<APIBehaviour::ResponseResult> response;

    composite->operationWillBegin(nullptr, operation, HTTPRequest(Testing::RequestOperation<void>::get(url)),
                                  [&](APIBehaviour::RequestResult handedOn) { request = handedOn; });
    // While the first one holds on, neither the second behaviour nor the caller may have been
    // reached.
    EXPECT_FALSE(request.has_value());
    EXPECT_TRUE(second->willBeginInputs().empty());
    // Lets the chain go on to the second behaviour and then to the caller, with no further call to
    // the composite.
    first->releaseWillBegin();
    composite->operationReceived(nullptr, operation, Testing::RequestOperation<void>::get(url),
                                 APIBehaviour::ResponseResult::success(HTTPResponse(200, {})),
                                 [&](APIBehaviour::ResponseResult handedOn) { response = handedOn; });

    EXPECT_TRUE(request.has_value());
    // The success went in, but the second behaviour's retry comes out: the last one's result
    // counts.
    EXPECT_EQ(*response->delay(), Dispatch::DispatchTimeInterval::milliseconds(1));
    // Responses run through the list in the same order as requests, not in reverse.
    EXPECT_EQ(journal->entries(),
              (std::vector<std::string>{"A willBegin RequestOperation", "B willBegin RequestOperation",
                                        "A received RequestOperation", "B received RequestOperation"}));
}

}  // namespace
