#include "TevoKit/Sources/Storage/SettingStore/Stores/MemorySettingStore.hpp"

namespace TevoKit {

std::shared_ptr<MemorySettingStore> MemorySettingStore::create() {
    return std::shared_ptr<MemorySettingStore>(new MemorySettingStore());
}

MemorySettingStore::MemorySettingStore() : subscriptions_(Subscriptions::create()) {}

std::any MemorySettingStore::valueErased(const AnySetting& setting) {
    auto found = store_.find(setting.key);
    if (found == store_.end() || !setting.type.holds(found->second)) return setting.default_;
    return found->second;
}

void MemorySettingStore::updateErased(const AnySetting& setting, std::any value) {
    store_.insert_or_assign(setting.key, std::move(value));
    notify();
}

std::any MemorySettingStore::removeErased(const AnySetting& setting) {
    auto previous = valueErased(setting);
    store_.erase(setting.key);
    notify();
    return previous;
}

void MemorySettingStore::removeAll() {
    store_.clear();
    notify();
}

Core::Cancellable MemorySettingStore::subscribeErased(Core::ExecutionContext deliverOn, Callback callback) {
    return subscriptions_->subscribe(std::move(deliverOn), std::move(callback));
}

void MemorySettingStore::notify() {
    subscriptions_->notify(shared_from_this());
}

}  // namespace TevoKit
