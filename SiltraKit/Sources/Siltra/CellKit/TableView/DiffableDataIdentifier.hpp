#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Platform/Base/AnyHashable.hpp"
#include "Platform/Base/Export.hpp"

namespace SiltraKit {

// What a diffable row or section is known by: a key of any hashable type and a change count. Equal
// only with an equal key and count, hashed by the key alone: a changed identifier is a new item to a
// snapshot while a search by key still finds it.
class SILTRAKIT_API DiffableDataIdentifier {
public:
    template <class Key>
    requires(!std::same_as<std::decay_t<Key>, DiffableDataIdentifier>) explicit DiffableDataIdentifier(Key&& baseKey)
        : key_(std::forward<Key>(baseKey)) {}
    // A literal is kept as text, not as a pointer.
    explicit DiffableDataIdentifier(const char* baseKey) : key_(std::string(baseKey)) {}

    const Base::AnyHashable& key() const { return key_; }
    // A key of exactly that type and equal value, whatever the version.
    template <class Key>
    bool matches(const Key& other) const {
        auto value = key_.as<Key>();
        return value && *value == other;
    }
    bool matches(const char* other) const { return matches(std::string(other)); }
    void markChanged() { ++version_; }

    bool operator==(const DiffableDataIdentifier& other) const {
        return version_ == other.version_ && key_ == other.key_;
    }

private:
    Base::AnyHashable key_;
    std::int64_t version_ = 0;
};

}  // namespace SiltraKit

template <>
struct std::hash<SiltraKit::DiffableDataIdentifier> {
    std::size_t operator()(const SiltraKit::DiffableDataIdentifier& identifier) const noexcept {
        return identifier.key().hash();
    }
};
