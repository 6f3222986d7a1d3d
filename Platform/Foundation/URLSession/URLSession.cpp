#include "Platform/Foundation/URLSession/URLSession.hpp"

#include "Platform/Base/FatalError.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/URLSession/URLSessionLoop.hpp"

namespace Foundation {

URLSession::URLSession(const URLSessionConfiguration& configuration,
                       std::shared_ptr<Dispatch::DispatchQueue> delegateQueue)
    : configuration_(configuration),
      delegateQueue_(delegateQueue ? std::move(delegateQueue)
                                   : Dispatch::DispatchQueue::create("com.orvane.Foundation.URLSession.delegateQueue")),
      loop_(URLSessionLoop::start(configuration)) {}

URLSession::~URLSession() {
    invalidateAndCancel();
}

std::shared_ptr<URLSession> URLSession::create(const URLSessionConfiguration& configuration,
                                               std::shared_ptr<Dispatch::DispatchQueue> delegateQueue) {
    return std::shared_ptr<URLSession>(new URLSession(configuration, std::move(delegateQueue)));
}

std::shared_ptr<URLSessionDataTask> URLSession::dataTask(URLRequest request,
                                                         URLSessionDataTask::CompletionHandler completionHandler) {
    Base::MutexLock lock(mutex_);
    if (invalidated_) Base::fatalError("Task created in a session that has been invalidated");
    std::shared_ptr<URLSessionDataTask> task(
        new URLSessionDataTask(std::move(request), std::move(completionHandler), loop_, delegateQueue_));
    std::erase_if(tasks_, [](const auto& weak) { return weak.expired(); });
    tasks_.push_back(task);
    return task;
}

void URLSession::invalidateAndCancel() {
    std::vector<std::weak_ptr<URLSessionDataTask>> tasks;
    {
        Base::MutexLock lock(mutex_);
        invalidated_ = true;
        tasks.swap(tasks_);
    }
    for (const auto& weak : tasks) {
        if (auto task = weak.lock()) task->cancel();
    }
    loop_->stop();
}

}  // namespace Foundation
