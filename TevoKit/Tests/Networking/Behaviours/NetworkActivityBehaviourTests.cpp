/*
 * Sends calls through a loopback client and checks the values that the network activity behaviour
 * tells the indicator. A scripted behaviour stands ahead of it in the client's list, so a test can
 * turn an answer into a retry before the activity behaviour receives it. The recording indicator
 * also forwards to the shared application, so both the history and the resulting state can be
 * checked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "Platform/Dispatch/ManualClock.hpp"
#include "TevoKit/Sources/Networking/Behaviours/NetworkActivityBehaviour.hpp"
#include "testing/HTTPTestServer.hpp"
#include "testing/LoopbackAPIClient.hpp"
#include "testing/RecordingBehaviour.hpp"
#include "testing/RequestOperation.hpp"

namespace {

using Testing::DeliveredResults;
using TevoKit::APIBehaviour;
using TevoKit::NetworkActivityBehaviour;
using UIKit::UIApplication;
using Operation = Testing::RequestOperation<void>;

// The application's indicator, keeping every value it was told.
class RecordingIndicator final : public TevoKit::NetworkActivityManager {
public:
    void setNetworkActivityIndicatorVisible(bool visible) override {
        // Forwarded before the lock is taken, so the mutex guards only the history and is not held
        // during the application's call.
        application->setNetworkActivityIndicatorVisible(visible);
        std::lock_guard lock(mutex_);
        told_.push_back(visible);
    }
    std::vector<bool> told() const {
        std::lock_guard lock(mutex_);
        return told_;
    }

    const std::shared_ptr<TevoKit::NetworkActivityManager> application =
        TevoKit::NetworkActivityManager::application(UIApplication::shared());

private:
    mutable std::mutex mutex_;
    std::vector<bool> told_;
};

class NetworkActivityBehaviourTests : public ::testing::Test {
protected:
    void start(DeliveredResults<void>& delivered) {
        client->perform(Operation(server.url("/feed")), TevoKit::APIBehavioursStrategy::all(),
                        Core::ExecutionContext::main(), delivered.completion());
    }

    Testing::HTTPTestServer server;
    // The client's initializer uses the indicator and the retrying behaviour, so they must stay
    // declared ahead of it.
    std::shared_ptr<RecordingIndicator> indicator = std::make_shared<RecordingIndicator>();
    std::shared_ptr<Testing::HookJournal> journal = std::make_shared<Testing::HookJournal>();
    std::shared_ptr<Testing::RecordingBehaviour> retrying = Testing::RecordingBehaviour::create("retry", journal);
    std::shared_ptr<TevoKit::APIClient> client =
        Testing::makeLoopbackClient({retrying, NetworkActivityBehaviour::create(indicator)});
};

TEST_F(NetworkActivityBehaviourTests, TheIndicatorStaysVisibleUntilTheLastOfTwoCallsCompletes) {
    DeliveredResults<void> delivered;
    start(delivered);
    start(delivered);
    // Checked before any wait, so the indicator has to be on by the time start returns.
    EXPECT_TRUE(UIApplication::shared()->isNetworkActivityIndicatorVisible());

    ASSERT_TRUE(delivered.waitFor(2));
    // The open calls go 1, 2, 1, 0: the first completion leaves one open and repeats true, and
    // only the last gives false.
    EXPECT_EQ(indicator->told(), (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(UIApplication::shared()->isNetworkActivityIndicatorVisible());
}

TEST_F(NetworkActivityBehaviourTests, ARetriedAttemptStopsCountingSoTheIndicatorDoesNotStick) {
    Dispatch::ManualClock clock;
    retrying->received = Testing::RecordingBehaviour::retryingFirst(Dispatch::DispatchTimeInterval::seconds(1));
    DeliveredResults<void> delivered;
    start(delivered);
    // The clock may move only once the first answer is in, since the one-second delay does not
    // exist before that.
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return retrying->receivedInputs().size() == 1; }, 10));

    clock.advance(1.0);
    ASSERT_TRUE(delivered.waitFor(1));
    // The retried attempt brings the count back to 0 and gives false; the second attempt then goes
    // to 1 and back.
    EXPECT_EQ(indicator->told(), (std::vector<bool>{true, false, true, false}));
}

}  // namespace
