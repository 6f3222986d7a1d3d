/*
 * Tests how PassthroughSubject and CurrentValueSubject deliver values to the closures given to
 * sink, and how the returned AnyCancellable ends a subscription. A subscription lasts only as long
 * as its token, so the tests hold tokens in named variables or in a set while they expect values.
 * Delivery is complete when an outermost send returns, which lets results be compared on the next
 * line. The later tests cancel, subscribe, send again or destroy the subject from inside a
 * receiver, while a send is still running.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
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
    // The token needs a name even though nothing reads it: a discarded one would end the
    // subscription at the end of this statement.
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
    // Both sends of true are over by now, yet late begins with true, because subscribing replays
    // the current value.
    auto b = subject.sink([&](bool value) { late.push_back(value); });
    subject.send(false);
    EXPECT_EQ(early, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(late, (std::vector<bool>{true, false}));
    EXPECT_FALSE(subject.value());
}

TEST(Publisher, filterPassesOnlyKeptValues) {
    CurrentValueSubject<int> subject(1);
    std::vector<int> even;
    // The publishers made along this chain are temporaries that die with the statement; the token
    // alone keeps the filtered subscription going. The replayed 1 passes through the filter too
    // and is dropped.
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
    // This receiver adds 10 and the two ended ones would add 1 each, so a total of 11 or 12 would
    // show that one of them still listens.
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
    // The new subscription is made before the old token is overwritten. Hearing -1 alone shows
    // that the assignment ended the first one.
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
    // Declared ahead of the first closure, which captures it by reference, and filled in after it.
    // Receivers run in the order they subscribed, so second is cancelled before its turn and 101
    // is never recorded.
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
    // A PassthroughSubject calls nothing during sink, so self is assigned before the closure first
    // runs. The captured vector lives on the heap: if cancel destroyed the closure at once,
    // capture.back() would read freed memory. The first send gives 1 + 7 = 8, and the second adds
    // nothing.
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
        // The check on 1 keeps the second send from adding another subscription. Storing the token
        // in the outer set lets the inner one outlive this closure.
        if (value == 1) subject.sink([&](int v) { late.push_back(v); }).store(set);
    });
    subject.send(1);
    subject.send(2);
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(Subject, aSendDuringADeliveryIsHeardByEveryoneOnceTheCurrentValueHasReachedThemAll) {
    // Whichever receiver sends again, all of them hear the values in the order they were sent and end on
    // the subject's value.
    for (std::size_t sender : {0u, 1u, 2u}) {
        CurrentValueSubject<int> subject(0);
        std::vector<std::vector<int>> heard(3);
        std::vector<AnyCancellable> set;
        for (std::size_t i = 0; i < heard.size(); ++i)
            subject
                .sink([&, i](int value) {
                    heard[i].push_back(value);
                    // The nested send must wait until 1 has reached everyone. Were it delivered at
                    // once with sender 0, the other two receivers would hear 0, 2, 1. The check on
                    // 1 also stops the receiver from sending again when 2 arrives.
                    if (i == sender && value == 1) subject.send(2);
                })
                .store(set);
        subject.send(1);
        for (const auto& values : heard) EXPECT_EQ(values, (std::vector<int>{0, 1, 2})) << "sender " << sender;
        EXPECT_EQ(subject.value(), 2);
    }
}

TEST(Subject, aReceiverThatChangesTheSentObjectChangesNothingThatOthersHear) {
    PassthroughSubject<std::string> subject;
    std::string shown = "ada";
    std::vector<std::string> heard;
    // The object passed to send is overwritten here, before the second receiver runs. That one
    // still hears "ada", so what is delivered must not refer to the caller's string.
    auto first = subject.sink([&](const std::string&) { shown = "grace"; });
    auto second = subject.sink([&](const std::string& value) { heard.push_back(value); });
    subject.send(shown);
    EXPECT_EQ(heard, std::vector<std::string>{"ada"});
}

TEST(Subject, aSubjectReleasedDuringItsOwnSendFinishesIt) {
    std::optional<PassthroughSubject<int>> passthrough(std::in_place);
    std::optional<CurrentValueSubject<int>> current(std::in_place, 0);
    std::vector<int> heard;
    auto a = passthrough->sink([&](int) { passthrough.reset(); });
    auto b = passthrough->sink([&](int value) { heard.push_back(value); });
    auto c = current->sink([&](int value) {
        // Subscribing replays 0 to this closure. Without the check the subject would be gone
        // before the next line subscribes to it.
        if (value == 2) current.reset();
    });
    auto d = current->sink([&](int value) { heard.push_back(value); });
    passthrough->send(1);
    current->send(2);
    // The 1 comes from b and the 2 from d, both called after an earlier receiver had destroyed
    // their subject.
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2}));  // 0 on subscribing
    EXPECT_FALSE(passthrough);
    EXPECT_FALSE(current);
}

}  // namespace
