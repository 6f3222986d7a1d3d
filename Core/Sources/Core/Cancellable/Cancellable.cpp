#include "Core/Sources/Core/Cancellable/Cancellable.hpp"

#include <optional>

#include "Core/Sources/Core/Cancellable/Cancellables.hpp"
#include "Platform/Base/Mutex.hpp"

namespace Core {

namespace {

// Shared by the two halves of async(). The caller may cancel on one thread while a stage is attached
// on another, so both fields are guarded; the actions themselves run outside the lock.
struct AsyncCancellable {
    Base::Mutex mutex;
    bool cancelled ORVANE_GUARDED_BY(mutex) = false;
    std::optional<Cancellable> inner ORVANE_GUARDED_BY(mutex);
};

}  // namespace

Cancellable::Cancellable(Action cancel) : cancel_(std::make_shared<const Action>(std::move(cancel))) {}

Cancellable Cancellable::noop() {
    return Cancellable([] {});
}

Cancellable Cancellable::create(Action cancel) {
    return Cancellable(std::move(cancel));
}

Cancellable Cancellable::create(std::vector<Cancellable> from) {
    return Cancellable([from = std::move(from)] {
        for (const auto& cancellable : from) cancellable.cancel();
    });
}

Cancellable::Async Cancellable::async() {
    auto state = std::make_shared<AsyncCancellable>();
    Cancellable cancellable([state] {
        std::optional<Cancellable> inner;
        {
            Base::MutexLock lock(state->mutex);
            state->cancelled = true;
            inner = state->inner;
        }
        if (inner) inner->cancel();
    });
    auto update = [state](Cancellable next) {
        // The stage replaced is released after the lock: what its closure owns may cancel us as it goes.
        std::optional<Cancellable> replaced = next;
        bool cancelled;
        {
            Base::MutexLock lock(state->mutex);
            state->inner.swap(replaced);
            cancelled = state->cancelled;
        }
        if (cancelled) next.cancel();
    };
    return Async{std::move(cancellable), std::move(update)};
}

void Cancellable::addTo(Cancellables& cancellables) const {
    cancellables.append(*this);
}

}  // namespace Core
