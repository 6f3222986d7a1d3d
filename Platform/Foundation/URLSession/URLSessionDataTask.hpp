#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/URL/URLRequest.hpp"
#include "Platform/Foundation/URL/URLResponse.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Dispatch {
class DispatchQueue;
}

namespace Foundation {

class URLSessionLoop;

// One request of a session, from resume() to its completion, which runs once on the session's delegate queue.
class PLATFORM_API URLSessionDataTask final : public NSObject {
public:
    using CompletionHandler =
        std::function<void(std::optional<Data>, std::shared_ptr<URLResponse>, std::optional<Base::AnyError>)>;
    enum class State { running = 0, suspended = 1, canceling = 2, completed = 3 };

    ~URLSessionDataTask() override;

    // Starts a suspended task; does nothing to one that started or ended.
    void resume();
    // The completion gets URLError cancelled, unless the task completed already.
    void cancel();
    State state() const;
    const URLRequest& originalRequest() const { return request_; }

private:
    friend class URLSession;
    URLSessionDataTask(URLRequest request, CompletionHandler completionHandler, std::shared_ptr<URLSessionLoop> loop,
                       std::shared_ptr<Dispatch::DispatchQueue> delegateQueue);
    void complete(std::optional<Data> data, std::shared_ptr<URLResponse> response, std::optional<Base::AnyError> error);

    const URLRequest request_;
    const std::shared_ptr<URLSessionLoop> loop_;
    const std::shared_ptr<Dispatch::DispatchQueue> delegateQueue_;

    mutable Base::Mutex mutex_;
    State state_ ORVANE_GUARDED_BY(mutex_) = State::suspended;
    std::uint64_t transfer_ ORVANE_GUARDED_BY(mutex_) = 0;
    CompletionHandler completionHandler_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace Foundation
