/*
 * Adapts the application object to the BackgroundTaskManager interface by forwarding each begin
 * and end to it. The adapter keeps no record of open tasks, so the caller must hold on to the
 * identifier that begin returns and pass it to end.
 */
#include "TevoKit/Sources/Networking/Managers/BackgroundTaskManager.hpp"

namespace TevoKit {

namespace {

class ApplicationBackgroundTasks final : public BackgroundTaskManager {
public:
    explicit ApplicationBackgroundTasks(std::shared_ptr<UIKit::UIApplication> application)
        : application_(std::move(application)) {}

    UIKit::UIBackgroundTaskIdentifier beginBackgroundTask(const std::optional<std::string>& withName,
                                                          std::function<void()> expirationHandler) override {
        return application_->beginBackgroundTask(withName, std::move(expirationHandler));
    }
    void endBackgroundTask(UIKit::UIBackgroundTaskIdentifier identifier) override {
        application_->endBackgroundTask(identifier);
    }

private:
    // Shared ownership keeps the application object alive for as long as the adapter is.
    const std::shared_ptr<UIKit::UIApplication> application_;
};

}  // namespace

BackgroundTaskManager::~BackgroundTaskManager() = default;

std::shared_ptr<BackgroundTaskManager> BackgroundTaskManager::application(
    std::shared_ptr<UIKit::UIApplication> application) {
    return std::make_shared<ApplicationBackgroundTasks>(std::move(application));
}

}  // namespace TevoKit
