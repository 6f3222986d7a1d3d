#pragma once

#include <vector>

#include "Core/Sources/Core/Containers/KeyPath.hpp"
#include "Platform/Base/Export.hpp"
#include "TevoKit/Sources/Logging/KeyPathReflection/NamedKeyPath.hpp"

namespace TevoKit {

// A value that lists its own properties, with key paths known only at run time.
class TEVOKIT_API KeyPathIterableBase {
public:
    virtual ~KeyPathIterableBase();

    virtual std::vector<NamedKeyPath<Core::AnyKeyPath>> _allNamedKeyPathsTypeErased() const = 0;
    std::vector<Core::AnyKeyPath> _allKeyPathsTypeErased() const;
};

// A value of type T that lists its own properties: derive as `struct T : KeyPathIterable<T>`.
// Optionals, lists and dictionaries list theirs through KeyPathIterableConformance.
template <class T>
class TEVOKIT_API KeyPathIterable : public KeyPathIterableBase {
public:
    virtual std::vector<NamedKeyPath<Core::PartialKeyPath<T>>> allNamedKeyPaths() const = 0;

    std::vector<Core::PartialKeyPath<T>> allKeyPaths() const {
        std::vector<Core::PartialKeyPath<T>> keyPaths;
        for (auto& named : allNamedKeyPaths()) keyPaths.push_back(std::move(named.keyPath));
        return keyPaths;
    }

    std::vector<NamedKeyPath<Core::AnyKeyPath>> _allNamedKeyPathsTypeErased() const override {
        std::vector<NamedKeyPath<Core::AnyKeyPath>> erased;
        for (auto& named : allNamedKeyPaths()) erased.push_back({std::move(named.name), std::move(named.keyPath)});
        return erased;
    }
};

}  // namespace TevoKit
