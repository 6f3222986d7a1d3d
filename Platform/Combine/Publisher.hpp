#pragma once

#include <functional>
#include <utility>

#include "Platform/Combine/AnyCancellable.hpp"

namespace Combine {

template <class T>
class AnyPublisher;

// The operators every publisher offers, on top of its own subscribe(receiver).
template <class Self, class T>
class PublisherOperators {
public:
    AnyCancellable sink(std::function<void(const T&)> receiveValue) const {
        return self().subscribe(std::move(receiveValue));
    }
    AnyPublisher<T> eraseToAnyPublisher() const {
        return AnyPublisher<T>(
            [self = self()](std::function<void(const T&)> receive) { return self.subscribe(std::move(receive)); });
    }
    // Passes on only the values the predicate keeps.
    AnyPublisher<T> filter(std::function<bool(const T&)> isIncluded) const {
        return AnyPublisher<T>(
            [self = self(), isIncluded = std::move(isIncluded)](std::function<void(const T&)> receive) {
                return self.subscribe([isIncluded, receive = std::move(receive)](const T& value) {
                    if (isIncluded(value)) receive(value);
                });
            });
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// A publisher with its kind hidden; copies subscribe to the same source.
template <class T>
class AnyPublisher : public PublisherOperators<AnyPublisher<T>, T> {
public:
    using Subscribe = std::function<AnyCancellable(std::function<void(const T&)>)>;

    explicit AnyPublisher(Subscribe subscribe) : subscribe_(std::move(subscribe)) {}

    AnyCancellable subscribe(std::function<void(const T&)> receive) const { return subscribe_(std::move(receive)); }
    AnyPublisher eraseToAnyPublisher() const { return *this; }

private:
    Subscribe subscribe_;
};

}  // namespace Combine
