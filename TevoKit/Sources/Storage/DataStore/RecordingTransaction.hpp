#pragma once

#include <functional>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Storage/DataStore/Transaction.hpp"

namespace TevoKit {

// A transaction that only records its changes, to make them later, in the order made, on a transaction of
// the store that a wrapper holds. A host's own wrapper stores use it too.
class TEVOKIT_API RecordingTransaction : public Transaction {
public:
    void upsertErased(const StorableType& type, std::vector<std::any> items) override;
    void removeErased(const StorableType& type, std::vector<std::string> ids) override;
    void removeAllErased(const StorableType& type) override;
    void removeAllErased() override;

    // Makes the recorded changes, once: they are handed on, not copied.
    void apply(Transaction& inner);

private:
    std::vector<std::function<void(Transaction&)>> actions_;
};

}  // namespace TevoKit
