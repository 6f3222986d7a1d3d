/*
 * Checks how `MulticastClosure` passes a value from `notify` to its subscribers, each through the
 * execution context it subscribed with. The synchronous context makes results visible as soon as
 * `notify` returns, and a hand-made context holds work back so that the delay can be seen. The
 * other tests cover the life of a subscription: cancelling it, outliving the closure, and starting
 * in the middle of a notification.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Core/Sources/Core/Containers/MulticastClosure.hpp"

namespace {

using Core::ExecutionContext;
using Core::MulticastClosure;

auto sync() {
    return ExecutionContext::synchronous();
}

TEST(MulticastClosure, deliversToEverySubscriberBeforeNotifyReturnsOnTheSynchronousContext) {
    auto multicast = MulticastClosure<int>::create();
    std::vector<int> first, second;
    multicast->subscribe(sync(), [&](int value) { first.push_back(value); });
    multicast->subscribe(sync(), [&](int value) { second.push_back(value); });
    multicast->notify(4);
    EXPECT_EQ(first, std::vector<int>{4});
    EXPECT_EQ(second, std::vector<int>{4});
}

TEST(MulticastClosure, handsTheWorkToTheSubscribersContext) {
    std::vector<ExecutionContext::Work> pending;
    // This context only stores the work, which lets the test decide when it runs.
    ExecutionContext later([&](ExecutionContext::Work work) { pending.push_back(std::move(work)); });
    auto multicast = MulticastClosure<std::string>::create();
    std::string received;
    multicast->subscribe(later, [&](const std::string& value) { received = value; });
    {
        // Ends with the block, so the work run afterwards must not hold a reference to it.
        std::string sent = "changed";
        multicast->notify(sent);
    }
    EXPECT_EQ(received, "");
    ASSERT_EQ(pending.size(), 1u);
    pending.front()();
    EXPECT_EQ(received, "changed");  // a copy of the value travelled with the work
}

TEST(MulticastClosure, cancelledSubscriptionsGetNothingAndIdentifiersAreNeverReused) {
    auto multicast = MulticastClosure<int>::create();
    int firstCalls = 0, thirdCalls = 0;
    auto first = multicast->subscribe(sync(), [&](int) { ++firstCalls; });
    auto second = multicast->subscribe(sync(), [](int) {});
    first.cancel();
    multicast->subscribe(sync(), [&](int) { ++thirdCalls; });
    // Were the first identifier reused, this would end the third subscription.
    first.cancel();
    multicast->notify(1);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(thirdCalls, 1);
}

TEST(MulticastClosure, cancellingAfterReleaseDoesNothingAndDoesNotKeepItAlive) {
    auto multicast = MulticastClosure<int>::create();
    std::weak_ptr<MulticastClosure<int>> watch = multicast;
    auto subscription = multicast->subscribe(sync(), [](int) {});
    multicast.reset();
    // The live `subscription` must not count as an owner, or the closure would still exist here.
    EXPECT_TRUE(watch.expired());
    subscription.cancel();
}

TEST(MulticastClosure, subscriptionsMadeDuringANotificationMissIt) {
    auto multicast = MulticastClosure<int>::create();
    int lateCalls = 0;
    multicast->subscribe(sync(), [&](int) {
        // Runs inside `notify`, so subscribing there has to be possible without blocking.
        if (lateCalls == 0) multicast->subscribe(sync(), [&](int) { ++lateCalls; });
    });
    multicast->notify(1);
    EXPECT_EQ(lateCalls, 0);
    multicast->notify(2);
    // The second notification reaches the subscriber added during the first. If the outer closure
    // runs before it, another one is added, but that one misses this round, so the count is 1 and
    // not 2.
    EXPECT_EQ(lateCalls, 1);
}

TEST(MulticastClosure, notifiesWithoutAValue) {
    auto multicast = MulticastClosure<std::tuple<>>::create();
    multicast->notify();  // nobody listening yet
    int calls = 0;
    // The closure still takes an argument, the empty tuple, although `notify` is called without
    // one.
    multicast->subscribe(sync(), [&](std::tuple<>) { ++calls; });
    multicast->notify();
    EXPECT_EQ(calls, 1);
}

}  // namespace
