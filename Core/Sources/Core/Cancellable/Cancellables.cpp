#include "Core/Sources/Core/Cancellable/Cancellables.hpp"

namespace Core {

std::shared_ptr<Cancellables> Cancellables::create(std::vector<Cancellable> cancellables) {
    return std::shared_ptr<Cancellables>(new Cancellables(std::move(cancellables)));
}

Cancellables::Cancellables(std::vector<Cancellable> cancellables) : cancellables_(std::move(cancellables)) {}

Cancellables::~Cancellables() {
    for (const auto& cancellable : cancellables_) cancellable.cancel();
    cancellables_.clear();
}

void Cancellables::append(Cancellable cancellable) {
    cancellables_.push_back(std::move(cancellable));
}

void Cancellables::append(std::vector<Cancellable> cancellables) {
    cancellables_.insert(cancellables_.end(), std::make_move_iterator(cancellables.begin()),
                         std::make_move_iterator(cancellables.end()));
}

}  // namespace Core
