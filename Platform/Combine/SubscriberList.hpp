#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Combine/AnyCancellable.hpp"

namespace Combine {

// The receivers of one subject. Delivery is synchronous and safe against what a receiver does while it
// runs: a send inside a delivery (heard by everyone once the current value has reached them all, so every
// receiver hears the values in the order they were sent), a new subscription (which hears only later
// sends), a cancel (after which the cancelled receiver hears nothing more, not even the rest of the current
// send) and the release of the subject (the list lives until its delivery ends).
template <class T>
class SubscriberList : public std::enable_shared_from_this<SubscriberList<T>> {
public:
    using Receiver = std::function<void(const T&)>;

    struct Subscription {
        std::uint64_t id;
        AnyCancellable cancellable;
    };

    // The cancellable holds the list weakly, so a subscription outliving its subject cancels nothing.
    Subscription add(Receiver receive) {
        auto id = nextID_++;
        entries_.push_back({id, std::make_shared<Receiver>(std::move(receive))});
        return {id, AnyCancellable([list = this->weak_from_this(), id] {
                    if (auto strong = list.lock()) strong->remove(id);
                })};
    }

    // The value is copied once, so a receiver that changes the sender's object changes nothing that later
    // receivers hear.
    void send(T value) {
        pending_.push_back({std::move(value), entries_});
        if (delivering_) return;
        auto self = this->shared_from_this();
        delivering_ = true;
        while (!pending_.empty()) {
            auto [sent, receivers] = std::move(pending_.front());
            pending_.pop_front();
            for (const auto& entry : receivers)
                if (contains(entry.id)) (*entry.receive)(sent);
        }
        delivering_ = false;
    }

    void deliver(std::uint64_t id, const T& value) {
        for (const auto& entry : entries_)
            if (entry.id == id) {
                auto receive = entry.receive;
                (*receive)(value);
                return;
            }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Receiver> receive;  // shared, so a receiver that cancels itself finishes its run
    };
    // A value and the receivers of the moment it was sent.
    struct Send {
        T value;
        std::vector<Entry> receivers;
    };

    bool contains(std::uint64_t id) const {
        for (const auto& entry : entries_)
            if (entry.id == id) return true;
        return false;
    }
    void remove(std::uint64_t id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> entries_;
    std::deque<Send> pending_;
    bool delivering_ = false;
    std::uint64_t nextID_ = 0;
};

}  // namespace Combine
