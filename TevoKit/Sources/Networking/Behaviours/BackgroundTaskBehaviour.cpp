/*
 * Opens a background task when a request begins and files its identifier under a key built from
 * the request's contents, because the later hooks are handed only the request and must find the
 * task again from it. An entry leaves the shared map when the call completes, when a retry is
 * answered or when the task expires. The map and the manager sit in a state object of their own,
 * which the expiry handlers reach without keeping it alive.
 */
#include "TevoKit/Sources/Networking/Behaviours/BackgroundTaskBehaviour.hpp"

#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Sources/Core/Containers/Atomic.hpp"
#include "Platform/Base/Hashing.hpp"

namespace TevoKit {

namespace {

// What tells requests apart: method, address, headers (the body's length included) and parameters.
struct HTTPRequestHash {
    std::string method;
    Foundation::URL url;
    std::vector<HTTPHeader> headers;
    std::vector<HTTPParameter> parameters;

    // Copies everything, so a key can outlive its request inside the map and the expiry handler.
    explicit HTTPRequestHash(const HTTPRequest& request)
        : method(request.method.rawValue),
          url(request.url),
          headers(request.headers()),
          parameters(request.parameters()) {}

    // The lists compare element by element, so the same headers in another order make a different
    // key.
    bool operator==(const HTTPRequestHash&) const = default;
};

struct HTTPRequestHasher {
    std::size_t operator()(const HTTPRequestHash& key) const {
        // Both list sizes are mixed in, so the border between headers and parameters counts
        // towards the hash.
        std::size_t seed = Base::hashValues(key.method, key.url, key.headers.size());
        for (const auto& header : key.headers) Base::hashCombine(seed, header);
        Base::hashCombine(seed, key.parameters.size());
        for (const auto& parameter : key.parameters) Base::hashCombine(seed, parameter);
        return seed;
    }
};

using Tasks = std::unordered_map<HTTPRequestHash, UIKit::UIBackgroundTaskIdentifier, HTTPRequestHasher>;

}  // namespace

struct BackgroundTaskBehaviour::State {
    std::shared_ptr<BackgroundTaskManager> manager;
    std::shared_ptr<Core::Atomic<Tasks>> tasks = Core::Atomic<Tasks>::create({});

    // Ends the task recorded for the request, inside the update, so that no other hook sees it half done.
    void endTask(const HTTPRequest& request) {
        tasks->updating([&](Tasks& open) {
            // Spares building a key, which copies the request's headers and parameters, when there
            // is nothing to find.
            if (open.empty()) return;
            auto found = open.find(HTTPRequestHash(request));
            // A missing entry is normal: expiry removes it first, and the completion of the
            // cancelled call then finds nothing.
            if (found == open.end()) return;
            // Must come before the erase, which invalidates the iterator the identifier is read
            // through.
            manager->endBackgroundTask(found->second);
            open.erase(found);
        });
    }
};

std::shared_ptr<BackgroundTaskBehaviour> BackgroundTaskBehaviour::create(
    std::shared_ptr<BackgroundTaskManager> manager) {
    auto state = std::make_shared<State>();
    state->manager = std::move(manager);
    return std::shared_ptr<BackgroundTaskBehaviour>(new BackgroundTaskBehaviour(std::move(state)));
}

const std::shared_ptr<BackgroundTaskManager>& BackgroundTaskBehaviour::manager() const {
    return state_->manager;
}

void BackgroundTaskBehaviour::operationDidBegin(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                const HTTPRequest& request, const Core::Cancellable& cancellable) {
    HTTPRequestHash key(request);
    // The handler may run before begin has returned the identifier it is to end.
    auto identifier =
        Core::Atomic<UIKit::UIBackgroundTaskIdentifier>::create(UIKit::UIBackgroundTaskIdentifier::invalid());
    auto expired = [weakState = std::weak_ptr(state_), cancellable, key, identifier] {
        // Comes before the lock, so the call is cancelled even when the state is already gone.
        cancellable.cancel();
        auto state = weakState.lock();
        if (!state) return;
        auto own = identifier->value();
        state->manager->endBackgroundTask(own);
        // An equal request begun later owns the entry now; its completion ends its own task.
        state->tasks->updating([&](Tasks& open) {
            auto found = open.find(key);
            // With equal requests holding tasks 5 and 6, the entry says 6; the handler of 5 ends 5
            // and leaves the entry alone.
            if (found != open.end() && found->second == own) open.erase(found);
        });
    };
    auto began = state_->manager->beginBackgroundTask(request.url.absoluteString(), std::move(expired));
    identifier->updating([&](auto& value) { value = began; });
    // The key can be moved here because the handler captured its own copy.
    state_->tasks->updating([&](Tasks& open) { open.insert_or_assign(std::move(key), began); });
}

void BackgroundTaskBehaviour::operationReceived(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                const HTTPRequest& request, ResponseResult response,
                                                ResponseNext next) {
    // A retried attempt gets no completed hook.
    if (response.isRetry()) state_->endTask(request);
    // Passed on only after the old task has ended: a repeated attempt may file its task under an
    // equal key, and ending afterwards would hit that one.
    next(std::move(response));
}

void BackgroundTaskBehaviour::operationCompleted(const std::shared_ptr<APIClient>&, const AnyAPIOperation&,
                                                 const HTTPRequest& request, const std::optional<HTTPResponse>&,
                                                 const AnyAPIResult&) {
    state_->endTask(request);
}

}  // namespace TevoKit
