/*
 * Schedules the waiting line on the main queue and prints it only if no later begin or end has
 * changed the generation.
 */
#include "examples/WaitingNotice.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"

void WaitingNotice::begin() {
    auto generation = ++generation_;
    std::weak_ptr<int> alive = alive_;
    Dispatch::DispatchQueue::main()->asyncAfter(Dispatch::DispatchTime::now() + delaySeconds,
                                                [this, alive, generation] {
                                                    // The order matters: once the object is gone,
                                                    // generation_ must not be read.
                                                    if (alive.expired() || generation != generation_) return;
                                                    out_ << text << std::endl;
                                                });
}
