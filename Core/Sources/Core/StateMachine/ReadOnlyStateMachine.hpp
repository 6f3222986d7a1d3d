#pragma once

#include <functional>
#include <memory>

#include "Core/Sources/Core/StateMachine/StateMachine.hpp"
#include "Platform/Base/Export.hpp"

namespace Core {

// A view of a state machine that can be read and observed but not driven; it keeps the machine alive.
template <class State, class Event>
class CORE_API ReadOnlyStateMachine {
public:
    static std::shared_ptr<ReadOnlyStateMachine> create(std::shared_ptr<StateMachine<State, Event>> stateMachine) {
        return std::shared_ptr<ReadOnlyStateMachine>(new ReadOnlyStateMachine(std::move(stateMachine)));
    }
    virtual ~ReadOnlyStateMachine() = default;

    virtual State state() const { return stateMachine_->state(); }

    virtual Cancellable subscribe(ExecutionContext deliverOn,
                                  std::function<void(const Transition<State>&)> subscriber) {
        return stateMachine_->subscribe(std::move(deliverOn), std::move(subscriber));
    }

protected:
    explicit ReadOnlyStateMachine(std::shared_ptr<StateMachine<State, Event>> stateMachine)
        : stateMachine_(std::move(stateMachine)) {}

private:
    std::shared_ptr<StateMachine<State, Event>> stateMachine_;
};

}  // namespace Core
