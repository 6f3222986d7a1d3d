#pragma once

#include <string>
#include <vector>

namespace TevoKit {

// A stored property by name, with its key path from the root.
template <class K>
struct NamedKeyPath {
    std::string name;
    K keyPath;

    bool operator==(const NamedKeyPath&) const = default;
};

// A property below the root: the names from the root downward, and its key path from the root.
template <class K>
struct NestedNamedKeyPath {
    std::vector<std::string> names;
    K keyPath;

    bool operator==(const NestedNamedKeyPath&) const = default;
};

}  // namespace TevoKit
