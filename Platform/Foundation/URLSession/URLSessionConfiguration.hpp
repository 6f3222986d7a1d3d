#pragma once

#include <cstddef>
#include <optional>

#include "Platform/Foundation/Time/Date.hpp"

namespace Foundation {

// Settings shared by every task of a session.
struct URLSessionConfiguration {
    // The longest a whole transfer may take, however busy it stays; a request's own timeoutInterval bounds
    // how long it may stay idle.
    TimeInterval timeoutIntervalForResource = 7 * 24 * 60 * 60;
    // The most bytes an answer's body may have, as decoded; beyond it the task fails with
    // dataLengthExceedsMaximum and reading stops. None: unbounded.
    std::optional<std::size_t> maximumResponseSize;

    static URLSessionConfiguration default_() { return {}; }
};

}  // namespace Foundation
