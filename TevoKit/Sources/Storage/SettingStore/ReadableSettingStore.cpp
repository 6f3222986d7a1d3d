#include "TevoKit/Sources/Storage/SettingStore/ReadableSettingStore.hpp"

namespace TevoKit {

ReadableSettingStore::~ReadableSettingStore() = default;

Core::Cancellable ReadableSettingStore::subscribe(Callback callback) {
    return subscribeErased(Core::ExecutionContext::main(), std::move(callback));
}

}  // namespace TevoKit
