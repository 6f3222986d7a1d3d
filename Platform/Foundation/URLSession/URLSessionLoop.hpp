#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Files/FileDescriptor.hpp"
#include "Platform/Foundation/URL/URLRequest.hpp"
#include "Platform/Foundation/URL/URLResponse.hpp"
#include "Platform/Foundation/URLSession/URLSessionConfiguration.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace Foundation {

class URLSessionTransfer;

// The network thread of one session: every transfer of the session runs on one libcurl multi handle there.
// Internal to URLSession.
class URLSessionLoop : public std::enable_shared_from_this<URLSessionLoop> {
public:
    using Finish =
        std::function<void(std::optional<Data>, std::shared_ptr<URLResponse>, std::optional<Base::AnyError>)>;
    using TransferID = std::uint64_t;
    struct EasyHandleCleanup {
        void operator()(void* easy) const;
    };
    // A libcurl easy handle (CURL is void, which keeps it out of the headers).
    using EasyHandle = std::unique_ptr<void, EasyHandleCleanup>;

    static std::shared_ptr<URLSessionLoop> start(const URLSessionConfiguration& configuration);
    ~URLSessionLoop();

    // Sends the request; finish is called once, on the network thread, or at once on the calling thread when
    // the request cannot be sent or the loop has stopped.
    TransferID send(const URLRequest& request, Finish finish);
    // The transfer finishes as cancelled unless it has finished already.
    void cancel(TransferID transfer);
    // Cancels every transfer and ends the thread; waits for it unless called on it.
    void stop();

private:
    explicit URLSessionLoop(const URLSessionConfiguration& configuration);
    void run();
    bool takeCommands();
    void finishDoneTransfers();
    void add(TransferID id, URLSessionTransfer& transfer);
    void expireIdleTransfers();
    std::unique_ptr<URLSessionTransfer> take(TransferID transfer);
    EasyHandle idleHandle();
    void recycle(EasyHandle easy, bool reset);
    void wake();
    long waitMilliseconds() const;

    URLSessionConfiguration configuration_;
    void* multi_ = nullptr;  // the libcurl multi handle, kept out of the header
    FileDescriptor wakeUp_;  // an eventfd the network thread polls beside the transfers' sockets

    Base::Mutex mutex_;
    bool stopping_ ORVANE_GUARDED_BY(mutex_) = false;
    TransferID nextID_ ORVANE_GUARDED_BY(mutex_) = 1;
    std::vector<std::pair<TransferID, std::unique_ptr<URLSessionTransfer>>> pending_ ORVANE_GUARDED_BY(mutex_);
    std::vector<TransferID> cancels_ ORVANE_GUARDED_BY(mutex_);
    std::vector<EasyHandle> idleHandles_ ORVANE_GUARDED_BY(mutex_);  // reset after their transfers, for the next ones
    std::thread thread_;

    std::map<TransferID, std::unique_ptr<URLSessionTransfer>> running_;  // network thread only
};

}  // namespace Foundation
