/*
 * Keeps the state of the one application object behind a single mutex: running background tasks,
 * the network indicator, the URLs opened so far, and the info bundle with the appearance read from
 * it. Queries hand out copies. Expiration handlers and the windows' trait updates are called after
 * the mutex is let go, because they can come back into this object.
 */
#include "Platform/UIKit/Application/UIApplication.hpp"

#include <algorithm>

#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"

namespace UIKit {

std::shared_ptr<UIApplication> UIApplication::shared() {
    // Never destroyed, so handlers still held at exit are not run into during static destruction.
    static auto* application = new std::shared_ptr<UIApplication>(new UIApplication());
    return *application;
}

UIBackgroundTaskIdentifier UIApplication::beginBackgroundTask(const std::optional<std::string>& withName,
                                                              std::function<void()> expirationHandler) {
    Base::MutexLock lock(mutex_);
    UIBackgroundTaskIdentifier identifier{++lastIdentifier_};
    running_.push_back({{identifier, withName}, std::move(expirationHandler)});
    return identifier;
}

void UIApplication::endBackgroundTask(UIBackgroundTaskIdentifier identifier) {
    // Locals are destroyed in reverse order, so being declared before the lock is what makes this
    // outlive it.
    std::function<void()> released;
    Base::MutexLock lock(mutex_);
    auto found = std::find_if(running_.begin(), running_.end(),
                              [&](const Running& running) { return running.task.identifier == identifier; });
    // An unknown or already ended identifier is ignored.
    if (found == running_.end()) return;
    // The handler may own the caller; it is destroyed after the lock is let go.
    released = std::move(found->expirationHandler);
    running_.erase(found);
}

bool UIApplication::isNetworkActivityIndicatorVisible() const {
    Base::MutexLock lock(mutex_);
    return networkActivityIndicatorVisible_;
}

void UIApplication::setNetworkActivityIndicatorVisible(bool visible) {
    Base::MutexLock lock(mutex_);
    networkActivityIndicatorVisible_ = visible;
}

std::vector<UIApplication::BackgroundTask> UIApplication::backgroundTasks() const {
    Base::MutexLock lock(mutex_);
    std::vector<BackgroundTask> tasks;
    for (const auto& running : running_) tasks.push_back(running.task);
    return tasks;
}

void UIApplication::expireBackgroundTasks() {
    std::vector<std::function<void()>> handlers;
    {
        Base::MutexLock lock(mutex_);
        for (auto& running : running_) {
            // A task stays listed after expiring until it is ended, so this keeps a second call
            // from running its handler again.
            if (running.expired) continue;
            running.expired = true;
            // Copied, since a handler that ends its task erases the entry while the handler is
            // still running.
            if (running.expirationHandler) handlers.push_back(running.expirationHandler);
        }
    }
    // Outside the lock: a handler ends its task.
    for (const auto& handler : handlers) handler();
}

void UIApplication::open(const Foundation::URL& url) {
    Base::MutexLock lock(mutex_);
    openedURLs_.push_back(url);
}

std::vector<Foundation::URL> UIApplication::openedURLs() const {
    Base::MutexLock lock(mutex_);
    return openedURLs_;
}

std::shared_ptr<Foundation::Bundle> UIApplication::infoBundle() const {
    Base::MutexLock lock(mutex_);
    return infoBundle_ ? infoBundle_ : Foundation::Bundle::main();
}

void UIApplication::setInfoBundle(std::shared_ptr<Foundation::Bundle> bundle) {
    {
        Base::MutexLock lock(mutex_);
        infoBundle_ = std::move(bundle);
        // The remembered style came from the old bundle; the next query reads it afresh.
        fixedStyle_.reset();
    }
    // The lock is released by now: working out traits can ask for fixedUserInterfaceStyle(), which
    // takes the same mutex.
    UIWindow::updateTraitsOfAllWindows();
}

UIUserInterfaceStyle UIApplication::fixedUserInterfaceStyle() const {
    Base::MutexLock lock(mutex_);
    // Read on first use and kept until setInfoBundle. unspecified is kept too, so a value that is
    // neither light nor dark is not looked up again.
    if (!fixedStyle_) {
        // Repeats the choice made in infoBundle(), as calling that would lock mutex_ a second
        // time.
        auto bundle = infoBundle_ ? infoBundle_ : Foundation::Bundle::main();
        auto value = bundle->infoString(std::string(userInterfaceStyleKey));
        fixedStyle_ = value == lightStyle  ? UIUserInterfaceStyle::light
                      : value == darkStyle ? UIUserInterfaceStyle::dark
                                           : UIUserInterfaceStyle::unspecified;
    }
    return *fixedStyle_;
}

}  // namespace UIKit
