/*
 * Drives an API client against a local HTTP server and follows a call from building the request to
 * delivering the decoded answer. A request passes through willBegin of the chosen behaviours, is
 * sent and announced by didBegin, and its answer passes through received before completed and the
 * delivery. Two recording behaviours write to one shared journal, which makes the order between
 * them visible. The retry tests move a manual clock, and the cancellation tests hold a call at a
 * chosen stage so that the cancel arrives exactly there.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "Platform/Foundation/URL/URLError.hpp"
#include "TevoKit/Sources/Networking/APIClient.hpp"
#include "testing/DeliveredResults.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RecordingBehaviour.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using namespace std::chrono_literals;
using Dispatch::DispatchTimeInterval;
using Testing::DeliveredResults;
using Testing::HTTPTestAnswer;
using Testing::RecordingBehaviour;
using TevoKit::APIBehaviour;
using TevoKit::APIBehavioursStrategy;
using TevoKit::APIClient;
using TevoKit::HTTPHeader;
using TevoKit::HTTPRequest;
using TevoKit::HTTPResponse;
using ResponseResult = APIBehaviour::ResponseResult;

struct Greeting {
    std::string text;
    CODABLE(Greeting, text)
};
using GreetingOperation = Testing::RequestOperation<Greeting>;

// A separate error type lets the tests recognise a failure from building the request and tell it
// from transport and decoding errors.
class BuildError final : public Base::Error {
public:
    std::string description() const override { return "cannot build"; }
};

// Members are initialised in the order of their declaration, so the journal must come before the
// behaviours that write to it, and those before the client that takes them. The one route set up
// here is /greeting; the tests rely on the server answering 404 with an empty body for a path
// without an answer, such as /missing.
class APIClientTests : public ::testing::Test {
protected:
    void SetUp() override {
        server.answer("GET", "/greeting",
                      HTTPTestAnswer{200, {{"Content-Type", "application/json"}}, R"({"text":"hello"})"});
    }

    GreetingOperation greeting() const { return GreetingOperation(server.url("/greeting")); }

    Testing::HTTPTestServer server;
    std::shared_ptr<Testing::HookJournal> journal = std::make_shared<Testing::HookJournal>();
    std::shared_ptr<RecordingBehaviour> first = RecordingBehaviour::create("A", journal);
    std::shared_ptr<RecordingBehaviour> second = RecordingBehaviour::create("B", journal);
    std::shared_ptr<APIClient> client = Testing::makeLoopbackClient({first, second});
};

TEST_F(APIClientTests, RunsEveryHookInChainOrderAndDeliversTheDecodedAnswerOnTheContext) {
    DeliveredResults<Greeting> delivered;
    client->perform(greeting(), APIBehavioursStrategy::all(), Core::ExecutionContext::main(), delivered.completion());

    ASSERT_TRUE(delivered.waitFor(1));
    // Each stage runs through the whole chain before the next one starts, so both didBegin entries
    // come before the first received entry. Two behaviours with four hooks give eight entries.
    EXPECT_EQ(journal->entries(),
              (std::vector<std::string>{"A willBegin RequestOperation", "B willBegin RequestOperation",
                                        "A didBegin RequestOperation", "B didBegin RequestOperation",
                                        "A received RequestOperation", "B received RequestOperation",
                                        "A completed RequestOperation", "B completed RequestOperation"}));
    EXPECT_EQ(delivered.first().get().text, "hello");
    EXPECT_TRUE(delivered.deliveries().at(0).onMainThread);
    // The completion carries the transport's response next to the decoded result, whose type is
    // not fixed, so the value has to be asked for by type.
    auto completion = second->completions().at(0);
    EXPECT_EQ(completion.response->code, 200);
    EXPECT_EQ(completion.result.value<Greeting>()->text, "hello");
}

TEST_F(APIClientTests, EachHookSeesWhatTheOneBeforeHandedOnWhileCompletedSeesTheTransportsResponse) {
    // Changes a copy of the request and hands that on. Calling get() without a check is fine here
    // because the greeting request builds successfully.
    first->willBegin = [](APIBehaviour::RequestResult request) {
        auto changed = request.get();
        changed.addHeader(HTTPHeader("X-Added", std::string("by A")));
        return APIBehaviour::RequestResult(changed);
    };
    // Ignores the server's answer and puts another one with a different code and text in its
    // place, so each later observer shows which of the two it was given.
    first->received = [](ResponseResult) {
        return ResponseResult::success(HTTPResponse(299, {}, Foundation::Data::fromString(R"({"text":"replaced"})")));
    };
    DeliveredResults<Greeting> delivered;
    client->perform(greeting(), APIBehavioursStrategy::all(), Core::ExecutionContext::main(), delivered.completion());

    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(server.requests().at(0).header("X-Added"), "by A");
    // The greeting request brings no headers of its own, so the single header that B sees is the
    // one A added.
    EXPECT_EQ(second->willBeginInputs().at(0).get().headers().size(), 1u);
    EXPECT_EQ(second->receivedInputs().at(0).value()->code, 299);
    EXPECT_EQ(delivered.first().get().text, "replaced");
    // The server's 200 is reported here although B received 299 and the caller got the replaced
    // text: received changes what is decoded, not the response that completed is given.
    EXPECT_EQ(second->completions().at(0).response->code, 200);
}

TEST_F(APIClientTests, ARequestThatCannotBeBuiltStopsAfterWillBegin) {
    // The exception is thrown while the operation builds its request. The client has to catch it
    // and pass it to willBegin as a failed request result instead of letting it leave perform.
    GreetingOperation unbuildable([]() -> HTTPRequest { throw BuildError(); });
    DeliveredResults<Greeting> delivered;
    client->perform(unbuildable, APIBehavioursStrategy::all(), Core::ExecutionContext::main(), delivered.completion());

    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_TRUE(delivered.first().error()->is<BuildError>());
    EXPECT_TRUE(first->willBeginInputs().at(0).isFailure());
    // No transfer starts without a request, so didBegin, received and completed leave no entries,
    // and the caller still gets the error.
    EXPECT_EQ(journal->entries(),
              (std::vector<std::string>{"A willBegin RequestOperation", "B willBegin RequestOperation"}));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(APIClientTests, AWillBeginFailureReachesTheLaterBehavioursAndTheCaller) {
    // Replaces a good request with a failure. B's willBegin still runs and is given that failure,
    // so one failing behaviour does not cut the willBegin chain short.
    first->willBegin = [](APIBehaviour::RequestResult) { return APIBehaviour::RequestResult(BuildError()); };
    DeliveredResults<Greeting> delivered;
    client->perform(greeting(), APIBehavioursStrategy::all(), Core::ExecutionContext::main(), delivered.completion());

    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_TRUE(second->willBeginInputs().at(0).error()->is<BuildError>());
    EXPECT_TRUE(delivered.first().error()->is<BuildError>());
    EXPECT_TRUE(second->didBeginCancellables().empty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(APIClientTests, ARetryRepeatsTheWholeCallAfterItsDelayWithoutCompletingTheRetriedAttempt) {
    // The retry delay is measured on this clock, so the five seconds pass through advance() and
    // the test need not wait for them.
    Dispatch::ManualClock clock;
    first->received = RecordingBehaviour::retryingFirst(DispatchTimeInterval::seconds(5));
    auto operation = greeting();
    DeliveredResults<Greeting> delivered;
    client->perform(operation, APIBehavioursStrategy::all(), Core::ExecutionContext::main(), delivered.completion());

    // Six entries are willBegin, didBegin and received for both A and B. A completed entry for the
    // retried attempt would be the seventh.
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return journal->entries().size() == 6; }, 10));
    EXPECT_EQ(journal->entries().back(), "B received RequestOperation");
    EXPECT_TRUE(second->receivedInputs().at(0).isRetry());
    // At 4.999 of the 5 seconds the call must not have been repeated; the further 0.001 below
    // makes the delay complete.
    clock.advance(4.999);
    EXPECT_EQ(first->willBeginInputs().size(), 1u);

    clock.advance(0.001);
    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(delivered.first().get().text, "hello");
    // The operation builds its request anew for the second attempt, and the hooks up to received
    // run twice. Completed and the delivery to the caller happen once, for the attempt that ends
    // the call.
    EXPECT_EQ(operation.builds(), 2);
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(first->willBeginInputs().size(), 2u);
    EXPECT_EQ(first->didBeginCancellables().size(), 2u);
    EXPECT_EQ(first->receivedInputs().size(), 2u);
    EXPECT_EQ(first->completions().size(), 1u);
    EXPECT_EQ(delivered.deliveries().size(), 1u);
}

TEST_F(APIClientTests, CancellingBeforeWillBeginEndsCancelsTheTransferAsItStarts) {
    // A keeps its willBegin open, so there is no transfer yet when cancel() is called. The
    // cancellation has to be remembered and applied once the transfer exists, which is why the
    // call ends with the URL error for a cancelled load and still reaches completed.
    first->holdsWillBegin = true;
    DeliveredResults<Greeting> delivered;
    auto cancellable = client->perform(greeting(), APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                                       delivered.completion());
    cancellable.cancel();
    first->releaseWillBegin();

    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(delivered.first().error()->as<Foundation::URLError>()->code(), Foundation::URLError::Code::cancelled);
    EXPECT_EQ(first->completions().size(), 1u);
}

// A cancel during the delay does not end the call at once. The clock still has to reach the end of
// the delay; then the call is repeated and its transfer cancelled, which is why willBegin is seen
// twice.
TEST_F(APIClientTests, CancellingDuringARetryDelayCancelsTheRepeatedCall) {
    Dispatch::ManualClock clock;
    first->received = RecordingBehaviour::retryingFirst(DispatchTimeInterval::seconds(1));
    DeliveredResults<Greeting> delivered;
    auto cancellable = client->perform(greeting(), APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                                       delivered.completion());
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return first->receivedInputs().size() == 1; }, 10));

    cancellable.cancel();
    clock.advance(1.0);
    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(delivered.first().error()->as<Foundation::URLError>()->code(), Foundation::URLError::Code::cancelled);
    EXPECT_EQ(first->willBeginInputs().size(), 2u);
}

TEST_F(APIClientTests, CancellingDuringTheRepeatedAttemptCancelsItsTransfer) {
    Dispatch::ManualClock clock;
    std::atomic<int> served = 0;
    // The first request is answered at once and brings about the retry. The second is held back
    // for ten seconds, which leaves its transfer running when the cancel comes.
    server.answer("GET", "/slow-second", [&served](const Testing::HTTPTestRequest&) {
        auto delay = ++served == 1 ? 0ms : 10000ms;
        return HTTPTestAnswer{200, {}, R"({"text":"late"})", delay};
    });
    first->received = RecordingBehaviour::retryingFirst(DispatchTimeInterval::seconds(1));
    DeliveredResults<Greeting> delivered;
    auto cancellable = client->perform(GreetingOperation(server.url("/slow-second")), APIBehavioursStrategy::all(),
                                       Core::ExecutionContext::main(), delivered.completion());
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return first->receivedInputs().size() == 1; }, 10));
    clock.advance(1.0);
    // Waits until the second request has reached the server. Without this the cancel could fall
    // before the repeated transfer and test the retry delay again.
    ASSERT_TRUE(server.waitForRequests(2, 10s));

    // The cancellable was handed out for the first attempt, so it has to follow the call to the
    // transfer of the repeated one.
    cancellable.cancel();
    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(delivered.first().error()->as<Foundation::URLError>()->code(), Foundation::URLError::Code::cancelled);
    EXPECT_EQ(first->completions().size(), 1u);
}

TEST_F(APIClientTests, EachCallRunsTheBehavioursItsStrategyPicks) {
    auto extra = RecordingBehaviour::create("C", journal);
    struct Case {
        const char* name;
        APIBehavioursStrategy strategy;
        std::vector<std::string> willBegin;
    };
    // The strategies are the client's side of the same rules: prepending C and A to the client's A
    // and B gives C, A, A, B, so a behaviour listed twice has its hooks run twice.
    const Case cases[] = {
        {"all", APIBehavioursStrategy::all(), {"A", "B"}},
        {"none", APIBehavioursStrategy::none(), {}},
        {"only types", APIBehavioursStrategy::only<RecordingBehaviour>(), {"A", "B"}},
        {"only instances", APIBehavioursStrategy::only({second, extra}), {"B", "C"}},
        {"exclude types", APIBehavioursStrategy::exclude<RecordingBehaviour>(), {}},
        {"exclude instances", APIBehavioursStrategy::exclude({first}), {"B"}},
        {"appending", APIBehavioursStrategy::appending({extra}), {"A", "B", "C"}},
        {"prepending", APIBehavioursStrategy::prepending({extra, first}), {"C", "A", "A", "B"}},
    };
    for (const auto& test : cases) {
        // The journal keeps growing over all cases, so the entries from this position on are the
        // ones that belong to the current case.
        auto before = journal->entries().size();
        auto result = Testing::performOnMain(*client, greeting(), test.strategy);

        EXPECT_EQ(result.get().text, "hello") << test.name;
        std::vector<std::string> willBegin;
        auto entries = journal->entries();
        for (auto entry = entries.begin() + before; entry != entries.end(); ++entry) {
            // An entry starts with the behaviour's name, so the first character is enough as long
            // as the names used here are single letters. The spaces in the search text match the
            // hook's name as a whole word.
            if (entry->find(" willBegin ") != std::string::npos) willBegin.push_back(entry->substr(0, 1));
        }
        EXPECT_EQ(willBegin, test.willBegin) << test.name;
    }
}

TEST_F(APIClientTests, AClientReleasedBeforeWillBeginEndsNeverCompletes) {
    // Holding willBegin keeps the call pending while the fixture gives up its client. The pending
    // call must not keep the client alive, so releasing the hook afterwards sends no request and
    // delivers nothing.
    first->holdsWillBegin = true;
    DeliveredResults<Greeting> delivered;
    client->perform(greeting(), APIBehavioursStrategy::only({first}), Core::ExecutionContext::main(),
                    delivered.completion());
    client.reset();
    first->releaseWillBegin();

    // Runs what is waiting on the main queue first, so that a delivery already queued there would
    // be noticed by the check below.
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(delivered.deliveries().empty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(APIClientTests, NoBehavioursSendTheRequestUnchanged) {
    DeliveredResults<Greeting> delivered;
    client->perform(greeting(), APIBehavioursStrategy::none(), Core::ExecutionContext::main(), delivered.completion());

    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(delivered.first().get().text, "hello");
    EXPECT_TRUE(journal->entries().empty());
}

// Nothing is decoded for a void operation, so even a 404 with no body is a success. The status is
// still visible to behaviours in completed, where the result describes itself as an empty value.
TEST_F(APIClientTests, AnOperationWithoutAnAnswerValueSucceedsWhateverTheStatus) {
    Testing::RequestOperation<void> missing(server.url("/missing"));
    DeliveredResults<void> delivered;
    client->perform(missing, APIBehavioursStrategy::all(), Core::ExecutionContext::main(), delivered.completion());

    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_TRUE(delivered.first().isSuccess());
    EXPECT_EQ(first->completions().at(0).response->code, 404);
    EXPECT_EQ(first->completions().at(0).result.description(), "()");
}

// The path is the same as for the void operation, but a Greeting has to be decoded here and an
// empty body is not valid JSON. Decoding takes place before completed, so the behaviours see the
// failure too.
TEST_F(APIClientTests, ADecodableAnswerWithAnEmptyBodyFailsWithTheDecodersError) {
    GreetingOperation empty(server.url("/missing"));
    DeliveredResults<Greeting> delivered;
    client->perform(empty, APIBehavioursStrategy::all(), Core::ExecutionContext::main(), delivered.completion());

    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_TRUE(delivered.first().error()->is<Foundation::DecodingError>());
    EXPECT_TRUE(second->completions().at(0).result.isFailure());
}

struct Stamp {
    Foundation::Date date;
    CODABLE(Stamp, date)
};

TEST_F(APIClientTests, AHostSetDecoderAppliesToLaterDecodings) {
    server.answer("GET", "/stamp", HTTPTestAnswer{200, {}, R"({"date":0})"});
    // Performs a whole new call each time, so every use decodes with the default decoder set at
    // that moment.
    auto decode = [&] {
        DeliveredResults<Stamp> delivered;
        client->perform(Testing::RequestOperation<Stamp>(server.url("/stamp")), APIBehavioursStrategy::none(),
                        Core::ExecutionContext::main(), delivered.completion());
        EXPECT_TRUE(delivered.waitFor(1));
        return delivered.first().get().date.timeIntervalSince1970();
    };
    // By default the decoder counts a number as seconds from the start of 2001, so 0 in the JSON
    // lies 978307200 seconds after 1970.
    EXPECT_EQ(decode(), 978307200.0);

    // The default decoder is set on the class and not on one client, so the original is kept and
    // put back at the end; otherwise the change would carry over into other tests.
    auto original = APIClient::defaultJSONDecoder();
    auto decoder = std::make_shared<Foundation::JSONDecoder>();
    decoder->dateDecodingStrategy = Foundation::JSONDecoder::DateDecodingStrategy::secondsSince1970;
    APIClient::setDefaultJSONDecoder(decoder);
    EXPECT_EQ(decode(), 0.0);

    // Null puts a default decoder back rather than leaving nothing to decode with.
    APIClient::setDefaultJSONDecoder(nullptr);
    EXPECT_EQ(decode(), 978307200.0);
    APIClient::setDefaultJSONDecoder(original);
}

TEST_F(APIClientTests, PerformingSynchronouslyGivesWhatPerformDelivers) {
    // Takes no execution context or completion, yet runs the same hooks, as the single completed
    // entry shows.
    auto result = client->performSynchronously(greeting(), APIBehavioursStrategy::all());

    EXPECT_EQ(result.get().text, "hello");
    EXPECT_EQ(first->completions().size(), 1u);
}

}  // namespace
