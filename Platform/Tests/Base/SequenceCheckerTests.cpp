/*
 * Tests that a SequenceChecker accepts use from the thread or queue it is bound to and stops the
 * process on use from elsewhere. The passing tests need no expectations, because a failed check
 * would end the process.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Base/SequenceChecker.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

namespace {

using Base::SequenceChecker;

void onAnotherThread(const std::function<void()>& work) {
    // Joining at once keeps the work and the caller from overlapping, so a test sees a change of
    // thread but no race.
    std::thread(work).join();
}

TEST(SequenceChecker, aThreadBoundCheckerBindsToTheFirstThreadAndAgainAfterDetach) {
    SequenceChecker checker;
    onAnotherThread([&] { checker.check("the transfer"); });
    // The first check bound the checker to a thread that has ended; without detach, the check on
    // this thread would fail.
    checker.detach();
    checker.check("the transfer");
    checker.check("the transfer");
}

TEST(SequenceChecker, aQueueBoundCheckerPassesInTheQueuesWork) {
    auto queue = Dispatch::DispatchQueue::create("com.orvane.tests.sequence");
    auto checker = SequenceChecker::queue(queue);
    queue->sync([&] { checker.check("the inner store"); });
    // A copy stays bound to the same queue.
    auto copy = checker;
    queue->sync([&] { copy.check("the inner store"); });
}

#ifndef NDEBUG
TEST(SequenceCheckerDeathTest, aTouchFromElsewhereStopsTheProcessNamingTheObjectAndWhereItBelongs) {
    auto queue = Dispatch::DispatchQueue::create("com.orvane.tests.sequence");
    auto onQueue = SequenceChecker::queue(queue);
    EXPECT_DEATH(onQueue.check("the inner store"),
                 "Fatal error: the inner store is bound to queue \"com.orvane.tests.sequence\" but was used on thread");

    // The checker is made inside the statement, so it binds to the thread that runs it before the
    // other thread touches it. The pattern leaves the thread open, as its name varies between
    // runs.
    EXPECT_DEATH(
        {
            SequenceChecker onThread;
            onThread.check("the transfer");
            onAnotherThread([&] { onThread.check("the transfer"); });
        },
        "Fatal error: the transfer is bound to thread .* but was used on thread");

    EXPECT_DEATH(onAnotherThread([] { SequenceChecker::mainThread().check("the view"); }),
                 "Fatal error: the view is bound to the main thread");
}
#endif

}  // namespace
