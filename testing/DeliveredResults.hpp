#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/MainQueue.hpp"

namespace Testing {

// Collects the results a completion is called with, and on which thread, for calls delivered on the main
// queue (or any other context).
//
//   Testing::DeliveredResults<Greeting> delivered;
//   client->perform(operation, strategy, Core::ExecutionContext::main(), delivered.completion());
//   ASSERT_TRUE(delivered.waitFor(1));
template <class T>
class DeliveredResults {
public:
    struct Delivery {
        Base::Result<T> result;
        bool onMainThread;
    };

    std::function<void(Base::Result<T>)> completion() {
        return [state = state_](Base::Result<T> result) {
            std::lock_guard lock(state->mutex);
            state->deliveries.push_back({std::move(result), Dispatch::isMainThread()});
        };
    }

    // Runs the main queue until count results came in; false when they did not within ten seconds.
    bool waitFor(std::size_t count) const {
        return Dispatch::MainQueue::runUntil([this, count] { return deliveries().size() >= count; }, 10);
    }

    std::vector<Delivery> deliveries() const {
        std::lock_guard lock(state_->mutex);
        return state_->deliveries;
    }
    Base::Result<T> first() const { return deliveries().at(0).result; }

private:
    struct State {
        std::mutex mutex;
        std::vector<Delivery> deliveries;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Testing
