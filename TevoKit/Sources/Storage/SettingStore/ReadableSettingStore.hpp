#pragma once

#include <any>
#include <functional>
#include <memory>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Storage/SettingStore/Setting.hpp"

namespace TevoKit {

// Reads settings. A store implements the descriptor-level members (named ...Erased); callers use the
// typed ones:
//
//   Setting<bool> onboarded("onboarded", false);
//   bool done = store->value(onboarded);
class TEVOKIT_API ReadableSettingStore : public std::enable_shared_from_this<ReadableSettingStore> {
public:
    // Called with a store to read from; which one is each store's rule.
    using Callback = std::function<void(const std::shared_ptr<ReadableSettingStore>&)>;

    virtual ~ReadableSettingStore();

    // The stored value of the setting's key when it is of the setting's type, else the default.
    virtual std::any valueErased(const AnySetting& setting) = 0;
    // The callback runs through the context after every change. Dropping the cancellable does not end the
    // subscription.
    virtual Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, Callback callback) = 0;

    template <class T>
    T value(const Setting<T>& setting) {
        return std::any_cast<T>(valueErased(AnySetting(setting)));
    }
    Core::Cancellable subscribe(Core::ExecutionContext deliverOn, Callback callback) {
        return subscribeErased(std::move(deliverOn), std::move(callback));
    }
    // On the main context.
    Core::Cancellable subscribe(Callback callback);

protected:
    ReadableSettingStore() = default;
};

}  // namespace TevoKit
