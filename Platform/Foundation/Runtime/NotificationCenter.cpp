/*
 * Keeps a list of registrations and passes a posted notification to those that match its name and
 * sender. post() collects the matches under the mutex and calls them after releasing it, so an
 * observer may post, add or remove during its call. deliver() then checks again that the
 * registration still stands and its observer lives, since either may have changed meanwhile, above
 * all while a call waited on a queue. Both ways to add an observer end in add().
 */
#include "Platform/Foundation/Runtime/NotificationCenter.hpp"

#include <algorithm>
#include <atomic>

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace Foundation {

namespace {

// What addObserver with a block returns: the registration's identity, for removeObserver.
class ObserverToken final : public NSObject {
public:
    static std::shared_ptr<ObserverToken> create() { return std::shared_ptr<ObserverToken>(new ObserverToken); }

private:
    ObserverToken() = default;
};

// Compares the control blocks, not the addresses: two pointers share an owner when neither orders
// before the other. This still works for an expired weak pointer, which removal from an observer's
// destructor relies on.
template <class A, class B>
bool sameOwner(const A& a, const B& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

struct NotificationCenter::Registration {
    std::optional<Notification::Name> name;
    // Unset means every sender. A sender that has since been released stays set and matches
    // nothing, so the two cases must not be merged into one empty pointer.
    std::optional<std::weak_ptr<NSObject>> sender;
    std::weak_ptr<void> observer;
    std::shared_ptr<void> retained;  // a block observer's token, kept until removed
    std::shared_ptr<Dispatch::DispatchQueue> queue;
    Call call;
    // Atomic because deliver() reads it without the mutex.
    std::atomic<bool> removed{false};

    bool matches(const Notification& notification) const {
        if (name && *name != notification.name) return false;
        // A notification posted without an object reaches only registrations that name no sender.
        return !sender || (notification.object && sameOwner(*sender, notification.object));
    }
};

std::shared_ptr<NotificationCenter> NotificationCenter::create() {
    return std::shared_ptr<NotificationCenter>(new NotificationCenter);
}

std::shared_ptr<NotificationCenter> NotificationCenter::default_() {
    // Never destroyed: threads may post during exit.
    static auto* center = new std::shared_ptr<NotificationCenter>(create());
    return *center;
}

void NotificationCenter::post(Notification::Name name, std::shared_ptr<NSObject> object,
                              Notification::UserInfo userInfo) {
    post(Notification{std::move(name), std::move(object), std::move(userInfo)});
}

void NotificationCenter::post(const Notification& notification) {
    std::vector<std::shared_ptr<Registration>> matching;
    {
        Base::MutexLock lock(mutex_);
        // Registrations of released observers are cleared out here, on the next post. Block
        // registrations do not expire, as they retain their own token.
        std::erase_if(registrations_, [](const auto& registration) { return registration->observer.expired(); });
        for (const auto& registration : registrations_) {
            if (registration->matches(notification)) matching.push_back(registration);
        }
    }
    for (const auto& registration : matching) {
        if (registration->queue) {
            // The lambda holds its own copies, so the registration and notification last until the
            // queue runs it.
            registration->queue->async([registration, notification] { deliver(*registration, notification); });
        } else {
            deliver(*registration, notification);
        }
    }
}

void NotificationCenter::deliver(const Registration& registration, const Notification& notification) {
    if (registration.removed.load()) return;
    // The locked pointer keeps the observer alive until its call returns.
    if (auto observer = registration.observer.lock()) registration.call(observer, notification);
}

std::shared_ptr<NSObject> NotificationCenter::addObserver(std::optional<Notification::Name> name,
                                                          std::shared_ptr<NSObject> object,
                                                          std::shared_ptr<Dispatch::DispatchQueue> queue,
                                                          std::function<void(const Notification&)> block) {
    auto token = ObserverToken::create();
    // The token is passed both as the observer and as the retained object, so the registration
    // keeps its own observer alive even if the caller drops the token; removal needs the token,
    // though.
    add(token, token, std::move(name), std::move(object), std::move(queue),
        [block = std::move(block)](const std::shared_ptr<void>&, const Notification& notification) {
            block(notification);
        });
    return token;
}

void NotificationCenter::add(const std::shared_ptr<void>& observer, std::shared_ptr<void> retained,
                             std::optional<Notification::Name> name, std::shared_ptr<NSObject> object,
                             std::shared_ptr<Dispatch::DispatchQueue> queue, Call call) {
    auto registration = std::make_shared<Registration>();
    registration->name = std::move(name);
    // A null object leaves the sender unset, which matches every sender.
    if (object) registration->sender = std::weak_ptr<NSObject>(object);
    registration->observer = observer;
    registration->retained = std::move(retained);
    registration->queue = std::move(queue);
    registration->call = std::move(call);
    // The registration is filled in before the lock is taken, so other threads only ever find it
    // complete.
    Base::MutexLock lock(mutex_);
    registrations_.push_back(std::move(registration));
}

void NotificationCenter::removeObserver(const std::weak_ptr<void>& observer) {
    Base::MutexLock lock(mutex_);
    std::erase_if(registrations_, [&](const auto& registration) {
        if (!sameOwner(registration->observer, observer)) return false;
        // Erasing takes the registration off the list, but post() or a queued call may still hold
        // it; the flag is what stops those.
        registration->removed.store(true);
        return true;
    });
}

}  // namespace Foundation
