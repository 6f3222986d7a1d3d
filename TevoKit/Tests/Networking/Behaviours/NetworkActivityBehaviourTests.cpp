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

// A host's indicator that keeps every value it was told.
class RecordingIndicator final : public TevoKit::NetworkActivityManager {
public:
    void setNetworkActivityIndicatorVisible(bool visible) override {
        std::lock_guard lock(mutex_);
        told_.push_back(visible);
    }
    std::vector<bool> told() const {
        std::lock_guard lock(mutex_);
        return told_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<bool> told_;
};

class NetworkActivityBehaviourTests : public ::testing::Test {
protected:
    void start(TevoKit::APIClient& on, DeliveredResults<void>& delivered) {
        on.perform(Operation(server.url("/feed")), TevoKit::APIBehavioursStrategy::all(),
                   Core::ExecutionContext::main(), delivered.completion());
    }

    Testing::HTTPTestServer server;
    std::shared_ptr<RecordingIndicator> indicator = std::make_shared<RecordingIndicator>();
    std::shared_ptr<Testing::HookJournal> journal = std::make_shared<Testing::HookJournal>();
    std::shared_ptr<Testing::RecordingBehaviour> retrying = Testing::RecordingBehaviour::create("retry", journal);
    std::shared_ptr<TevoKit::APIClient> client =
        Testing::makeLoopbackClient({retrying, NetworkActivityBehaviour::create(indicator)});
};

TEST_F(NetworkActivityBehaviourTests, TheIndicatorStaysVisibleUntilTheLastOfTwoCallsCompletes) {
    DeliveredResults<void> delivered;
    start(*client, delivered);
    start(*client, delivered);

    ASSERT_TRUE(delivered.waitFor(2));
    EXPECT_EQ(indicator->told(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(NetworkActivityBehaviourTests, ARetriedAttemptStopsCountingSoTheIndicatorDoesNotStick) {
    Dispatch::ManualClock clock;
    std::atomic<int> answered = 0;
    retrying->received = [&answered](APIBehaviour::ResponseResult response) {
        return ++answered == 1 ? APIBehaviour::ResponseResult::retry(Dispatch::DispatchTimeInterval::seconds(1))
                               : response;
    };
    DeliveredResults<void> delivered;
    start(*client, delivered);
    ASSERT_TRUE(Dispatch::MainQueue::runUntil([&] { return answered == 1; }, 10));

    clock.advance(1.0);
    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_EQ(indicator->told(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(NetworkActivityBehaviourTests, TheApplicationsIndicatorServesAsTheManager) {
    auto application = UIApplication::shared();
    auto applicationClient = Testing::makeLoopbackClient(
        {NetworkActivityBehaviour::create(TevoKit::NetworkActivityManager::application(application))});
    DeliveredResults<void> delivered;
    start(*applicationClient, delivered);
    EXPECT_TRUE(application->isNetworkActivityIndicatorVisible());

    ASSERT_TRUE(delivered.waitFor(1));
    EXPECT_FALSE(application->isNetworkActivityIndicatorVisible());
}

}  // namespace
