#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/URL/URL.hpp"
#include "Platform/UIKit/Resources/UITraitCollection.hpp"

namespace Foundation {
class Bundle;
}

namespace UIKit {

// Names a piece of work the application asked to finish while in the background.
struct UIBackgroundTaskIdentifier {
    std::int64_t rawValue = 0;

    // What no task is ever given.
    static UIBackgroundTaskIdentifier invalid() { return {}; }

    bool operator==(const UIBackgroundTaskIdentifier&) const = default;
};

// The application object: background running time, the network-activity indicator and the Info.plist. Nothing runs in
// the background here, so tests play the system's part: they read the running tasks and make their time run out. Every
// member may be called from any thread.
class PLATFORM_API UIApplication : public Foundation::NSObject {
public:
    struct BackgroundTask {
        UIBackgroundTaskIdentifier identifier;
        std::optional<std::string> name;

        bool operator==(const BackgroundTask&) const = default;
    };

    static std::shared_ptr<UIApplication> shared();

    // An empty handler means none.
    [[nodiscard]] UIBackgroundTaskIdentifier beginBackgroundTask(const std::optional<std::string>& withName,
                                                                 std::function<void()> expirationHandler);
    // Ending a task that is not running (already ended, or invalid) does nothing.
    void endBackgroundTask(UIBackgroundTaskIdentifier identifier);

    bool isNetworkActivityIndicatorVisible() const;
    void setNetworkActivityIndicatorVisible(bool visible);

    // Nothing opens here: the URLs are kept, in order, for tests to read.
    void open(const Foundation::URL& url);
    std::vector<Foundation::URL> openedURLs() const;

    // The bundle whose Info.plist configures the application: the main bundle, unless a test stands
    // another in.
    std::shared_ptr<Foundation::Bundle> infoBundle() const;
    // On the main thread: the windows take the appearance the bundle fixes at once.
    void setInfoBundle(std::shared_ptr<Foundation::Bundle> bundle);
    // The appearance the Info.plist fixes for every window, whatever the device's, for a host whose
    // design has no dark colours (or no light ones); unspecified for none.
    UIUserInterfaceStyle fixedUserInterfaceStyle() const;
    static constexpr std::string_view userInterfaceStyleKey = "UIUserInterfaceStyle";
    static constexpr std::string_view lightStyle = "Light";
    static constexpr std::string_view darkStyle = "Dark";

    // The tasks begun and not yet ended, oldest first.
    std::vector<BackgroundTask> backgroundTasks() const;
    // Runs the expiration handler of every running task whose time has not yet run out, on the calling thread,
    // as the system does when background time runs out. A task its handler does not end stays running.
    void expireBackgroundTasks();

private:
    struct Running {
        BackgroundTask task;
        std::function<void()> expirationHandler;
        bool expired = false;
    };

    UIApplication() = default;

    mutable Base::Mutex mutex_;
    std::int64_t lastIdentifier_ ORVANE_GUARDED_BY(mutex_) = 0;
    std::vector<Running> running_ ORVANE_GUARDED_BY(mutex_);
    bool networkActivityIndicatorVisible_ ORVANE_GUARDED_BY(mutex_) = false;
    std::vector<Foundation::URL> openedURLs_ ORVANE_GUARDED_BY(mutex_);
    std::shared_ptr<Foundation::Bundle> infoBundle_ ORVANE_GUARDED_BY(mutex_);
    // Read from the bundle when first asked for.
    mutable std::optional<UIUserInterfaceStyle> fixedStyle_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace UIKit

template <>
struct std::hash<UIKit::UIBackgroundTaskIdentifier> {
    std::size_t operator()(const UIKit::UIBackgroundTaskIdentifier& identifier) const noexcept {
        return std::hash<std::int64_t>{}(identifier.rawValue);
    }
};
