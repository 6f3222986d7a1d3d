#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Combine/AnyCancellable.hpp"

namespace Combine {

// The receivers of one subject. Delivery is synchronous and safe against what a receiver does while it
// runs: a send inside a delivery, a new subscription (which hears only later sends) and a cancel (after
// which the cancelled receiver hears nothing more, not even the rest of the current send).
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

    void send(const T& value) {
        auto snapshot = entries_;
        for (const auto& entry : snapshot)
            if (contains(entry.id)) (*entry.receive)(value);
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

    bool contains(std::uint64_t id) const {
        for (const auto& entry : entries_)
            if (entry.id == id) return true;
        return false;
    }
    void remove(std::uint64_t id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> entries_;
    std::uint64_t nextID_ = 0;
};

}  // namespace Combine
