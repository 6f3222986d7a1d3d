#pragma once

#include <any>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Storage/DataStore/ItemChanges.hpp"

namespace TevoKit {

// The changes made inside one DataStore::transaction call, announced together once its body returns.
// A store implements the descriptor-level members; callers use the typed ones of ItemChanges.
class TEVOKIT_API Transaction : public ItemChanges<Transaction> {
public:
    virtual ~Transaction();

    // Each item holds a value of the type.
    virtual void upsertErased(const StorableType& type, std::vector<std::any> items) = 0;
    virtual void removeErased(const StorableType& type, std::vector<std::string> ids) = 0;
    virtual void removeAllErased(const StorableType& type) = 0;
    virtual void removeAllErased() = 0;
};

}  // namespace TevoKit
