#pragma once

#include <functional>
#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Time/Date.hpp"
#include "TevoKit/Sources/Logging/Logger.hpp"
#include "TevoKit/Sources/SSO/Models/SSOToken.hpp"

namespace TevoKit {

// The host's rule for when the signed-in token is due for renewal, asked with the device time corrected by
// the service's clock.
//
//   TokenRefreshStrategy::interval(logger, 15 * 60, TokenRefreshStrategy::Timestamp::iat)
struct TEVOKIT_API TokenRefreshStrategy {
    // The time of the token that interval measures from.
    enum class Timestamp { iat, vat };
    using IsRefreshRequired = std::function<bool(const SSOToken& token, const Foundation::Date& date)>;

    IsRefreshRequired isRefreshRequired;

    explicit TokenRefreshStrategy(IsRefreshRequired isRefreshRequired)
        : isRefreshRequired(std::move(isRefreshRequired)) {}

    // Due when more than duration seconds have passed since the token's issue time, or its "vat" when asked
    // for and present. The logger is not kept.
    static TokenRefreshStrategy interval(const std::shared_ptr<Logger>& logger, double duration, Timestamp using_);
};

}  // namespace TevoKit
