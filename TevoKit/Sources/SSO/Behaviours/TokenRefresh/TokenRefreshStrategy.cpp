#include "TevoKit/Sources/SSO/Behaviours/TokenRefresh/TokenRefreshStrategy.hpp"

namespace TevoKit {

TokenRefreshStrategy TokenRefreshStrategy::interval(const std::shared_ptr<Logger>&, double duration, Timestamp using_) {
    return TokenRefreshStrategy([duration, using_](const SSOToken& token, const Foundation::Date& date) {
        const auto& payload = token.data.payload();
        auto seconds = using_ == Timestamp::vat && payload.vat ? *payload.vat : payload.iat;
        auto stamped = Foundation::Date::fromTimeIntervalSince1970(static_cast<double>(seconds));
        return date.timeIntervalSince(stamped) > duration;
    });
}

}  // namespace TevoKit
