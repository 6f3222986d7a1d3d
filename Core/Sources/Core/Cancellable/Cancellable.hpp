#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Base/Export.hpp"

namespace Core {

class Cancellables;

// The one action that stops a piece of asynchronous work. Dropping it cancels nothing.
class CORE_API Cancellable {
public:
    using Action = std::function<void()>;
    struct Async;

    explicit Cancellable(Action cancel);

    static Cancellable noop();
    static Cancellable create(Action cancel);
    // Cancels each listed cancellable, first to last, on every call.
    static Cancellable create(std::vector<Cancellable> from);
    // A cancellable returned before the real work exists; each stage of the work is attached with
    // update, and a cancel that came first cancels the stage the moment it is attached.
    static Async async();

    void cancel() const { (*cancel_)(); }
    void addTo(Cancellables& cancellables) const;

private:
    // Shared so that copies share the closure and whatever it captures.
    std::shared_ptr<const Action> cancel_;
};

struct Cancellable::Async {
    Cancellable cancellable;
    std::function<void(Cancellable)> update;
};

}  // namespace Core
