#include "Platform/Foundation/URLSession/URLSessionLoop.hpp"

#include <curl/curl.h>
#include <sys/eventfd.h>

#include <algorithm>

#include "Platform/Foundation/URL/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSessionTransfer.hpp"

namespace Foundation {
namespace {

constexpr long longestWaitMilliseconds = 1000;
// Handles kept for later transfers: one costs less than a new handle and its buffers, and keeps the
// session's options. Enough for a burst of requests in flight to find its handles again the next time.
constexpr std::size_t idleHandlesKept = 64;

CURLM* multiHandle(void* multi) {
    return static_cast<CURLM*>(multi);
}

void initializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

void URLSessionLoop::EasyHandleCleanup::operator()(void* easy) const {
    curl_easy_cleanup(static_cast<CURL*>(easy));
}

URLSessionLoop::URLSessionLoop(const URLSessionConfiguration& configuration) : configuration_(configuration) {}

URLSessionLoop::~URLSessionLoop() {
    stop();
}

std::shared_ptr<URLSessionLoop> URLSessionLoop::start(const URLSessionConfiguration& configuration) {
    initializeCurlOnce();
    std::shared_ptr<URLSessionLoop> loop(new URLSessionLoop(configuration));
    loop->multi_ = curl_multi_init();
    loop->wakeUp_ = FileDescriptor::adopt(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    // The thread keeps the loop alive until it ends, so it may outlive whoever stopped it.
    loop->thread_ = std::thread([loop] { loop->run(); });
    return loop;
}

URLSessionLoop::TransferID URLSessionLoop::send(const URLRequest& request, Finish finish) {
    std::unique_ptr<URLSessionTransfer> transfer;
    try {
        transfer = std::make_unique<URLSessionTransfer>(request, configuration_, finish, idleHandle());
    } catch (...) {
        finish(std::nullopt, nullptr, Base::AnyError::current());
        return 0;
    }
    Base::MutexLock lock(mutex_);
    if (stopping_) {
        lock.unlock();
        transfer->cancel();
        return 0;
    }
    TransferID id = nextID_++;
    pending_.emplace_back(id, std::move(transfer));
    wake();
    return id;
}

void URLSessionLoop::cancel(TransferID transfer) {
    Base::MutexLock lock(mutex_);
    if (stopping_ || transfer == 0) return;
    cancels_.push_back(transfer);
    wake();
}

void URLSessionLoop::stop() {
    std::thread thread;
    {
        Base::MutexLock lock(mutex_);
        if (!stopping_ && multi_) wake();
        stopping_ = true;
        thread.swap(thread_);
    }
    if (!thread.joinable()) return;
    // Released from inside its own work, the loop must not wait for itself: the thread ends on its own.
    if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
    } else {
        thread.join();
    }
}

void URLSessionLoop::run() {
    while (takeCommands()) {
        int stillRunning = 0;
        curl_multi_perform(multiHandle(multi_), &stillRunning);
        finishDoneTransfers();
        expireIdleTransfers();
        curl_waitfd wakeUp{wakeUp_.descriptor(), CURL_WAIT_POLLIN, 0};
        curl_multi_poll(multiHandle(multi_), &wakeUp, 1, static_cast<int>(waitMilliseconds()), nullptr);
        std::uint64_t wakes;
        if (wakeUp.revents) wakeUp_.read(&wakes, sizeof wakes);
    }
    while (!running_.empty()) take(running_.begin()->first)->cancel();
    Base::MutexLock lock(mutex_);
    curl_multi_cleanup(multiHandle(multi_));
    multi_ = nullptr;
}

// Adds what was sent, ends what was cancelled; false once the loop is to stop.
bool URLSessionLoop::takeCommands() {
    std::vector<std::pair<TransferID, std::unique_ptr<URLSessionTransfer>>> added;
    std::vector<TransferID> cancelled;
    bool stopping;
    {
        Base::MutexLock lock(mutex_);
        added.swap(pending_);
        cancelled.swap(cancels_);
        stopping = stopping_;
    }
    for (auto& [id, transfer] : added) {
        transfer->readBodyAhead();
        add(id, *transfer);
        running_.emplace(id, std::move(transfer));
    }
    for (auto id : cancelled) {
        if (auto transfer = take(id)) transfer->cancel();
    }
    return !stopping;
}

void URLSessionLoop::finishDoneTransfers() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multiHandle(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* id = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &id);
        CURLcode result = message->data.result;  // the message goes with its handle
        auto found = running_.find(reinterpret_cast<TransferID>(id));
        if (found == running_.end()) continue;
        auto& transfer = *found->second;
        if (transfer.isRedirect(result)) {
            // The same transfer goes on with the next request, on the same handle.
            curl_multi_remove_handle(multiHandle(multi_), message->easy_handle);
            if (transfer.follow()) {
                add(found->first, transfer);
                continue;
            }
        } else {
            // The outcome is on its way to the delegate queue before the handle is taken out and reset.
            transfer.complete(result);
        }
        take(found->first);
    }
}

void URLSessionLoop::add(TransferID id, URLSessionTransfer& transfer) {
    auto easy = static_cast<CURL*>(transfer.handle());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(id));
    curl_multi_add_handle(multiHandle(multi_), easy);
}

void URLSessionLoop::expireIdleTransfers() {
    auto now = URLSessionTransfer::Clock::now();
    std::vector<TransferID> idle;
    for (const auto& [id, transfer] : running_) {
        if (transfer->idleDeadline() <= now) idle.push_back(id);
    }
    for (auto id : idle) take(id)->timeOut();
}

// The running transfer, out of the multi handle; none when it has finished already.
std::unique_ptr<URLSessionTransfer> URLSessionLoop::take(TransferID id) {
    auto found = running_.find(id);
    if (found == running_.end()) return nullptr;
    auto transfer = std::move(found->second);
    running_.erase(found);
    curl_multi_remove_handle(multiHandle(multi_), static_cast<CURL*>(transfer->handle()));
    recycle(transfer->releaseHandle(), transfer->hasBody());
    return transfer;
}

// A handle left by an earlier transfer, or a new one.
URLSessionLoop::EasyHandle URLSessionLoop::idleHandle() {
    {
        Base::MutexLock lock(mutex_);
        if (!idleHandles_.empty()) {
            auto easy = std::move(idleHandles_.back());
            idleHandles_.pop_back();
            return easy;
        }
    }
    EasyHandle easy(curl_easy_init());
    if (easy) URLSessionTransfer::configureHandle(easy.get(), configuration_);
    return easy;
}

// The connections live in the multi handle; the next transfer sets every option of its own.
void URLSessionLoop::recycle(EasyHandle easy, bool reset) {
    if (reset) {
        curl_easy_reset(static_cast<CURL*>(easy.get()));
        URLSessionTransfer::configureHandle(easy.get(), configuration_);
    }
    Base::MutexLock lock(mutex_);
    if (idleHandles_.size() < idleHandlesKept) idleHandles_.push_back(std::move(easy));
}

// An eventfd wakes the thread with less work than libcurl's own wake-up socket pair; that one stays for the
// case where no eventfd could be made.
void URLSessionLoop::wake() {
    const std::uint64_t one = 1;
    if (wakeUp_.write(&one, sizeof one) < 0) curl_multi_wakeup(multiHandle(multi_));
}

long URLSessionLoop::waitMilliseconds() const {
    long wait = longestWaitMilliseconds;
    long curlWait = -1;
    curl_multi_timeout(multiHandle(multi_), &curlWait);
    if (curlWait >= 0) wait = std::min(wait, curlWait);
    auto now = URLSessionTransfer::Clock::now();
    for (const auto& [id, transfer] : running_) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(transfer->idleDeadline() - now).count() + 1;
        wait = std::min(wait, std::max<long>(0, static_cast<long>(left)));
    }
    return wait;
}

}  // namespace Foundation
