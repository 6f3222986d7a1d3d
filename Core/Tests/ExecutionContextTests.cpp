/*
 * Checks where and when each kind of `ExecutionContext` runs its work: at once, later on the main
 * queue, or on a dispatch queue. Work for the main queue runs once the test lets that queue go on,
 * through `runUntil` or `drain`.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Core/Sources/Core/Containers/MulticastClosure.hpp"
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

namespace {

using Core::ExecutionContext;

TEST(ExecutionContext, synchronousRunsTheWorkBeforeExecuteReturns) {
    bool ran = false;
    ExecutionContext::synchronous().execute([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(ExecutionContext, mainRunsTheWorkLaterOnTheMainThread) {
    bool ran = false;
    ExecutionContext::main().execute([&] { ran = Dispatch::isMainThread(); });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(Dispatch::MainQueue::runUntil([&] { return ran; }, 10));
}

TEST(ExecutionContext, queueAndGlobalRunTheWorkOnTheirQueueNeverInsideExecute) {
    auto queue = Dispatch::DispatchQueue::create("com.orvane.Core.tests.context");
    // Zero means not yet run, and -1 a run on the wrong queue. The wait below therefore ends
    // either way, and the check after it tells them apart.
    std::atomic<int> ranOnQueue = 0;
    std::atomic<bool> ranOnGlobal = false;
    auto caller = std::this_thread::get_id();
    std::atomic<bool> insideCaller = false;
    ExecutionContext::queue(queue).execute(
        [&] { ranOnQueue = Dispatch::DispatchQueue::currentLabel() == "com.orvane.Core.tests.context" ? 1 : -1; });
    ExecutionContext::global(Dispatch::DispatchQoS::QoSClass::utility).execute([&] {
        // Stored before `ranOnGlobal`, so the answer is already there once the wait sees that
        // flag.
        insideCaller = std::this_thread::get_id() == caller;
        ranOnGlobal = true;
    });
    // Both pieces of work write to locals by reference, so the wait covers both.
    EXPECT_TRUE(Dispatch::MainQueue::runUntil([&] { return ranOnQueue != 0 && ranOnGlobal; }, 10));
    EXPECT_EQ(ranOnQueue, 1);
    EXPECT_FALSE(insideCaller);
}

TEST(MulticastClosureOnMain, aMainQueueSubscriberHasNotRunWhenNotifyReturns) {
    auto multicast = Core::MulticastClosure<int>::create();
    int received = 0;
    multicast->subscribe(ExecutionContext::main(), [&](int value) { received = value; });
    multicast->notify(7);
    EXPECT_EQ(received, 0);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(received, 7);
}

}  // namespace
