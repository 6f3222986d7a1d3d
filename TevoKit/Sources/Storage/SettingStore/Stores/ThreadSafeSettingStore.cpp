#include "TevoKit/Sources/Storage/SettingStore/Stores/ThreadSafeSettingStore.hpp"

#include "TevoKit/Sources/Storage/QueueSubscription.hpp"

namespace TevoKit {

std::shared_ptr<ThreadSafeSettingStore> ThreadSafeSettingStore::create(std::shared_ptr<SettingStore> inner) {
    return std::shared_ptr<ThreadSafeSettingStore>(new ThreadSafeSettingStore(std::move(inner)));
}

ThreadSafeSettingStore::ThreadSafeSettingStore(std::shared_ptr<SettingStore> inner)
    : queue_(Dispatch::DispatchQueue::create(std::string(queueLabel))),
      onQueue_(Base::SequenceChecker::queue(queue_)),
      inner_(std::move(inner)) {}

std::any ThreadSafeSettingStore::valueErased(const AnySetting& setting) {
    return queue_->sync([&] { return onQueue().valueErased(setting); });
}

// The queued work keeps the inner store, so an update is made even if the wrapper goes first.
void ThreadSafeSettingStore::updateErased(const AnySetting& setting, std::any value) {
    queue_->async([inner = inner_, onQueue = onQueue_, setting, value = std::move(value)]() mutable {
        onQueue.check(innerStore);
        inner->updateErased(setting, std::move(value));
    });
}

std::any ThreadSafeSettingStore::removeErased(const AnySetting& setting) {
    return queue_->sync([&] { return onQueue().removeErased(setting); });
}

void ThreadSafeSettingStore::removeAll() {
    queue_->async([inner = inner_, onQueue = onQueue_] {
        onQueue.check(innerStore);
        inner->removeAll();
    });
}

Core::Cancellable ThreadSafeSettingStore::subscribeErased(Core::ExecutionContext deliverOn, Callback callback) {
    return subscribeOnQueue(queue_, [&] {
        return onQueue().subscribeErased(Core::ExecutionContext::queue(queue_),
                                         [deliverOn = std::move(deliverOn), callback = std::move(callback)](
                                             const std::shared_ptr<ReadableSettingStore>& store) {
                                             deliverOn.execute([callback, store] { callback(store); });
                                         });
    });
}

void ThreadSafeSettingStore::batch(const std::function<void(SettingStore&)>& body) {
    queue_->sync([&] { body(onQueue()); });
}

}  // namespace TevoKit
