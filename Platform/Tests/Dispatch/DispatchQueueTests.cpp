/*
 * Tests the ordering of serial queues, the results and fatal errors of sync, and the way global
 * queues share a thread pool. State written only on a serial queue needs no lock, so the tests
 * read it back through a sync, which also waits for work queued earlier. The death tests cover a
 * sync that would wait for itself. The last three tests block more workers than the pool normally
 * runs and demand that later work still gets a thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

namespace {

using namespace Dispatch;

TEST(DispatchQueue, serialQueueRunsWorkOneAtATimeInSubmissionOrder) {
    auto queue = DispatchQueue::create("test.serial");
    std::vector<int> order;  // touched only on the queue
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    for (int i = 0; i < 100; ++i) {
        queue->async([&, i] {
            // A count other than 0 on entry means another block is still between its two counter
            // steps, so two ran at once.
            if (running.fetch_add(1) != 0) overlapped = true;
            order.push_back(i);
            running.fetch_sub(1);
        });
        if (i % 10 == 9) {
            // The sync lines up behind the asyncs sent so far: at i = 9 it must see exactly 10
            // entries.
            EXPECT_EQ(queue->sync([&] { return order.size(); }), static_cast<std::size_t>(i + 1));
        }
    }
    // The vector is copied on the queue after all hundred blocks, so the comparison reads a
    // private copy.
    auto seen = queue->sync([&] { return order; });
    std::vector<int> expected(100);
    for (int i = 0; i < 100; ++i) expected[i] = i;
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(overlapped);
}

TEST(DispatchQueue, syncsAndAsyncsFromManyThreadsRunOneAtATimeAndInEachThreadsOrder) {
    auto queue = DispatchQueue::create("test.contended");
    constexpr int threads = 4;
    constexpr int rounds = 300;
    // One list for each thread, because the queue keeps the order within a thread but promises
    // none between threads.
    std::vector<std::vector<int>> seen(threads);  // touched only on the queue
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    auto record = [&](int thread, int step) {
        if (running.fetch_add(1) != 0) overlapped = true;
        seen[thread].push_back(step);
        running.fetch_sub(1);
    };
    std::vector<std::thread> callers;
    for (int thread = 0; thread < threads; ++thread) {
        callers.emplace_back([&, thread] {
            for (int step = 0; step < rounds; ++step) {
                // At step 2 the sync must count 3: the two asyncs before it and its own entry.
                if (step % 3 == 2) {
                    // A sync comes after the asyncs this thread queued before it.
                    auto count = queue->sync([&] {
                        record(thread, step);
                        return seen[thread].size();
                    });
                    EXPECT_EQ(count, static_cast<std::size_t>(step + 1));
                } else {
                    // The thread and step are copied because the block may run after the loop has
                    // moved on; the variables captured by reference live until the test ends.
                    queue->async([&, thread, step] { record(thread, step); });
                }
            }
        });
    }
    for (auto& caller : callers) caller.join();
    // Joining only ends the submitting. This sync then takes its copy behind everything that was
    // queued.
    auto all = queue->sync([&] { return seen; });
    std::vector<int> expected(rounds);
    for (int step = 0; step < rounds; ++step) expected[step] = step;
    for (int thread = 0; thread < threads; ++thread) EXPECT_EQ(all[thread], expected) << thread;
    EXPECT_FALSE(overlapped);
}

TEST(DispatchQueue, syncGivesBackWhatTheWorkReturnsOrThrows) {
    auto queue = DispatchQueue::create("test.sync");
    EXPECT_EQ(queue->sync([] { return std::string("value"); }), "value");
    EXPECT_THROW(queue->sync([] { throw std::runtime_error("failed"); }), std::runtime_error);
    // The throw released the queue.
    EXPECT_EQ(queue->sync([] { return 2; }), 2);
}

TEST(DispatchQueue, currentLabelNamesTheQueueWhoseWorkRuns) {
    auto queue = DispatchQueue::create("ThreadSafeDataStore:MemoryDataStore");
    EXPECT_EQ(queue->sync([] { return DispatchQueue::currentLabel(); }), "ThreadSafeDataStore:MemoryDataStore");
    EXPECT_EQ(DispatchQueue::global()->sync([] { return DispatchQueue::currentLabel(); }), "global.default");
    // Outside any queue's work the label is empty.
    EXPECT_EQ(DispatchQueue::currentLabel(), "");
}

TEST(DispatchQueue, createRecordsQualityOfServiceAndTarget) {
    auto queue = DispatchQueue::create("retryBehavior.queue", DispatchQoS::unspecified(), DispatchQueue::global());
    EXPECT_EQ(queue->label(), "retryBehavior.queue");
    EXPECT_EQ(queue->qos(), DispatchQoS::unspecified());
    // A call without arguments gives the queue of the default class, and separate calls compare
    // equal.
    EXPECT_EQ(queue->target(), DispatchQueue::global(DispatchQoS::QoSClass::default_));
}

class DispatchQueueDeathTest : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(DispatchQueueDeathTest, syncOnItsOwnQueueStopsWithItsMessage) {
    auto queue = DispatchQueue::create("test.reentrant");
    // The inner sync would wait for the outer block, which is itself waiting for the inner one.
    // The queue stops with a message instead of hanging.
    EXPECT_DEATH(queue->sync([&] { queue->sync([] {}); }),
                 "Fatal error: sync on queue \"test.reentrant\" from its own thread would wait for itself forever");
    // Here the clash happens in an async block on a worker. The second sync keeps the child
    // process waiting until that block has run; without it the statement could end before the
    // crash.
    EXPECT_DEATH(
        {
            queue->async([queue] { queue->sync([] {}); });
            queue->sync([] {});
        },
        "sync on queue \"test.reentrant\" from its own thread");
}

// The main thread counts as the main queue's own thread even when no block of that queue is
// running.
TEST_F(DispatchQueueDeathTest, syncOnTheMainQueueFromTheMainThreadStops) {
    EXPECT_DEATH(DispatchQueue::main()->sync([] {}),
                 "Fatal error: sync on queue \"main\" from its own thread would wait for itself forever");
}

// More waiters than the pool has running threads, each released only by work queued after all of them.
constexpr int waiterCount = 64;

TEST(GlobalQueue, workWaitingInADispatchPrimitiveOnLaterWorkDoesNotStarveIt) {
    auto all = DispatchGroup::create();
    auto release = DispatchGroup::create();
    // Entered before any waiter is queued, so that each of them blocks until the utility block
    // leaves.
    release->enter();
    for (int i = 0; i < waiterCount; ++i) {
        all->enter();
        DispatchQueue::global()->async([all, release] {
            release->wait();
            all->leave();
        });
    }
    DispatchQueue::global(DispatchQoS::QoSClass::utility)->async([release] { release->leave(); });
    // The limit of 60 seconds turns starvation into a failed check rather than a test that never
    // ends.
    EXPECT_EQ(all->wait(DispatchTime::now() + 60.0), DispatchTimeoutResult::success);
}

TEST(GlobalQueue, workBlockedOutsideDispatchOnLaterWorkDoesNotStarveIt) {
    auto all = DispatchGroup::create();
    // A promise cannot be copied, so the closure shares it. Sharing also keeps it alive if the
    // waiters finish while set_value is still returning.
    auto promise = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = promise->get_future().share();
    for (int i = 0; i < waiterCount; ++i) {
        all->enter();
        DispatchQueue::global()->async([all, released] {
            // This blocks the worker without any call into Dispatch, so the pool cannot learn of
            // it from its own wait functions.
            released.wait();
            all->leave();
        });
    }
    DispatchQueue::global()->async([promise] { promise->set_value(); });
    EXPECT_EQ(all->wait(DispatchTime::now() + 60.0), DispatchTimeoutResult::success);
}

TEST(GlobalQueue, serialQueuesWaitingOnEachOtherShareThePool) {
    // Each serial queue's work waits, through sync, on the next queue; the last one is released from outside.
    std::vector<std::shared_ptr<DispatchQueue>> queues;
    for (int i = 0; i < waiterCount; ++i) queues.push_back(DispatchQueue::create("test.chain." + std::to_string(i)));
    auto gate = DispatchGroup::create();
    gate->enter();
    auto done = DispatchGroup::create();
    done->enter();
    queues.back()->async([gate] { gate->wait(); });
    // Built from the back, so each sync lines up behind a block that is already queued and
    // waiting. Queue 62 waits on 63, 61 on 62, and so on down to queue 0.
    for (int i = waiterCount - 2; i >= 0; --i) queues[i]->async([next = queues[i + 1]] { next->sync([] {}); });
    // This block is second on queue 0 and runs only after the chain has unwound from queue 63 to
    // the front.
    queues.front()->async([done] { done->leave(); });
    gate->leave();
    EXPECT_EQ(done->wait(DispatchTime::now() + 60.0), DispatchTimeoutResult::success);
}

}  // namespace
