#pragma once

#include <memory>

#include "Platform/Combine/Publisher.hpp"
#include "Platform/Combine/SubscriberList.hpp"

namespace Combine {

// Keeps the latest value: a new subscriber hears it at once, then every value sent, repeats included.
// Copies are references to one subject. Main thread only.
template <class T>
class CurrentValueSubject : public PublisherOperators<CurrentValueSubject<T>, T> {
public:
    explicit CurrentValueSubject(T value) : state_(std::make_shared<State>(std::move(value))) {}

    const T& value() const { return state_->value; }
    void setValue(const T& value) const { send(value); }

    void send(T value) const {
        state_->value = value;
        state_->subscribers->send(std::move(value));
    }

    AnyCancellable subscribe(std::function<void(const T&)> receive) const {
        auto subscription = state_->subscribers->add(std::move(receive));
        T current = state_->value;  // a copy: the receiver may send a new value while it hears this one
        state_->subscribers->deliver(subscription.id, current);
        return std::move(subscription.cancellable);
    }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        T value;
        std::shared_ptr<SubscriberList<T>> subscribers = std::make_shared<SubscriberList<T>>();
    };
    std::shared_ptr<State> state_;
};

}  // namespace Combine
