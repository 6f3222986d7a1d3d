#include "TevoKit/Sources/Storage/DataStore/Stores/ThreadSafeDataStore.hpp"

#include "TevoKit/Sources/Storage/DataStore/RecordingTransaction.hpp"
#include "TevoKit/Sources/Storage/QueueSubscription.hpp"

namespace TevoKit {

std::shared_ptr<ThreadSafeDataStore> ThreadSafeDataStore::create(std::shared_ptr<DataStore> store, std::string label) {
    return std::shared_ptr<ThreadSafeDataStore>(new ThreadSafeDataStore(std::move(store), std::move(label)));
}

ThreadSafeDataStore::ThreadSafeDataStore(std::shared_ptr<DataStore> store, std::string label)
    : queue_(Dispatch::DispatchQueue::create(std::move(label))),
      onQueue_(Base::SequenceChecker::queue(queue_)),
      store_(std::move(store)) {}

std::vector<std::any> ThreadSafeDataStore::allErased(const StorableType& type) {
    return queue_->sync([&] { return store().allErased(type); });
}

std::optional<std::any> ThreadSafeDataStore::itemErased(const StorableType& type, const std::string& id) {
    return queue_->sync([&] { return store().itemErased(type, id); });
}

void ThreadSafeDataStore::transaction(const Body& body) {
    RecordingTransaction changes;
    body(changes);
    queue_->sync([&] { store().transaction([&](Transaction& inner) { changes.apply(inner); }); });
}

Core::Cancellable ThreadSafeDataStore::subscribeErased(Core::ExecutionContext deliverOn, Callback callback) {
    return subscribeOnQueue(queue_, [&] {
        return store().subscribeErased(Core::ExecutionContext::queue(queue_),
                                       relay(std::move(deliverOn), std::move(callback)));
    });
}

Core::Cancellable ThreadSafeDataStore::subscribeErased(Core::ExecutionContext deliverOn, const StorableType& changesFor,
                                                       Callback callback) {
    return subscribeOnQueue(queue_, [&] {
        return store().subscribeErased(Core::ExecutionContext::queue(queue_), changesFor,
                                       relay(std::move(deliverOn), std::move(callback)));
    });
}

}  // namespace TevoKit
