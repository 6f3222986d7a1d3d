#pragma once

#include <memory>
#include <ostream>

// Says once, after two seconds without an answer, that the host is waiting for the service, so that a slow
// service does not leave a blank screen. Used on the main queue only; timed on the main queue's clock.
class WaitingNotice {
public:
    static constexpr double delaySeconds = 2;
    static constexpr const char* text = "Waiting for the identity service…";

    explicit WaitingNotice(std::ostream& out) : out_(out), alive_(std::make_shared<int>(0)) {}

    // A request went out: the notice follows unless an answer comes first.
    void begin();
    // An answer came.
    void end() { ++generation_; }

private:
    std::ostream& out_;
    std::shared_ptr<int> alive_;  // pending notices see this object gone
    unsigned generation_ = 0;
};
