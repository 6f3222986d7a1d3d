#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/Runtime/Notification.hpp"

namespace Dispatch {
class DispatchQueue;
}

namespace Foundation {

// Hands posted notifications to the observers registered for their name (none: every name) and sender
// (none: every sender). Safe to use from any thread.
class PLATFORM_API NotificationCenter : public NSObject {
public:
    static std::shared_ptr<NotificationCenter> create();
    static std::shared_ptr<NotificationCenter> default_();

    // Calls each matching observer inline on the posting thread, or queues the call on the observer's queue.
    void post(const Notification& notification);
    void post(Notification::Name name, std::shared_ptr<NSObject> object = nullptr,
              Notification::UserInfo userInfo = {});

    // The center keeps the block until the returned token is removed. With a queue, the block runs there;
    // without, on the posting thread.
    [[nodiscard]] std::shared_ptr<NSObject> addObserver(std::optional<Notification::Name> name,
                                                        std::shared_ptr<NSObject> object,
                                                        std::shared_ptr<Dispatch::DispatchQueue> queue,
                                                        std::function<void(const Notification&)> block);

    // The observer is held weakly: once it is released it is never called. Calls come on the posting thread.
    template <class T>
    void addObserver(const std::shared_ptr<T>& observer, void (T::*selector)(const Notification&),
                     std::optional<Notification::Name> name, std::shared_ptr<NSObject> object = nullptr) {
        auto call = [selector](const std::shared_ptr<void>& target, const Notification& notification) {
            (static_cast<T*>(target.get())->*selector)(notification);
        };
        add(observer, nullptr, std::move(name), std::move(object), nullptr, std::move(call));
    }

    // Ends every registration of the observer, or of the token addObserver returned; also of an
    // observer that is going away (from its destructor, through weak_from_this()).
    void removeObserver(const std::weak_ptr<void>& observer);

private:
    using Call = std::function<void(const std::shared_ptr<void>& observer, const Notification&)>;
    struct Registration;

    NotificationCenter() = default;
    void add(const std::shared_ptr<void>& observer, std::shared_ptr<void> retained,
             std::optional<Notification::Name> name, std::shared_ptr<NSObject> object,
             std::shared_ptr<Dispatch::DispatchQueue> queue, Call call);
    static void deliver(const Registration& registration, const Notification& notification);

    Base::Mutex mutex_;
    std::vector<std::shared_ptr<Registration>> registrations_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace Foundation
