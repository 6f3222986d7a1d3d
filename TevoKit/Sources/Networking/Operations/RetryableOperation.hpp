#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Base/AnyHashable.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Dispatch/DispatchTimeInterval.hpp"
#include "TevoKit/Sources/HTTP/HTTPResponse.hpp"

namespace TevoKit {

// How many retry-worthy answers an operation's key may count before the last one is passed on: retries
// are answered while the count stays below n, so n is the most times the request is sent.
class TEVOKIT_API Timeout {
public:
    static Timeout count(std::int64_t n) { return Timeout(n); }

    std::int64_t count() const { return count_; }

    bool operator==(const Timeout&) const = default;

private:
    explicit Timeout(std::int64_t count) : count_(count) {}

    std::int64_t count_;
};

// An operation's wish to be sent again after the delay.
struct TEVOKIT_API Retry {
    Dispatch::DispatchTimeInterval delay;

    explicit Retry(Dispatch::DispatchTimeInterval delay) : delay(delay) {}
};

// Adopted by an operation that RetryBehaviour may send again, counted under its key: operations with
// equal keys share one count.
//
//   struct ProfileOperation final : APIOperationBase, RetryableOperation {
//       Base::AnyHashable retryKey() const override { return Base::AnyHashable(std::string("profile")); }
//       std::optional<Retry> retry(const HTTPResponse& response) const override {
//           if (response.code == 503) return Retry(Dispatch::DispatchTimeInterval::seconds(2));
//           return std::nullopt;
//       }
//       ...
//   };
class TEVOKIT_API RetryableOperation {
public:
    virtual ~RetryableOperation();

    // Default: count(5).
    virtual Timeout timeout() const;
    virtual Base::AnyHashable retryKey() const = 0;
    // None when the answer calls for no retry; what it throws becomes the call's failure.
    virtual std::optional<Retry> retry(const HTTPResponse& response) const = 0;

protected:
    RetryableOperation() = default;
    RetryableOperation(const RetryableOperation&) = default;
    RetryableOperation& operator=(const RetryableOperation&) = default;
};

}  // namespace TevoKit
