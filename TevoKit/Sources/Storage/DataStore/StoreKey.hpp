#pragma once

#include <functional>
#include <string>

#include "Platform/Base/Hashing.hpp"
#include "TevoKit/Sources/Storage/DataStore/Storable.hpp"

namespace TevoKit {

// Where an item stands in a store: its type's name and its id's text.
struct StoreKey {
    std::string type;
    std::string id;

    StoreKey(std::string type, std::string id) : type(std::move(type)), id(std::move(id)) {}
    template <Base::HasTypeName T>
    explicit StoreKey(const Core::Identifier<T>& id) : StoreKey(Base::typeName<T>(), id.rawValue) {}
    template <Core::Identifiable T>
    requires Base::HasTypeName<T>
    explicit StoreKey(const T& item) : StoreKey(item.id) {}

    bool operator==(const StoreKey&) const = default;
};

// The key of a stored item.
template <Storable T>
StoreKey storeKey(const T& item) {
    return StoreKey(item);
}

}  // namespace TevoKit

template <>
struct std::hash<TevoKit::StoreKey> {
    std::size_t operator()(const TevoKit::StoreKey& key) const { return Base::hashValues(key.type, key.id); }
};
