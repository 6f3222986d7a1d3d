#pragma once

#include <functional>
#include <memory>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Core/Sources/Core/Containers/MulticastClosure.hpp"
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Core/Sources/Core/StateMachine/Transition.hpp"
#include "Platform/Base/Export.hpp"

namespace Core {

template <class State, class Event>
class ReadOnlyStateMachine;

// A state that changes only by applying an event through its logic, announcing every change.
// Takes no lock: transitions, subscriptions and cancellations come from one thread at a time.
template <class State, class Event>
class CORE_API StateMachine : public std::enable_shared_from_this<StateMachine<State, Event>> {
public:
    // Given the current state and an event, the next state; may throw to refuse the event.
    using Logic = std::function<State(const State&, const Event&)>;

    static std::shared_ptr<StateMachine> create(State initial, Logic logic) {
        return std::shared_ptr<StateMachine>(new StateMachine(std::move(initial), std::move(logic)));
    }
    virtual ~StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    virtual State state() const { return state_; }

    // A refused event leaves the state as it was and tells nobody; any other result is announced,
    // even when it equals the state before.
    virtual void transition(const Event& with) {
        Transition<State> change{state_, logic_(state_, with)};
        state_ = change.new_;
        subscriptions_->notify(change);
    }

    virtual Cancellable subscribe(ExecutionContext deliverOn,
                                  std::function<void(const Transition<State>&)> subscriber) {
        return subscriptions_->subscribe(std::move(deliverOn), std::move(subscriber));
    }

    std::shared_ptr<ReadOnlyStateMachine<State, Event>> readOnly() {
        return ReadOnlyStateMachine<State, Event>::create(this->shared_from_this());
    }

protected:
    StateMachine(State initial, Logic logic) : logic_(std::move(logic)), state_(std::move(initial)) {}

private:
    Logic logic_;
    std::shared_ptr<MulticastClosure<Transition<State>>> subscriptions_ = MulticastClosure<Transition<State>>::create();
    State state_;
};

}  // namespace Core

#include "Core/Sources/Core/StateMachine/ReadOnlyStateMachine.hpp"
