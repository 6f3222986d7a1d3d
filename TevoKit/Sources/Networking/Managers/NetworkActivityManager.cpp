/*
 * Forwards the visible flag straight to the application object. Nothing is counted here, so the
 * caller has to do it: with two requests open, a false sent when the first one ends is passed on
 * at once.
 */
#include "TevoKit/Sources/Networking/Managers/NetworkActivityManager.hpp"

namespace TevoKit {

namespace {

class ApplicationActivityIndicator final : public NetworkActivityManager {
public:
    explicit ApplicationActivityIndicator(std::shared_ptr<UIKit::UIApplication> application)
        : application_(std::move(application)) {}

    void setNetworkActivityIndicatorVisible(bool visible) override {
        application_->setNetworkActivityIndicatorVisible(visible);
    }

private:
    const std::shared_ptr<UIKit::UIApplication> application_;
};

}  // namespace

NetworkActivityManager::~NetworkActivityManager() = default;

std::shared_ptr<NetworkActivityManager> NetworkActivityManager::application(
    std::shared_ptr<UIKit::UIApplication> application) {
    return std::make_shared<ApplicationActivityIndicator>(std::move(application));
}

}  // namespace TevoKit
