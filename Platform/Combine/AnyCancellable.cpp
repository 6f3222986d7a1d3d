/*
 * Ending a subscription or handing it on swaps the stored function for null, so at most one object
 * can still run it.
 */
#include "Platform/Combine/AnyCancellable.hpp"

#include <utility>

namespace Combine {

// A plain move would leave other.cancel_ unspecified, perhaps still callable; the exchange makes
// it null.
AnyCancellable::AnyCancellable(AnyCancellable&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}

AnyCancellable& AnyCancellable::operator=(AnyCancellable&& other) noexcept {
    if (this != &other) {
        cancel();
        cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
}

AnyCancellable::~AnyCancellable() {
    cancel();
}

void AnyCancellable::cancel() {
    // Taken out first: the cancel may release whatever holds this object.
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
}

void AnyCancellable::store(std::vector<AnyCancellable>& in) {
    in.push_back(std::move(*this));
}

}  // namespace Combine
