#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Platform/Combine/AnyCancellable.hpp"
#include "Platform/Combine/CurrentValueSubject.hpp"
#include "Platform/Combine/PassthroughSubject.hpp"

namespace {

using Combine::AnyCancellable;
using Combine::CurrentValueSubject;
using Combine::PassthroughSubject;

TEST(PassthroughSubject, deliversOnlyLaterSendsToEachSubscriber) {
    PassthroughSubject<int> subject;
    std::vector<int> first, second;
    subject.send(1);
    auto a = subject.sink([&](int value) { first.push_back(value); });
    subject.send(2);
    auto b = subject.eraseToAnyPublisher().sink([&](int value) { second.push_back(value); });
    subject.send(3);
    EXPECT_EQ(first, (std::vector<int>{2, 3}));
    EXPECT_EQ(second, (std::vector<int>{3}));
}

TEST(CurrentValueSubject, replaysTheCurrentValueThenEverySendIncludingRepeats) {
    CurrentValueSubject<bool> subject(false);
    std::vector<bool> early, late;
    auto a = subject.eraseToAnyPublisher().sink([&](bool value) { early.push_back(value); });
    subject.send(true);
    subject.send(true);
    auto b = subject.sink([&](bool value) { late.push_back(value); });
    subject.send(false);
    EXPECT_EQ(early, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(late, (std::vector<bool>{true, false}));
    EXPECT_FALSE(subject.value());
}

TEST(Publisher, filterPassesOnlyKeptValues) {
    CurrentValueSubject<int> subject(1);
    std::vector<int> even;
    auto a = subject.eraseToAnyPublisher().filter([](int value) { return value % 2 == 0; }).sink([&](int value) {
        even.push_back(value);
    });
    for (int value : {2, 3, 4}) subject.send(value);
    EXPECT_EQ(even, (std::vector<int>{2, 4}));
}

TEST(AnyCancellable, releasingCancellingOrClearingTheSetEndsTheSubscription) {
    PassthroughSubject<int> subject;
    int heard = 0;
    std::vector<AnyCancellable> set;
    {
        auto released = subject.sink([&](int) { ++heard; });
    }
    auto cancelled = subject.sink([&](int) { ++heard; });
    cancelled.cancel();
    subject.sink([&](int) { heard += 10; }).store(set);
    subject.send(1);
    EXPECT_EQ(heard, 10);
    set.clear();
    subject.send(2);
    EXPECT_EQ(heard, 10);
}

TEST(AnyCancellable, assigningOverASubscriptionEndsIt) {
    PassthroughSubject<int> subject;
    std::vector<int> heard;
    auto held = subject.sink([&](int value) { heard.push_back(value); });
    held = subject.sink([&](int value) { heard.push_back(-value); });
    subject.send(1);
    EXPECT_EQ(heard, (std::vector<int>{-1}));
}

TEST(AnyCancellable, outlivingItsSubjectIsHarmless) {
    std::optional<AnyCancellable> held;
    {
        PassthroughSubject<int> subject;
        held = subject.sink([](int) {});
    }
    held->cancel();
    SUCCEED();
}

TEST(Subject, aSubscriberCancelledDuringASendHearsNothingMore) {
    PassthroughSubject<int> subject;
    std::vector<int> heard;
    AnyCancellable second;
    auto first = subject.sink([&](int value) {
        heard.push_back(value);
        second.cancel();
    });
    second = subject.sink([&](int value) { heard.push_back(100 + value); });
    subject.send(1);
    EXPECT_EQ(heard, (std::vector<int>{1}));
}

TEST(Subject, aSubscriberMayCancelItselfWhileItRuns) {
    PassthroughSubject<int> subject;
    int heard = 0;
    AnyCancellable self;
    self = subject.sink([&, capture = std::vector<int>(100, 7)](int value) {
        self.cancel();
        heard += value + capture.back();  // the closure still lives while it finishes
    });
    subject.send(1);
    subject.send(1);
    EXPECT_EQ(heard, 8);
}

TEST(Subject, aSubscriptionMadeDuringASendHearsOnlyLaterSends) {
    PassthroughSubject<int> subject;
    std::vector<int> late;
    std::vector<AnyCancellable> set;
    auto first = subject.sink([&](int value) {
        if (value == 1) subject.sink([&](int v) { late.push_back(v); }).store(set);
    });
    subject.send(1);
    subject.send(2);
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(Subject, aSendDuringADeliveryReachesEveryoneAndTheOuterSendCarriesOn) {
    CurrentValueSubject<int> subject(0);
    std::vector<int> a, b;
    auto first = subject.sink([&](int value) {
        a.push_back(value);
        if (value == 1) subject.send(2);
    });
    auto second = subject.sink([&](int value) { b.push_back(value); });
    subject.send(1);
    EXPECT_EQ(a, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(b, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(subject.value(), 2);
}

}  // namespace
