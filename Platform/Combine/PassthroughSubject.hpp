#pragma once

#include <memory>

#include "Platform/Combine/Publisher.hpp"
#include "Platform/Combine/SubscriberList.hpp"

namespace Combine {

// Hands each sent value to the subscribers of that moment; nothing is kept for later ones. Copies are
// references to one subject. Main thread only.
template <class T>
class PassthroughSubject : public PublisherOperators<PassthroughSubject<T>, T> {
public:
    void send(const T& value) const { subscribers_->send(value); }

    AnyCancellable subscribe(std::function<void(const T&)> receive) const {
        return std::move(subscribers_->add(std::move(receive)).cancellable);
    }

private:
    std::shared_ptr<SubscriberList<T>> subscribers_ = std::make_shared<SubscriberList<T>>();
};

}  // namespace Combine
