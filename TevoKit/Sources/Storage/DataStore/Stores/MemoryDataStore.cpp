#include "TevoKit/Sources/Storage/DataStore/Stores/MemoryDataStore.hpp"

#include <map>

namespace TevoKit {
namespace {

// Stands for the removal of everything in announcements; no item of it is ever stored.
struct AnyStorable {};
constexpr const char* anyStorableName = "AnyStorable";

}  // namespace

// The transaction of this store: applies each change at once and collects the types it touched.
class MemoryDataStore::ChangeSet final : public Transaction {
public:
    explicit ChangeSet(std::shared_ptr<MemoryDataStore> source) : source_(std::move(source)) {}

    void upsertErased(const StorableType& type, std::vector<std::any> items) override {
        auto& stored = source_->store_[type.name()];
        for (auto& item : items) {
            auto id = type.id(item);
            stored.insert_or_assign(std::move(id), std::move(item));
        }
        touch(type);
    }
    void removeErased(const StorableType& type, std::vector<std::string> ids) override {
        auto& stored = source_->store_[type.name()];
        for (const auto& id : ids) stored.erase(id);
        touch(type);
    }
    void removeAllErased(const StorableType& type) override {
        source_->store_.erase(type.name());
        touch(type);
    }
    void removeAllErased() override {
        source_->store_.clear();
        touched_.insert_or_assign(anyStorableName, std::type_index(typeid(AnyStorable)));
    }

    const std::map<std::string, std::type_index>& touched() const { return touched_; }

private:
    void touch(const StorableType& type) { touched_.insert_or_assign(type.name(), type.identity()); }

    std::shared_ptr<MemoryDataStore> source_;
    std::map<std::string, std::type_index> touched_;  // by type name, so each type is announced once
};

std::shared_ptr<MemoryDataStore> MemoryDataStore::create() {
    return std::shared_ptr<MemoryDataStore>(new MemoryDataStore());
}

MemoryDataStore::MemoryDataStore() : subscriptions_(Core::MulticastClosure<std::type_index>::create()) {}

std::vector<std::any> MemoryDataStore::allErased(const StorableType& type) {
    std::vector<std::any> items;
    auto found = store_.find(type.name());
    if (found == store_.end()) return items;
    items.reserve(found->second.size());
    for (const auto& [id, item] : found->second) {
        if (type.coding().holds(item)) items.push_back(item);
    }
    return items;
}

std::optional<std::any> MemoryDataStore::itemErased(const StorableType& type, const std::string& id) {
    auto items = store_.find(type.name());
    if (items == store_.end()) return std::nullopt;
    auto item = items->second.find(id);
    if (item == items->second.end() || !type.coding().holds(item->second)) return std::nullopt;
    return item->second;
}

void MemoryDataStore::transaction(const Body& body) {
    ChangeSet changes(std::static_pointer_cast<MemoryDataStore>(shared_from_this()));
    body(changes);
    for (const auto& [name, type] : changes.touched()) subscriptions_->notify(type);
}

Core::Cancellable MemoryDataStore::subscribeErased(Core::ExecutionContext deliverOn, Callback callback) {
    return subscribeFiltered(
        std::move(deliverOn), [](std::type_index) { return true; }, std::move(callback));
}

Core::Cancellable MemoryDataStore::subscribeErased(Core::ExecutionContext deliverOn, const StorableType& changesFor,
                                                   Callback callback) {
    auto wanted = changesFor.identity();
    return subscribeFiltered(
        std::move(deliverOn),
        [wanted](std::type_index announced) { return announced == wanted || announced == typeid(AnyStorable); },
        std::move(callback));
}

Core::Cancellable MemoryDataStore::subscribeFiltered(Core::ExecutionContext deliverOn,
                                                     std::function<bool(std::type_index)> announces,
                                                     Callback callback) {
    return subscriptions_->subscribe(std::move(deliverOn),
                                     [store = weak_from_this(), announces = std::move(announces),
                                      callback = std::move(callback)](const std::type_index& announced) {
                                         if (!announces(announced)) return;
                                         if (auto self = store.lock()) callback(self);
                                     });
}

}  // namespace TevoKit
