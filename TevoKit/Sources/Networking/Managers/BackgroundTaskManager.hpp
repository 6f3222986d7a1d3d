#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/UIKit/Application/UIApplication.hpp"

namespace TevoKit {

// What asks the platform for background running time: the application object, or a host's own.
class TEVOKIT_API BackgroundTaskManager {
public:
    virtual ~BackgroundTaskManager();

    [[nodiscard]] virtual UIKit::UIBackgroundTaskIdentifier beginBackgroundTask(
        const std::optional<std::string>& withName, std::function<void()> expirationHandler) = 0;
    virtual void endBackgroundTask(UIKit::UIBackgroundTaskIdentifier identifier) = 0;

    // The application object's own background tasks.
    static std::shared_ptr<BackgroundTaskManager> application(
        std::shared_ptr<UIKit::UIApplication> application = UIKit::UIApplication::shared());
};

}  // namespace TevoKit
