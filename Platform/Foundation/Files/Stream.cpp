/*
 * Holds the status and error that the concrete streams act on, with each change of status in one
 * direction.
 */
#include "Platform/Foundation/Files/Stream.hpp"

namespace Foundation {

Stream::~Stream() = default;

void Stream::open() {
    if (status_ == StreamStatus::notOpen) status_ = StreamStatus::open;
}

void Stream::close() {
    // Closing a stream that was never opened also bars it from opening; an earlier error stays
    // readable.
    status_ = StreamStatus::closed;
}

void Stream::fail(Base::AnyError error) {
    error_ = std::move(error);
    status_ = StreamStatus::error;
}

}  // namespace Foundation
