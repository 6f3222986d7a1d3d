#include "Core/Sources/Core/Replay/Replay.hpp"

#include <cmath>
#include <memory>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"

namespace Core {

namespace {

// No time at all when either is NaN: the clock would take NaN as never, so no attempt would ever be late.
double timeAllowed(double every, double for_) {
    auto span = every * for_;
    return std::isnan(span) ? 0 : span;
}

// One replay from its call to its result; each attempt and each pending done keeps it alive.
class Replay : public std::enable_shared_from_this<Replay> {
public:
    Replay(std::function<void(std::function<void()>)> block, double every, double for_, std::function<bool()> orUntil,
           ExecutionContext deliverOn, Base::OnceFunction<void(ReplayResult)> complete)
        : block_(std::move(block)),
          every_(every),
          deadline_(Dispatch::DispatchWallTime::now() + timeAllowed(every, for_)),
          orUntil_(std::move(orUntil)),
          deliverOn_(std::move(deliverOn)),
          complete_(std::move(complete)) {}

    void start() {
        queue_->async([self = shared_from_this()] { self->attempt(); });
    }

private:
    // The deadline is looked at only here: a step that started in time always gets its check.
    void attempt() {
        if (Dispatch::DispatchWallTime::now() < deadline_) {
            block_([self = shared_from_this()] { self->stepDone(); });
        } else {
            deliver(ReplayResult::timedOut);
        }
    }

    void stepDone() {
        if (orUntil_()) {
            deliver(ReplayResult::complete);
        } else {
            queue_->asyncAfter(Dispatch::DispatchTime::now() + every_,
                               [self = shared_from_this()] { self->attempt(); });
        }
    }

    void deliver(ReplayResult result) {
        deliverOn_.execute([complete = std::move(complete_).shared(), result] { complete(result); });
    }

    std::function<void(std::function<void()>)> block_;
    double every_;
    Dispatch::DispatchWallTime deadline_;
    std::function<bool()> orUntil_;
    ExecutionContext deliverOn_;
    Base::OnceFunction<void(ReplayResult)> complete_;
    std::shared_ptr<Dispatch::DispatchQueue> queue_ =
        Dispatch::DispatchQueue::global(Dispatch::DispatchQoS::QoSClass::default_);
};

}  // namespace

void replay(std::function<void(std::function<void()> done)> block, double every, double for_,
            std::function<bool()> orUntil, ExecutionContext deliverOn,
            Base::OnceFunction<void(ReplayResult)> complete) {
    std::make_shared<Replay>(std::move(block), every, for_, std::move(orUntil), std::move(deliverOn),
                             std::move(complete))
        ->start();
}

void replay(std::function<void()> block, double every, double for_, std::function<bool()> orUntil,
            ExecutionContext deliverOn, Base::OnceFunction<void(ReplayResult)> complete) {
    auto step = [block = std::move(block)](const std::function<void()>& done) {
        block();
        done();
    };
    replay(std::move(step), every, for_, std::move(orUntil), std::move(deliverOn), std::move(complete));
}

}  // namespace Core
