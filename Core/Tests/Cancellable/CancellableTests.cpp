#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Core/Sources/Core/Cancellable/Cancellables.hpp"

namespace {

using Core::Cancellable;
using Core::Cancellables;

// Records every call of the cancellables it makes, by name, in call order.
struct CancelLog {
    std::vector<std::string> calls;
    Cancellable make(std::string name) {
        return Cancellable([this, name] { calls.push_back(name); });
    }
};

TEST(Cancellable, noopCanBeCalledRepeatedly) {
    auto noop = Cancellable::noop();
    noop.cancel();
    noop.cancel();
}

TEST(Cancellable, copiesShareTheClosureAndItsCaptures) {
    int calls = 0;
    Cancellable original([&calls, count = 0]() mutable { calls = ++count; });
    Cancellable copy = original;
    original.cancel();
    copy.cancel();
    EXPECT_EQ(calls, 2);
}

TEST(Cancellable, createFromCallsEachInOrderOnEveryCall) {
    CancelLog log;
    auto both = Cancellable::create({log.make("a"), log.make("b")});
    both.cancel();
    both.cancel();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a", "b", "a", "b"}));
    Cancellable::create(std::vector<Cancellable>{}).cancel();
}

// Each step is either an update with a named cancellable or a cancel of the outer one.
struct AsyncCase {
    const char* name;
    std::vector<std::string> steps;  // "cancel" or the name of a cancellable to attach
    std::vector<std::string> expected;
    friend void PrintTo(const AsyncCase& c, std::ostream* out) { *out << c.name; }
};

class CancellableAsync : public testing::TestWithParam<AsyncCase> {};

TEST_P(CancellableAsync, cancelsTheAttachedStageAsTheTableSays) {
    CancelLog log;
    auto [cancellable, update] = Cancellable::async();
    for (const auto& step : GetParam().steps) {
        if (step == "cancel") {
            cancellable.cancel();
        } else {
            update(log.make(step));
        }
    }
    EXPECT_EQ(log.calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CancellableAsync,
    testing::Values(AsyncCase{"cancelBeforeAnyUpdateOnlySetsTheFlag", {"cancel"}, {}},
                    AsyncCase{"updateAfterCancelCancelsAtOnce", {"cancel", "c"}, {"c"}},
                    AsyncCase{"onlyTheLatestStageIsCancelled", {"c1", "c2", "cancel"}, {"c2"}},
                    AsyncCase{"twoCancelsCallTheStageTwice", {"c", "cancel", "cancel"}, {"c", "c"}},
                    AsyncCase{"attachAfterCancelThenCancelAgain", {"cancel", "c", "cancel"}, {"c", "c"}},
                    AsyncCase{"updateWithoutCancelCancelsNothing", {"c1", "c2"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CancellableAsyncStages, aReplacedStageMayCancelTheWholeCallAsItIsReleased) {
    CancelLog log;
    auto [cancellable, update] = Cancellable::async();
    {
        // The first stage owns a holder of the whole call, which cancels it when the stage goes.
        auto holder = Cancellables::create({cancellable});
        update(Cancellable([holder] {}));
    }
    update(log.make("second"));
    EXPECT_EQ(log.calls, std::vector<std::string>{"second"});
}

TEST(Cancellables, cancelsEverythingInAppendOrderWhenReleasedAndNotBefore) {
    CancelLog log;
    auto holder = Cancellables::create();
    log.make("a").addTo(*holder);
    holder->append(std::vector<Cancellable>{log.make("b"), log.make("c")});
    holder->append(log.make("d"));
    EXPECT_TRUE(log.calls.empty());
    holder.reset();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(Cancellables, startsWithTheGivenList) {
    CancelLog log;
    Cancellables::create({log.make("a"), log.make("b")}).reset();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a", "b"}));
}

TEST(Cancellable, droppingEveryCopyCancelsNothing) {
    CancelLog log;
    { auto dropped = log.make("a"); }
    EXPECT_TRUE(log.calls.empty());
}

}  // namespace
