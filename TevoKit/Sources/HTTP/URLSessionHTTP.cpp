/*
 * Sends each request as a data task of the URL session and turns its outcome into one result for
 * the caller's completion. A request that cannot be converted is reported through that completion
 * too, not thrown to the caller. Otherwise the task's callback builds the result and passes it to
 * the delivery context. The returned handle is tied to the task once the task has been started.
 */
#include "TevoKit/Sources/HTTP/URLSessionHTTP.hpp"

#include "Core/Sources/Core/Extensions/Standard/ResultExtensions.hpp"

namespace TevoKit {

namespace {

void deliver(const Core::ExecutionContext& deliverOn, HTTP::Completion completion, Base::Result<HTTPResponse> result) {
    // The work runs once: the result is handed on, not copied.
    deliverOn.execute([completion = std::move(completion).shared(), result = std::move(result)]() mutable {
        // Moving out of the capture needs the mutable lambda; in a const one this would copy the
        // response.
        completion(std::move(result));
    });
}

// An error wins over a response; with neither, invalidState.
Base::Result<HTTPResponse> result(std::optional<Foundation::Data> data,
                                  std::shared_ptr<Foundation::URLResponse> response,
                                  std::optional<Base::AnyError> error) {
    // A null pointer becomes an absent value, so that it is not taken for a response and
    // dereferenced below.
    auto received = response ? std::optional(std::move(response)) : std::nullopt;
    return Core::throwingMap(Core::makeResult(std::move(received), std::move(error)),
                             [&](const std::shared_ptr<Foundation::URLResponse>& urlResponse) {
                                 return HTTPResponse::create(*urlResponse, std::move(data));
                             });
}

}  // namespace

std::shared_ptr<URLSessionHTTP> URLSessionHTTP::create(std::shared_ptr<Foundation::URLSession> session) {
    return std::shared_ptr<URLSessionHTTP>(new URLSessionHTTP(std::move(session)));
}

URLSessionHTTP::~URLSessionHTTP() {
    // The session came from outside but ends here: other holders can start no new tasks on it.
    session_->invalidateAndCancel();
}

Core::Cancellable URLSessionHTTP::perform(const HTTPRequest& request, const Core::ExecutionContext& deliverOn,
                                          Completion completion) {
    auto async = Core::Cancellable::async();
    std::optional<Foundation::URLRequest> urlRequest;
    try {
        urlRequest = makeURLRequest(request);
    } catch (...) {
        // No task exists on this path, so cancelling has nothing to do.
        async.update(Core::Cancellable::noop());
        deliver(deliverOn, std::move(completion), Base::AnyError::current());
        return async.cancellable;
    }
    // The task's completion holds what it delivers to, never the transport.
    auto task = session_->dataTask(std::move(*urlRequest), [deliverOn, completion = std::move(completion).shared()](
                                                               auto data, auto response, auto error) {
        deliver(deliverOn, completion, result(std::move(data), std::move(response), std::move(error)));
    });
    task->resume();
    // Held weakly, so the handle does not keep a finished task alive; cancelling after the task is
    // gone does nothing.
    async.update(Core::Cancellable::create([weakTask = std::weak_ptr(task)] {
        if (auto running = weakTask.lock()) running->cancel();
    }));
    return async.cancellable;
}

}  // namespace TevoKit
