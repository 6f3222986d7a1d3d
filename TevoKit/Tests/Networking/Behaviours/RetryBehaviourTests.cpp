/*
 * Counts the requests that reach a scripted local server to check when the retry behaviour repeats
 * a call, when it gives up and when it forgets its count. A test scripts the statuses, performs an
 * operation and lets the fixture run the main queue, moving a manual clock over each delay.
 * Recorders stand before and behind the retry behaviour: the first can replace an answer on its
 * way in, the second shows what came out. Since counts are kept by key, a later call in the same
 * test reveals whether an earlier one left its count behind.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "Platform/Dispatch/ManualClock.hpp"
#include "TevoKit/Sources/Networking/Behaviours/RetryBehaviour.hpp"
#include "testing/DeliveredResults.hpp"
#include "testing/Greeting.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RecordingBehaviour.hpp"

namespace {

using Dispatch::DispatchTimeInterval;
using Testing::HTTPTestAnswer;
using TevoKit::APIBehaviour;
using TevoKit::APIBehavioursStrategy;
using TevoKit::HTTPResponse;
using TevoKit::Retry;
using TevoKit::Timeout;
using ResponseResult = APIBehaviour::ResponseResult;

using Testing::Greeting;
using Testing::GreetingOperation;

class TeapotError final : public Base::Error {
public:
    std::string description() const override { return "no coffee"; }
};

// Asks for a retry after two seconds on 503 and throws on 418, counted under its key.
class RetryableGreeting final : public GreetingOperation, public TevoKit::RetryableOperation {
public:
    RetryableGreeting(Foundation::URL url, std::optional<Timeout> timeout, std::string key = "greeting")
        : GreetingOperation(std::move(url)), timeout_(timeout), key_(std::move(key)) {}

    // Without a timeout of its own the operation falls back on the interface's default, which the
    // limit test pins at 5 requests.
    Timeout timeout() const override { return timeout_ ? *timeout_ : RetryableOperation::timeout(); }
    // Separate operation objects with an equal key share one count, and the tests here all use the
    // default key.
    Base::AnyHashable retryKey() const override { return Base::AnyHashable(std::string(key_)); }
    std::optional<Retry> retry(const HTTPResponse& response) const override {
        if (response.code == 418) throw TeapotError();
        if (response.code == 503) return Retry(DispatchTimeInterval::seconds(2));
        return std::nullopt;
    }

private:
    std::optional<Timeout> timeout_;
    std::string key_;
};

}  // namespace

BASE_TYPE_NAME(RetryableGreeting, "RetryableGreeting");

namespace {

class RetryBehaviourTests : public ::testing::Test {
protected:
    void SetUp() override {
        // Answers with the statuses scripted in order, then 200.
        server.answer("GET", "/greeting", [this](const Testing::HTTPTestRequest&) {
            // The test and the server's handler share the list, so both take the mutex.
            std::lock_guard lock(mutex);
            // The status also becomes the greeting's text, so a result tells which answer was
            // passed on: a 503 gives the text 503.
            int status = statuses.empty() ? 200 : statuses.front();
            if (!statuses.empty()) statuses.erase(statuses.begin());
            return HTTPTestAnswer{status, {}, R"({"text":")" + std::to_string(status) + R"("})"};
        });
    }

    void script(std::vector<int> answers) {
        // Replaces what is left of an earlier script, so unused answers do not run into the next
        // call.
        std::lock_guard lock(mutex);
        statuses = std::move(answers);
    }

    // Performs the operation on the main context and drives it to its result; gives the result with the
    // number of requests sent meanwhile.
    template <class Op>
    std::pair<Base::Result<Greeting>, std::size_t> perform(Op operation) {
        // The server's list still holds the requests of earlier calls, so only the difference
        // belongs to this one.
        auto sent = server.requests().size();
        Testing::DeliveredResults<Greeting> delivered;
        client->perform(std::move(operation), APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                        delivered.completion());
        drive(delivered);
        return {delivered.first(), server.requests().size() - sent};
    }

    // Runs the main queue, moving the clock over each retry delay once the retry has been answered, until
    // the call delivers.
    void drive(const Testing::DeliveredResults<Greeting>& delivered) {
        // The number of retries grows over the whole test, so only one above handled means a new
        // retry.
        auto progressed = [&] { return !delivered.deliveries().empty() || retriesSeen() > handled; };
        // With a limit of 3 and nothing but 503 answers the body runs twice, once for each retry,
        // and the third answer delivers. A wait that runs out also ends the loop, and the check
        // after it then fails because nothing was delivered.
        while (Dispatch::MainQueue::runUntil(progressed, 10) && delivered.deliveries().empty()) {
            handled = retriesSeen();
            clock.advance(2.0);
        }
        // Brings handled level again, so the next call does not take an old retry for its own and
        // move the clock too early.
        handled = retriesSeen();
        EXPECT_EQ(delivered.deliveries().size(), 1u);
    }

    std::size_t retriesSeen() const {
        // Read from the recorder behind the retry behaviour, as the one in front sees the answer
        // before it is turned into a retry.
        auto inputs = after->receivedInputs();
        return std::count_if(inputs.begin(), inputs.end(),
                             [](const ResponseResult& result) { return result.isRetry(); });
    }

    Dispatch::ManualClock clock;
    Testing::HTTPTestServer server;
    std::mutex mutex;
    std::vector<int> statuses;
    std::size_t handled = 0;
    std::shared_ptr<Testing::HookJournal> journal = std::make_shared<Testing::HookJournal>();
    std::shared_ptr<Testing::RecordingBehaviour> before = Testing::RecordingBehaviour::create("before", journal);
    std::shared_ptr<Testing::RecordingBehaviour> after = Testing::RecordingBehaviour::create("after", journal);
    // The order matters: what the first recorder returns is what the retry behaviour judges, and
    // the last one receives its verdict.
    std::shared_ptr<TevoKit::APIClient> client =
        Testing::makeLoopbackClient({before, TevoKit::RetryBehaviour::create(), after});
};

TEST_F(RetryBehaviourTests, SendsARetryWorthyRequestUpToItsLimitThenPassesTheLastAnswerOn) {
    struct Case {
        std::optional<Timeout> timeout;
        std::size_t requests;
    };
    // The limit counts requests, not repeats: with 3, two answers are retried and the third is
    // passed on. The first request is sent whatever the limit, so 1, 0 and -1 all give one.
    const Case cases[] = {{std::nullopt, 5},
                          {Timeout::count(3), 3},
                          {Timeout::count(1), 1},
                          {Timeout::count(0), 1},
                          {Timeout::count(-1), 1}};
    for (const auto& c : cases) {
        // Ten answers are more than any case uses; a list that ran dry would answer 200 and end
        // the retries early.
        script(std::vector<int>(10, 503));
        auto [result, requests] = perform(RetryableGreeting(server.url("/greeting"), c.timeout));

        auto limit = c.timeout ? c.timeout->count() : 5;
        EXPECT_EQ(requests, c.requests) << limit;
        // Reaching the limit is not an error: the last 503 is decoded and delivered as a success.
        EXPECT_EQ(result.get().text, "503") << limit;
    }
    EXPECT_EQ(*after->receivedInputs().at(0).delay(), DispatchTimeInterval::seconds(2));
}

TEST_F(RetryBehaviourTests, AnAnswerWithoutARetryClearsTheCount) {
    // The first call counts 1 and 2, then 200 clears the key. The second counts 1, 2, 3 and passes
    // its third 503 on. Had the 2 remained, its first 503 would have reached the limit after one
    // request.
    script({503, 503, 200, 503, 503, 503, 503});
    auto [first, firstRequests] = perform(RetryableGreeting(server.url("/greeting"), Timeout::count(3)));
    auto [second, secondRequests] = perform(RetryableGreeting(server.url("/greeting"), Timeout::count(3)));

    EXPECT_EQ(first.get().text, "200");
    EXPECT_EQ(firstRequests, 3u);
    EXPECT_EQ(secondRequests, 3u);
}

TEST_F(RetryBehaviourTests, AFailureOrAnEarlierRetryPassesUnchangedAndClearsTheCount) {
    // The behaviour before answers the second response with a failure and the sixth with a retry.
    int seen = 0;
    // The number runs on over all three calls: the first takes responses 1 and 2, the second 3 and
    // 4, the third 5 to 8.
    before->received = [&seen](ResponseResult response) {
        ++seen;
        if (seen == 2) return ResponseResult::failure(TeapotError());
        if (seen == 6) return ResponseResult::retry(DispatchTimeInterval::seconds(2));
        return response;
    };
    script(std::vector<int>(10, 503));
    auto [failed, failedRequests] = perform(RetryableGreeting(server.url("/greeting"), Timeout::count(2)));
    auto [afterFailure, afterFailureRequests] = perform(RetryableGreeting(server.url("/greeting"), Timeout::count(2)));
    auto [afterRetry, afterRetryRequests] = perform(RetryableGreeting(server.url("/greeting"), Timeout::count(2)));

    EXPECT_TRUE(failed.error()->is<TeapotError>());
    EXPECT_EQ(failedRequests, 2u);
    EXPECT_EQ(afterFailureRequests, 2u);
    // Counted 1, the earlier retry, then 1 and 2 again.
    EXPECT_EQ(afterRetryRequests, 4u);
    EXPECT_EQ(afterRetry.get().text, "503");
}

TEST_F(RetryBehaviourTests, AThrowingRetryDecisionFailsTheCallAndClearsTheCount) {
    // The first call counts 1, then the 418 makes the operation throw and that error becomes its
    // result. The second call can send two requests only if the 1 was cleared.
    script({503, 418, 503, 503});
    auto [failed, failedRequests] = perform(RetryableGreeting(server.url("/greeting"), Timeout::count(2)));
    auto [passed, passedRequests] = perform(RetryableGreeting(server.url("/greeting"), Timeout::count(2)));

    EXPECT_TRUE(failed.error()->is<TeapotError>());
    EXPECT_EQ(failedRequests, 2u);
    EXPECT_EQ(passedRequests, 2u);
}

TEST_F(RetryBehaviourTests, OnlyRetryableOperationsAreRetriedAndEqualKeysShareOneCount) {
    script(std::vector<int>(10, 503));
    // This operation does not derive from the retryable interface, so its 503 is delivered at
    // once.
    auto [plain, plainRequests] = perform(GreetingOperation(server.url("/greeting")));
    EXPECT_EQ(plainRequests, 1u);
    EXPECT_EQ(plain.get().text, "503");

    // A call's retry is pending when another with the same key and a limit of 2 counts 2 and clears the
    // key, so the pending call counts from 1 again: one request, then five more.
    script(std::vector<int>(12, 503));
    auto sent = server.requests().size();
    Testing::DeliveredResults<Greeting> pending;
    client->perform(RetryableGreeting(server.url("/greeting"), Timeout::count(5)), APIBehavioursStrategy::all(),
                    Core::ExecutionContext::main(), pending.completion());
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return retriesSeen() == handled + 1; }, 10));
    // Marks the pending retry as handled. Otherwise the next perform would take it for progress
    // and move the clock, sending the pending call again before the other one has finished.
    handled = retriesSeen();
    auto [shared, sharedRequests] = perform(RetryableGreeting(server.url("/greeting"), Timeout::count(2)));
    EXPECT_EQ(sharedRequests, 1u);

    clock.advance(2.0);  // over the pending call's delay
    drive(pending);
    EXPECT_EQ(server.requests().size() - sent, 1u + 1u + 5u);
}

}  // namespace
