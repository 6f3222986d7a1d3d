#pragma once

#include <any>
#include <string>
#include <typeindex>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Storage/CodableType.hpp"
#include "TevoKit/Sources/Storage/DataStore/Storable.hpp"

namespace TevoKit {

// A storable type as the stores see it: its name, its identity and its coding. Items travel type-erased in
// std::any, each holding a value of exactly its type.
class TEVOKIT_API StorableType {
public:
    template <Storable T>
    static const StorableType& of() {
        static const StorableType type(Base::typeName<T>(), CodableType::of<T>(), &idOf<T>);
        return type;
    }

    const std::string& name() const { return name_; }
    std::type_index identity() const { return coding_.identity(); }
    const CodableType& coding() const { return coding_; }
    // The text of the item's id; the item must hold this type.
    std::string id(const std::any& item) const { return id_(item); }

    // Types are the same when their identities are, wherever their descriptions were made.
    bool operator==(const StorableType& other) const { return coding_ == other.coding_; }

private:
    using Id = std::string (*)(const std::any&);

    StorableType(std::string name, CodableType coding, Id id) : name_(std::move(name)), coding_(coding), id_(id) {}

    template <class T>
    static std::string idOf(const std::any& item) {
        return std::any_cast<const T&>(item).id.rawValue;
    }

    std::string name_;
    CodableType coding_;
    Id id_;
};

}  // namespace TevoKit
