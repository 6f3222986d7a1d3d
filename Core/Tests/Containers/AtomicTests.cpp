/*
 * Checks that an update through `Atomic` returns the new value, that updates from many threads run
 * one at a time, and that using the value from inside its own update ends the process.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Core/Sources/Core/Containers/Atomic.hpp"

namespace {

using Core::Atomic;

TEST(Atomic, updatingReturnsTheValueAsTheBodyLeftIt) {
    auto atomic = Atomic<int>::create(1);
    EXPECT_EQ(atomic->updating([](int& value) { value += 1; }), 2);
    EXPECT_EQ(atomic->value(), 2);
}

TEST(Atomic, serialisesUpdatesFromManyThreads) {
    auto atomic = Atomic<std::vector<int>>::create({});
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) atomic->updating([&](std::vector<int>& values) { values.push_back(t); });
        });
    }
    // Joining first lets every push finish before the count below, and keeps the captured `atomic`
    // alive for the threads.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(atomic->value().size(), 8u * 500u);
}

TEST(AtomicDeathTest, stopsWhenUsedFromInsideItsOwnUpdate) {
    auto atomic = Atomic<int>::create(0);
    EXPECT_DEATH(atomic->updating([&](int&) { atomic->value(); }),
                 "Atomic value used from inside its own update \\(com.orvane.TevoKit.Containers.Atomic\\)");
}

}  // namespace
