/*
 * Checks that each attempt of a request is covered by a background task of its own, which ends
 * when the attempt completes, is answered with a retry or runs out of time. One task manager
 * forwards to the application and counts the calls, while another keeps the tasks itself so that a
 * test can expire a chosen one. Besides the number of open tasks, the tests compare how often
 * tasks were begun and ended, which would reveal a task ended twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <unordered_map>

#include "Platform/Dispatch/ManualClock.hpp"
#include "Platform/Foundation/URL/URLError.hpp"
#include "TevoKit/Sources/Networking/Behaviours/BackgroundTaskBehaviour.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RecordingBehaviour.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using namespace std::chrono_literals;
using Testing::DeliveredResults;
using Testing::HTTPTestAnswer;
using TevoKit::APIBehaviour;
using TevoKit::BackgroundTaskBehaviour;
using TevoKit::BackgroundTaskManager;
using UIKit::UIApplication;
using Operation = Testing::RequestOperation<void>;

// The application's background tasks, counting what the behaviour asks of them.
class CountingTasks final : public BackgroundTaskManager {
public:
    UIKit::UIBackgroundTaskIdentifier beginBackgroundTask(const std::optional<std::string>& withName,
                                                          std::function<void()> expirationHandler) override {
        // Counts the request and then passes it on, so the task really exists in the application
        // and can be found by its name or expired there.
        ++begun;
        return application->beginBackgroundTask(withName, std::move(expirationHandler));
    }
    void endBackgroundTask(UIKit::UIBackgroundTaskIdentifier identifier) override {
        ++ended;
        application->endBackgroundTask(identifier);
    }

    const std::shared_ptr<BackgroundTaskManager> application =
        BackgroundTaskManager::application(UIApplication::shared());

    std::atomic<int> begun = 0;
    std::atomic<int> ended = 0;
};

class BackgroundTaskBehaviourTests : public ::testing::Test {
protected:
    // The application's running tasks named after the URL.
    static std::size_t runningFor(const Foundation::URL& url) {
        auto tasks = UIApplication::shared()->backgroundTasks();
        // Task names are optional, so the address is wrapped in an optional for the comparison and
        // a task without a name does not match.
        return std::ranges::count(tasks, std::optional(url.absoluteString()), &UIApplication::BackgroundTask::name);
    }

    Testing::HTTPTestServer server;
    std::shared_ptr<CountingTasks> manager = std::make_shared<CountingTasks>();
    std::shared_ptr<Testing::HookJournal> journal = std::make_shared<Testing::HookJournal>();
    std::shared_ptr<Testing::RecordingBehaviour> retrying = Testing::RecordingBehaviour::create("retry", journal);
    // The retrying behaviour stands first, so the background behaviour after it is given the retry
    // and can end the attempt's task.
    std::shared_ptr<TevoKit::APIClient> client =
        Testing::makeLoopbackClient({retrying, BackgroundTaskBehaviour::create(manager)});
    Foundation::URL url = server.url("/upload");
};

TEST_F(BackgroundTaskBehaviourTests, ARequestRunsInABackgroundTaskNamedAfterItsAddressUntilItCompletes) {
    DeliveredResults<void> delivered;
    client->perform(Operation(url), TevoKit::APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                    delivered.completion());
    // Checked straight after perform, before waiting for anything: the task has to begin during
    // the call to perform itself. No answer is set for /upload here, which does no harm since a
    // void operation accepts whatever status comes back.
    EXPECT_EQ(runningFor(url), 1u);

    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(runningFor(url), 0u);
    EXPECT_EQ(manager->begun, 1);
    EXPECT_EQ(manager->ended, 1);
}

TEST_F(BackgroundTaskBehaviourTests, RunningOutOfTimeCancelsTheCallAndEndsItsTaskOnce) {
    // The answer is held back for ten seconds, so it is the expiry and not the server that ends
    // the call.
    server.answer("GET", "/upload", HTTPTestAnswer{200, {}, "", 10000ms});
    DeliveredResults<void> delivered;
    client->perform(Operation(url), TevoKit::APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                    delivered.completion());
    // The expiry must meet a transfer that is already running, so the test waits for the request
    // to arrive.
    ASSERT_TRUE(server.waitForRequests(1, 10s));

    UIApplication::shared()->expireBackgroundTasks();
    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(delivered.first().error()->as<Foundation::URLError>()->code(), Foundation::URLError::Code::cancelled);
    EXPECT_EQ(runningFor(url), 0u);
    // The cancelled call goes on to complete after its expiry, which gives two occasions to end
    // the same task. One end in the count shows that the second occasion finds nothing left to do.
    EXPECT_EQ(manager->ended, 1);
}

TEST_F(BackgroundTaskBehaviourTests, AnAttemptAnsweredWithARetryEndsItsTaskAndTheRepeatedOneBeginsItsOwn) {
    Dispatch::ManualClock clock;
    retrying->received = Testing::RecordingBehaviour::retryingFirst(Dispatch::DispatchTimeInterval::seconds(1));
    DeliveredResults<void> delivered;
    client->perform(Operation(url), TevoKit::APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                    delivered.completion());
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return retrying->receivedInputs().size() == 1; }, 10));
    // The clock stands still, so the call is waiting out its delay. A retried attempt gets no
    // completed hook, so its task must already have ended when the retry was received.
    EXPECT_EQ(runningFor(url), 0u);

    clock.advance(1.0);
    ASSERT_TRUE(delivered.waitFor(1));
    // One task for each of the two attempts, with as many ends as begins.
    EXPECT_EQ(manager->begun, 2);
    EXPECT_EQ(manager->ended, 2);
    EXPECT_EQ(runningFor(url), 0u);
}

// A host's task manager whose tasks run out one at a time, when the test says so.
class HostTasks final : public BackgroundTaskManager {
public:
    UIKit::UIBackgroundTaskIdentifier beginBackgroundTask(const std::optional<std::string>&,
                                                          std::function<void()> expirationHandler) override {
        std::lock_guard lock(mutex_);
        // The counter is raised before use, so identifiers start at 1; the test below relies on
        // this to name the first task.
        UIKit::UIBackgroundTaskIdentifier identifier{++last_};
        open_.emplace(identifier, std::move(expirationHandler));
        return identifier;
    }
    void endBackgroundTask(UIKit::UIBackgroundTaskIdentifier identifier) override {
        std::lock_guard lock(mutex_);
        // Erasing an identifier that is no longer open does nothing, so a second end would not
        // show up in open().
        open_.erase(identifier);
    }
    void expire(UIKit::UIBackgroundTaskIdentifier identifier) {
        // The handler is copied under the lock and called after it is released. It is expected to
        // end its task, which takes the same non-recursive mutex and would deadlock if it were
        // still held; the copy also stays valid when the stored handler is erased.
        std::function<void()> handler;
        {
            std::lock_guard lock(mutex_);
            // Throws std::out_of_range if the task is unknown or has already ended.
            handler = open_.at(identifier);
        }
        handler();
    }
    std::size_t open() const {
        std::lock_guard lock(mutex_);
        return open_.size();
    }

private:
    mutable std::mutex mutex_;
    std::int64_t last_ = 0;
    std::unordered_map<UIKit::UIBackgroundTaskIdentifier, std::function<void()>> open_;
};

TEST_F(BackgroundTaskBehaviourTests, TheExpiryOfAReplacedTaskLeavesTheLaterEqualRequestsTaskToItsCompletion) {
    auto host = std::make_shared<HostTasks>();
    auto hostClient = Testing::makeLoopbackClient({BackgroundTaskBehaviour::create(host)});
    DeliveredResults<void> delivered;
    // Performs two requests that are equal in every part through one client, so the behaviour
    // cannot tell them apart by comparing requests.
    for (int call = 0; call < 2; ++call) {
        hostClient->perform(Operation(url), TevoKit::APIBehavioursStrategy::all(), Core::ExecutionContext::main(),
                            delivered.completion());
    }
    // The second request begins its own task without ending that of the first.
    ASSERT_EQ(host->open(), 2u);

    // Expires the first task, which must end itself and leave the second alone: the number open
    // goes from 2 to 1. The second one then ends with its own request, leaving none open after
    // both deliveries.
    host->expire(UIKit::UIBackgroundTaskIdentifier{1});
    EXPECT_EQ(host->open(), 1u);
    ASSERT_TRUE(delivered.waitFor(2));
    EXPECT_EQ(host->open(), 0u);
}

}  // namespace
