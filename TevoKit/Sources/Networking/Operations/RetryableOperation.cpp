/*
 * Gives the interface its destructor and a default limit of five sends, the first one included.
 */
#include "TevoKit/Sources/Networking/Operations/RetryableOperation.hpp"

namespace TevoKit {

RetryableOperation::~RetryableOperation() = default;

Timeout RetryableOperation::timeout() const {
    return Timeout::count(5);
}

}  // namespace TevoKit
