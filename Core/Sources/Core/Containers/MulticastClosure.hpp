#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/FatalError.hpp"

namespace Core {

// Sends one value to many subscribers, each on its own context. Takes no lock: subscribe, cancel and
// notify come from one thread at a time. A notification with no value is a MulticastClosure<std::tuple<>>.
template <class T>
class CORE_API MulticastClosure : public std::enable_shared_from_this<MulticastClosure<T>> {
public:
    using Subscriber = std::function<void(const T&)>;

    static std::shared_ptr<MulticastClosure> create() {
        return std::shared_ptr<MulticastClosure>(new MulticastClosure());
    }
    virtual ~MulticastClosure() = default;
    MulticastClosure(const MulticastClosure&) = delete;
    MulticastClosure& operator=(const MulticastClosure&) = delete;

    // The subscription lasts until the returned action is called or this object is released.
    virtual Cancellable subscribe(ExecutionContext deliverOn, Subscriber subscriber) {
        auto id = nextIdentifier();
        subscriptions_.emplace(id,
                               [deliverOn = std::move(deliverOn), subscriber = std::move(subscriber)](const T& value) {
                                   deliverOn.execute([subscriber, value] { subscriber(value); });
                               });
        return Cancellable([weakSelf = this->weak_from_this(), id] {
            if (auto self = weakSelf.lock()) self->subscriptions_.erase(id);
        });
    }

    virtual void notify(const T& with) {
        // A snapshot, so subscribers added or removed meanwhile do not change this delivery.
        std::vector<Subscriber> snapshot;
        snapshot.reserve(subscriptions_.size());
        for (const auto& entry : subscriptions_) snapshot.push_back(entry.second);
        for (const auto& deliver : snapshot) deliver(with);
    }

    void notify() requires std::is_same_v<T, std::tuple<>> { notify(std::tuple<>()); }

protected:
    MulticastClosure() = default;

private:
    std::int64_t nextIdentifier() {
        if (generator_ == std::numeric_limits<std::int64_t>::max()) {
            Base::fatalError("MulticastClosure ran out of subscription identifiers");
        }
        return generator_++;
    }

    std::map<std::int64_t, Subscriber> subscriptions_;
    std::int64_t generator_ = 1;
};

}  // namespace Core
