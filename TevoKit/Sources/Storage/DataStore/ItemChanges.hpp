#pragma once

#include <any>
#include <string>
#include <vector>

#include "TevoKit/Sources/Storage/DataStore/StorableType.hpp"

namespace TevoKit {

// The typed changes that data stores and their transactions both offer, each forwarding to the
// descriptor-level member of Self that a store implements (upsertErased, removeErased, removeAllErased).
template <class Self>
class ItemChanges {
public:
    // Inserts each item, or replaces the stored item of the same type and id.
    template <Storable T>
    void upsert(const std::vector<T>& items) {
        std::vector<std::any> erased(items.begin(), items.end());
        self().upsertErased(StorableType::of<T>(), std::move(erased));
    }
    template <Storable T>
    void upsert(const T& item) {
        self().upsertErased(StorableType::of<T>(), {std::any(item)});
    }

    // Removes the items of T with these ids; ids with no item are ignored.
    template <Storable T>
    void remove(const std::vector<Core::Identifier<T>>& ids) {
        std::vector<std::string> texts;
        texts.reserve(ids.size());
        for (const auto& id : ids) texts.push_back(id.rawValue);
        self().removeErased(StorableType::of<T>(), std::move(texts));
    }
    template <Storable T>
    void remove(const Core::Identifier<T>& id) {
        self().removeErased(StorableType::of<T>(), {id.rawValue});
    }
    template <Storable T>
    void remove(const T& item) {
        remove(Core::Identifier<T>(item.id));
    }
    // By the items' ids, in the items' order.
    template <Storable T>
    void remove(const std::vector<T>& items) {
        std::vector<Core::Identifier<T>> ids;
        ids.reserve(items.size());
        for (const auto& item : items) ids.push_back(item.id);
        remove(ids);
    }

    // Removes every item of T.
    template <Storable T>
    void removeAll() {
        self().removeAllErased(StorableType::of<T>());
    }
    // Removes every item of every type.
    void removeAll() { self().removeAllErased(); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace TevoKit
