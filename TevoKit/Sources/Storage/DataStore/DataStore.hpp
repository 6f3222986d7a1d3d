#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Sources/Core/Cancellable/Cancellable.hpp"
#include "Core/Sources/Core/ExecutionContext.hpp"
#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Storage/DataStore/ItemChanges.hpp"
#include "TevoKit/Sources/Storage/DataStore/Transaction.hpp"

namespace TevoKit {

// Keeps items of many storable types, each found by its type and id. A store implements the
// descriptor-level members (named ...Erased, plus transaction); callers use the typed members on top:
//
//   store->upsert(TokenBox{token});
//   std::optional<TokenBox> box = store->item<TokenBox>();
//   store->removeAll<TokenBox>();
//
// Every change is one transaction; a transaction's changes are announced together after its body returns,
// each touched type once. Stores are made by their create functions and always held by shared_ptr.
class TEVOKIT_API DataStore : public ItemChanges<DataStore>, public std::enable_shared_from_this<DataStore> {
public:
    // Called with the store that was subscribed to.
    using Callback = std::function<void(const std::shared_ptr<DataStore>&)>;
    using Body = std::function<void(Transaction&)>;

    virtual ~DataStore();

    // Every stored item of the type, each holding a value of exactly that type; in no promised order.
    virtual std::vector<std::any> allErased(const StorableType& type) = 0;
    virtual std::optional<std::any> itemErased(const StorableType& type, const std::string& id) = 0;
    // Each is one transaction of its own that makes that one change.
    virtual void upsertErased(const StorableType& type, std::vector<std::any> items);
    virtual void removeErased(const StorableType& type, std::vector<std::string> ids);
    virtual void removeAllErased(const StorableType& type);
    virtual void removeAllErased();
    // Calls the body once, at once, and does not keep it.
    virtual void transaction(const Body& body) = 0;
    // The callback runs through the context for every announcement; for changesFor, only for announcements
    // of that type and of the removal of everything. Dropping the cancellable does not end the subscription.
    virtual Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, Callback callback) = 0;
    virtual Core::Cancellable subscribeErased(Core::ExecutionContext deliverOn, const StorableType& changesFor,
                                              Callback callback) = 0;

    template <Storable T>
    std::vector<T> all() {
        std::vector<T> items;
        for (auto& item : allErased(StorableType::of<T>())) items.push_back(std::any_cast<T&&>(std::move(item)));
        return items;
    }
    template <Storable T>
    std::optional<T> item(const Core::Identifier<T>& id) {
        auto found = itemErased(StorableType::of<T>(), id.rawValue);
        if (!found) return std::nullopt;
        return std::any_cast<T&&>(std::move(*found));
    }
    // The one item of a uniquely storable type.
    template <IsUniquelyStorable T>
    std::optional<T> item() {
        return item<T>(T::uniqueIdentifier());
    }
    // The first of all<T>() in the store's order.
    template <Storable T>
    std::optional<T> first() {
        auto items = allErased(StorableType::of<T>());
        if (items.empty()) return std::nullopt;
        return std::any_cast<T&&>(std::move(items.front()));
    }

    Core::Cancellable subscribe(Core::ExecutionContext deliverOn, Callback callback) {
        return subscribeErased(std::move(deliverOn), std::move(callback));
    }
    // On the main context.
    Core::Cancellable subscribe(Callback callback);
    // Changes of T, and the removal of everything.
    template <Storable T>
    Core::Cancellable subscribe(Core::ExecutionContext deliverOn, Callback callback) {
        return subscribeErased(std::move(deliverOn), StorableType::of<T>(), std::move(callback));
    }
    template <Storable T>
    Core::Cancellable subscribe(Callback callback) {
        return subscribe<T>(Core::ExecutionContext::main(), std::move(callback));
    }

protected:
    DataStore() = default;

    // For wrappers: a subscriber of the inner store that ignores the store it is given and hands the
    // callback, called with the wrapper, to deliverOn. It does not keep the wrapper: once the wrapper is
    // gone, late announcements are dropped.
    Callback relay(Core::ExecutionContext deliverOn, Callback callback);
};

}  // namespace TevoKit
