/*
 * Lists a value's type-erased key paths by taking the derived type's named list and dropping the
 * names, in the same order.
 */
#include "TevoKit/Sources/Logging/KeyPathReflection/KeyPathIterable.hpp"

namespace TevoKit {

KeyPathIterableBase::~KeyPathIterableBase() = default;

std::vector<Core::AnyKeyPath> KeyPathIterableBase::_allKeyPathsTypeErased() const {
    std::vector<Core::AnyKeyPath> keyPaths;
    for (auto& named : _allNamedKeyPathsTypeErased()) keyPaths.push_back(std::move(named.keyPath));
    return keyPaths;
}

}  // namespace TevoKit
