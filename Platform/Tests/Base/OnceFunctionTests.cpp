/*
 * Tests that a OnceFunction runs a single time, lets go of its captures when called and becomes
 * empty once called or moved from. Being empty from the start and being spent are told apart: the
 * first throws on a call, the second stops the process in builds with assertions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Platform/Base/OnceFunction.hpp"

namespace {

using Base::OnceFunction;

TEST(OnceFunction, runsOnceWithItsArgumentsAndReleasesWhatItCapturedWhenCalled) {
    auto owned = std::make_shared<int>(4);
    std::weak_ptr<int> watch = owned;
    auto unique = std::make_unique<std::string>("move-only");
    // Both captures are moved in, so the closure holds the only strong reference to the int and
    // watch shows when it is destroyed. The unique_ptr makes the closure one that cannot be
    // copied.
    OnceFunction<std::string(int)> function = [owned = std::move(owned), unique = std::move(unique)](int n) {
        return *unique + " " + std::to_string(n + *owned);
    };
    ASSERT_TRUE(function);
    EXPECT_FALSE(watch.expired());

    // The captured 4 plus the argument 3 gives the 7.
    EXPECT_EQ(function(3), "move-only 7");
    EXPECT_FALSE(function);
    EXPECT_TRUE(watch.expired());
}

TEST(OnceFunction, movingHandsOverTheCallAndLeavesTheSourceEmpty) {
    int calls = 0;
    OnceFunction<void()> first = [&] { ++calls; };
    OnceFunction<void()> second = std::move(first);
    EXPECT_FALSE(first);  // NOLINT: the state after a move is what is tested
    second();
    EXPECT_EQ(calls, 1);
}

TEST(OnceFunction, anEmptySourceGivesAnEmptyFunctionThatThrowsWhenCalled) {
    OnceFunction<void()> none;
    OnceFunction<void()> fromNull = nullptr;
    OnceFunction<void()> fromEmpty = std::function<void()>();
    // A null function pointer and an empty std::function count as empty too, instead of being
    // wrapped as something to call.
    OnceFunction<void()> fromNullPointer = static_cast<void (*)()>(nullptr);
    for (auto* function : {&none, &fromNull, &fromEmpty, &fromNullPointer}) {
        EXPECT_FALSE(*function);
        EXPECT_THROW((*function)(), std::bad_function_call);
    }
}

TEST(OnceFunction, aCallFromInsideItsOwnCallFindsItSpent) {
    OnceFunction<void()> function;
    bool spentInside = false;
    // The function must already read as empty while its body is still running, not only after it
    // returns.
    function = [&] { spentInside = !function; };
    function();
    EXPECT_TRUE(spentInside);
}

#ifndef NDEBUG
TEST(OnceFunctionDeathTest, aSecondCallStopsTheProcess) {
    OnceFunction<int()> function = [] { return 1; };
    EXPECT_EQ(function(), 1);
    EXPECT_DEATH(function(), "Fatal error: a function meant to run once was called a second time");
}
#endif

}  // namespace
