#pragma once

#include <memory>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/Foundation/URL/URLRequest.hpp"
#include "Platform/Foundation/URLSession/URLSessionConfiguration.hpp"
#include "Platform/Foundation/URLSession/URLSessionDataTask.hpp"

namespace Foundation {

class URLSessionLoop;

// Runs data tasks over HTTP and HTTPS on one network thread of its own (libcurl's multi interface).
// Redirects are followed, compressed answers decoded, proxies taken from the environment as libcurl reads
// them; TLS peers are always verified. Completions run on the delegate queue.
class PLATFORM_API URLSession final : public NSObject {
public:
    // Without a delegate queue the session makes a serial one of its own.
    static std::shared_ptr<URLSession> create(
        const URLSessionConfiguration& configuration = URLSessionConfiguration::default_(),
        std::shared_ptr<Dispatch::DispatchQueue> delegateQueue = nullptr);
    // Invalidates and cancels; the network thread ends (without waiting on itself when released there).
    ~URLSession() override;

    const URLSessionConfiguration& configuration() const { return configuration_; }
    const std::shared_ptr<Dispatch::DispatchQueue>& delegateQueue() const { return delegateQueue_; }

    // A suspended task for the request; a session that was invalidated stops the process.
    [[nodiscard]] std::shared_ptr<URLSessionDataTask> dataTask(URLRequest request,
                                                               URLSessionDataTask::CompletionHandler completionHandler);
    // Cancels every task not yet completed and makes the session unusable.
    void invalidateAndCancel();

private:
    URLSession(const URLSessionConfiguration& configuration, std::shared_ptr<Dispatch::DispatchQueue> delegateQueue);

    const URLSessionConfiguration configuration_;
    const std::shared_ptr<Dispatch::DispatchQueue> delegateQueue_;
    const std::shared_ptr<URLSessionLoop> loop_;

    Base::Mutex mutex_;
    bool invalidated_ ORVANE_GUARDED_BY(mutex_) = false;
    std::vector<std::weak_ptr<URLSessionDataTask>> tasks_ ORVANE_GUARDED_BY(mutex_);
};

}  // namespace Foundation
