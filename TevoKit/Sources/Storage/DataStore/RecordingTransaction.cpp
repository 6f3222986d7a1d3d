#include "TevoKit/Sources/Storage/DataStore/RecordingTransaction.hpp"

namespace TevoKit {

// The types are kept by copy: a descriptor handed in may not outlive the body.
void RecordingTransaction::upsertErased(const StorableType& type, std::vector<std::any> items) {
    actions_.push_back(
        [type, items = std::move(items)](Transaction& inner) mutable { inner.upsertErased(type, std::move(items)); });
}

void RecordingTransaction::removeErased(const StorableType& type, std::vector<std::string> ids) {
    actions_.push_back(
        [type, ids = std::move(ids)](Transaction& inner) mutable { inner.removeErased(type, std::move(ids)); });
}

void RecordingTransaction::removeAllErased(const StorableType& type) {
    actions_.push_back([type](Transaction& inner) { inner.removeAllErased(type); });
}

void RecordingTransaction::removeAllErased() {
    actions_.push_back([](Transaction& inner) { inner.removeAllErased(); });
}

void RecordingTransaction::apply(Transaction& inner) {
    for (auto& action : actions_) action(inner);
    actions_.clear();
}

}  // namespace TevoKit
