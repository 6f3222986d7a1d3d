#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>

#include "Core/Sources/Core/Containers/MulticastClosure.hpp"
#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Storage/SettingStore/SettingStore.hpp"

namespace TevoKit {

// Settings in memory only. Every update, remove and removeAll notifies once, with this store, whether or
// not anything changed. Takes no locks: use it from one thread at a time, or through a
// ThreadSafeSettingStore.
class TEVOKIT_API MemorySettingStore : public SettingStore {
public:
    static std::shared_ptr<MemorySettingStore> create();

    std::any valueErased(const AnySetting& setting) override;
    void updateErased(const AnySetting& setting, std::any value) override;
    // The value in effect before the removal.
    std::any removeErased(const AnySetting& setting) override;
    void removeAll() override;
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, Callback callback) override;

protected:
    MemorySettingStore();

private:
    using Subscriptions = Core::MulticastClosure<std::shared_ptr<ReadableSettingStore>>;

    void notify();

    std::unordered_map<std::string, std::any> store_;  // by key
    std::shared_ptr<Subscriptions> subscriptions_;
};

}  // namespace TevoKit
