#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/SequenceChecker.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "TevoKit/Sources/Storage/SettingStore/SettingStore.hpp"

namespace TevoKit {

// Makes any setting store usable from many threads: every call on the inner store runs on one private
// serial queue, in submission order. Reads, removals of one setting and batches wait for their answer;
// updates and removeAll are queued and return at once, and a later read from any thread sees them.
// Subscribers receive the store the inner store notified with, never this wrapper. A subscriber on the
// synchronous context runs on the queue and must not call the wrapper.
class TEVOKIT_API ThreadSafeSettingStore : public SettingStore {
public:
    // Every instance's queue carries this label.
    static constexpr std::string_view queueLabel = "com.orvane.TevoKit.SettingStore.BinarySettingStore";

    static std::shared_ptr<ThreadSafeSettingStore> create(std::shared_ptr<SettingStore> inner);

    const std::shared_ptr<SettingStore>& inner() const { return inner_; }

    std::any valueErased(const AnySetting& setting) override;
    void updateErased(const AnySetting& setting, std::any value) override;
    std::any removeErased(const AnySetting& setting) override;
    void removeAll() override;
    // The inner store is subscribed to, and later unsubscribed from, on the queue.
    Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, Callback callback) override;
    // Runs the body on the queue with the inner store itself, so that its reads and changes see no other
    // call in between. The body must not call this wrapper.
    void batch(const std::function<void(SettingStore&)>& body);

protected:
    explicit ThreadSafeSettingStore(std::shared_ptr<SettingStore> inner);

private:
    // The inner store, touched only on the queue.
    SettingStore& onQueue() const {
        onQueue_.check(innerStore);
        return *inner_;
    }
    static constexpr std::string_view innerStore = "a thread-safe setting store's inner store";

    std::shared_ptr<Dispatch::DispatchQueue> queue_;
    Base::SequenceChecker onQueue_;
    std::shared_ptr<SettingStore> inner_;
};

}  // namespace TevoKit
