#include "TevoKit/Sources/Networking/Errors/HTTPStatusError.hpp"

#include "TevoKit/Sources/Networking/Logging/HTTPLogValue.hpp"

namespace TevoKit {

LogMessageValue HTTPStatusError::logValue() const {
    return LogMessageValue("{}\n\n{}", TevoKit::logValue(request_, config_.request),
                           TevoKit::logValue(response_, request_, config_.response));
}

std::string HTTPStatusError::description() const {
    return logValue().external();
}

}  // namespace TevoKit
