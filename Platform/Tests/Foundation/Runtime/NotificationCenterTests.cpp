/*
 * Exercises posting and observing through separate notification centers, one per test, so no
 * registration leaks between tests. Observers come in two forms: a block, which yields a token,
 * and a listener object with a member function. A post reaches an observer when both its name
 * filter and its sender filter accept it, and a block given a queue runs later on that queue
 * instead of inside the post.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"

namespace {

using Foundation::Notification;
using Foundation::NotificationCenter;

const Notification::Name didChange("TextDidChange");
const Notification::Name didEnd("TextDidEnd");

// Carries no state; tests use instances purely for their identity as the sender of a notification.
class Sender final : public Foundation::NSObject {
public:
    static std::shared_ptr<Sender> create() { return std::shared_ptr<Sender>(new Sender); }
};

// Counts into an int owned by the test rather than a field of its own, so the count can still be
// read after the listener is destroyed. The int must outlive the listener.
struct Listener {
    explicit Listener(int& calls) : calls(calls) {}
    void received(const Notification&) { ++calls; }
    int& calls;
};

TEST(NotificationCenter, blockWithoutQueueRunsOnThePostingThreadWithWhatWasPosted) {
    auto center = NotificationCenter::create();
    auto sender = Sender::create();
    std::vector<std::string> seen;
    std::thread::id thread;
    // A null queue makes the block run synchronously on whichever thread posts. The captured
    // locals are written from the poster thread, so they may be read only after join.
    auto token = center->addObserver(didChange, nullptr, nullptr, [&](const Notification& notification) {
        thread = std::this_thread::get_id();
        seen.push_back(std::any_cast<std::string>(notification.userInfo.at("text")));
        EXPECT_EQ(notification.object, sender);
    });
    // The text is wrapped as std::string explicitly because any_cast needs the exact stored type;
    // a bare literal would be stored as a char pointer and the cast in the block would throw.
    std::thread poster([&] { center->post(didChange, sender, {{"text", std::string("abc")}}); });
    auto posterId = poster.get_id();
    poster.join();
    // A different name from the one observed, so the block must not run again and seen keeps its
    // single entry.
    center->post(didEnd, sender);

    EXPECT_EQ(seen, std::vector<std::string>{"abc"});
    EXPECT_EQ(thread, posterId);
}

TEST(NotificationCenter, blockWithQueueRunsThereAndNotInsidePost) {
    auto center = NotificationCenter::create();
    bool onMain = false;
    // A nullopt name accepts every name, which is why posting didEnd below reaches this block.
    auto token = center->addObserver(std::nullopt, nullptr, Dispatch::DispatchQueue::main(),
                                     [&](const Notification&) { onMain = Dispatch::isMainThread(); });
    center->post(didEnd);
    EXPECT_FALSE(onMain);
    // The post only queued the block; draining the main queue runs it and returns 1, the number of
    // blocks run.
    EXPECT_EQ(Dispatch::MainQueue::drain(), 1u);
    EXPECT_TRUE(onMain);
}

TEST(NotificationCenter, aReleasedObserverIsNeverCalled) {
    auto center = NotificationCenter::create();
    int calls = 0;
    auto listener = std::make_shared<Listener>(calls);
    center->addObserver(listener, &Listener::received, didChange);
    center->post(didChange);
    ASSERT_EQ(calls, 1);

    // The test holds the sole owning pointer, so this destroys the listener only if the center
    // keeps no strong reference to it. The next post must then skip it without an explicit
    // removal.
    listener.reset();
    center->post(didChange);
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenter, removedObserversAndTokensAreNotCalled) {
    auto center = NotificationCenter::create();
    int listenerCalls = 0;
    int blockCalls = 0;
    auto listener = std::make_shared<Listener>(listenerCalls);
    center->addObserver(listener, &Listener::received, didChange);
    auto token = center->addObserver(didChange, nullptr, nullptr, [&](const Notification&) { ++blockCalls; });

    center->removeObserver(listener);
    center->removeObserver(token);
    center->post(didChange);
    EXPECT_EQ(listenerCalls, 0);
    EXPECT_EQ(blockCalls, 0);
}

TEST(NotificationCenter, anObserverForOneSenderHearsOnlyThatSender) {
    auto center = NotificationCenter::create();
    auto field = Sender::create();
    auto other = Sender::create();
    int calls = 0;
    auto listener = std::make_shared<Listener>(calls);
    center->addObserver(listener, &Listener::received, didChange, field);

    center->post(didChange, other);
    // A post without a sender does not count as a match for an observer that asked for a
    // particular sender.
    center->post(didChange);
    EXPECT_EQ(calls, 0);
    center->post(didChange, field);
    EXPECT_EQ(calls, 1);
}

}  // namespace
