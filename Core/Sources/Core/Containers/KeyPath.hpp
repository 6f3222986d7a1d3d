#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Platform/Base/Export.hpp"

namespace Core {

// One step of a key path. Steps of the same root are told apart by their identity: a member's
// position within its root, a list position, a dictionary key.
struct CORE_API KeyPathStep {
    std::type_index root;
    std::type_index value;
    std::string identity;

    bool operator==(const KeyPathStep&) const = default;
};

// An accessor from a root type to a value type, kept as its list of steps. Two key paths are equal
// when they have the same root and the same steps, however they were made. Immutable and shared;
// the typed kinds below add typed access to the same storage, so converting between them loses nothing.
class CORE_API AnyKeyPath {
public:
    enum class Kind { readOnly, writable, referenceWritable };
    using Reader = std::function<void(const void*)>;
    using Mutator = std::function<void(void*)>;

    struct Storage {
        std::type_index root;
        std::type_index value;
        std::vector<KeyPathStep> steps;
        Kind kind;
        // Hands the value at the path of a root to a reader; lets a mutator change it in place.
        std::function<void(const void* root, const Reader&)> read;
        std::function<void(void* root, const Mutator&)> write;  // empty when read-only
    };

    explicit AnyKeyPath(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {}

    std::type_index rootType() const { return storage_->root; }
    std::type_index valueType() const { return storage_->value; }
    const std::vector<KeyPathStep>& steps() const { return storage_->steps; }
    Kind kind() const { return storage_->kind; }
    const std::shared_ptr<const Storage>& storage() const { return storage_; }

    // This path followed by path, or none when path does not start where this one ends.
    std::optional<AnyKeyPath> appending(const AnyKeyPath& path) const;

    // This key path as the kind K (PartialKeyPath, KeyPath or a writable kind), when it is one.
    template <class K>
    requires std::derived_from<K, AnyKeyPath> std::optional<K> as()
    const {
        if (!K::describes(*storage_)) return std::nullopt;
        return K(storage_);
    }
    static bool describes(const Storage&) { return true; }

    bool operator==(const AnyKeyPath& other) const;
    std::size_t hash() const;

    // The storage of the two paths one after the other; second must start where first ends.
    static std::shared_ptr<const Storage> join(const Storage& first, const Storage& second);

    // A one-step path reading (and, unless the member is constant or kind is readOnly, writing) a member.
    template <class Root, class Member>
    static std::shared_ptr<const Storage> member(Member Root::*member, Kind kind) {
        using Value = std::remove_const_t<Member>;
        std::string identity(sizeof(member), '\0');
        std::memcpy(identity.data(), &member, sizeof(member));
        auto read = [member](const void* root, const Reader& reader) {
            reader(&(static_cast<const Root*>(root)->*member));
        };
        decltype(Storage::write) write;
        if constexpr (!std::is_const_v<Member>) {
            if (kind != Kind::readOnly) {
                write = [member](void* root, const Mutator& mutate) { mutate(&(static_cast<Root*>(root)->*member)); };
            }
        }
        return oneStep<Root, Value>("member:" + identity, write ? kind : Kind::readOnly, read, write);
    }

    // A one-step path from a shared pointer to the object it points to, written through the pointer unless
    // the object is constant. Like a reference, it assumes the object is there: the pointer must not be null.
    template <class Pointee>
    static std::shared_ptr<const Storage> pointee() {
        using Pointer = std::shared_ptr<Pointee>;
        auto read = [](const void* root, const Reader& reader) { reader(static_cast<const Pointer*>(root)->get()); };
        decltype(Storage::write) write;
        if constexpr (!std::is_const_v<Pointee>) {
            write = [](void* root, const Mutator& mutate) { mutate(static_cast<Pointer*>(root)->get()); };
        }
        return oneStep<Pointer, std::remove_const_t<Pointee>>(
            "pointee", write ? Kind::referenceWritable : Kind::readOnly, read, write);
    }

    // A one-step path computed by get (and written back by set, when given).
    template <class Root, class Value>
    static std::shared_ptr<const Storage> computed(std::string identity, std::function<Value(const Root&)> get,
                                                   std::function<void(Root&, Value)> set = {}) {
        auto read = [get](const void* root, const Reader& reader) {
            Value value = get(*static_cast<const Root*>(root));
            reader(&value);
        };
        decltype(Storage::write) write;
        if (set) {
            write = [get, set](void* root, const Mutator& mutate) {
                Root& target = *static_cast<Root*>(root);
                Value value = get(target);
                mutate(&value);
                set(target, std::move(value));
            };
        }
        return oneStep<Root, Value>(std::move(identity), set ? Kind::writable : Kind::readOnly, read, write);
    }

protected:
    std::shared_ptr<const Storage> storage_;

private:
    template <class Root, class Value>
    static std::shared_ptr<const Storage> oneStep(std::string identity, Kind kind, decltype(Storage::read) read,
                                                  decltype(Storage::write) write) {
        std::vector<KeyPathStep> steps{KeyPathStep{typeid(Root), typeid(Value), std::move(identity)}};
        return std::make_shared<const Storage>(
            Storage{typeid(Root), typeid(Value), std::move(steps), kind, std::move(read), std::move(write)});
    }
};

// A key path from Root to a value whose type is known only at run time.
template <class Root>
class PartialKeyPath : public AnyKeyPath {
public:
    using RootType = Root;
    using AnyKeyPath::AnyKeyPath;

    static bool describes(const Storage& storage) { return storage.root == typeid(Root); }

    std::optional<PartialKeyPath> appending(const AnyKeyPath& path) const {
        auto joined = AnyKeyPath::appending(path);
        if (!joined) return std::nullopt;
        return PartialKeyPath(joined->storage());
    }
};

// A read-only key path from Root to a Value.
template <class Root, class Value>
class KeyPath : public PartialKeyPath<Root> {
public:
    using ValueType = Value;
    using Storage = AnyKeyPath::Storage;
    using PartialKeyPath<Root>::PartialKeyPath;

    static bool describes(const Storage& storage) {
        return storage.root == typeid(Root) && storage.value == typeid(Value);
    }
    // A step computed by get; identity tells it apart from the root's other steps.
    static KeyPath computed(std::string identity, std::function<Value(const Root&)> get) {
        return KeyPath(AnyKeyPath::computed<Root, Value>(std::move(identity), std::move(get)));
    }

    Value get(const Root& root) const {
        std::optional<Value> value;
        this->storage_->read(&root, [&](const void* found) { value.emplace(*static_cast<const Value*>(found)); });
        return std::move(*value);
    }

    template <class Next>
    KeyPath<Root, Next> appending(const KeyPath<Value, Next>& path) const {
        return KeyPath<Root, Next>(AnyKeyPath::join(*this->storage_, *path.storage()));
    }
    // Appending a path rooted at Value cannot fail.
    PartialKeyPath<Root> appending(const PartialKeyPath<Value>& path) const {
        return *PartialKeyPath<Root>::appending(path);
    }
};

// A key path that also writes the value in place.
template <class Root, class Value>
class WritableKeyPath : public KeyPath<Root, Value> {
public:
    using Storage = AnyKeyPath::Storage;
    using KeyPath<Root, Value>::KeyPath;

    static bool describes(const Storage& storage) {
        return KeyPath<Root, Value>::describes(storage) && storage.kind != AnyKeyPath::Kind::readOnly;
    }
    static WritableKeyPath computed(std::string identity, std::function<Value(const Root&)> get,
                                    std::function<void(Root&, Value)> set) {
        return WritableKeyPath(AnyKeyPath::computed<Root, Value>(std::move(identity), std::move(get), std::move(set)));
    }

    void set(Root& root, Value value) const {
        this->storage_->write(&root, [&](void* found) { *static_cast<Value*>(found) = std::move(value); });
    }

    template <class Next>
    WritableKeyPath<Root, Next> appending(const WritableKeyPath<Value, Next>& path) const {
        return WritableKeyPath<Root, Next>(AnyKeyPath::join(*this->storage_, *path.storage()));
    }
    using KeyPath<Root, Value>::appending;
};

// A writable key path whose root is a reference type, written through the object.
template <class Root, class Value>
class ReferenceWritableKeyPath : public WritableKeyPath<Root, Value> {
public:
    using Storage = AnyKeyPath::Storage;
    using WritableKeyPath<Root, Value>::WritableKeyPath;

    static bool describes(const Storage& storage) {
        return KeyPath<Root, Value>::describes(storage) && storage.kind == AnyKeyPath::Kind::referenceWritable;
    }
    static ReferenceWritableKeyPath member(Value Root::*member) {
        return ReferenceWritableKeyPath(AnyKeyPath::member(member, AnyKeyPath::Kind::referenceWritable));
    }
};

// The key path of a member of a value type: read-only for a constant member, writable otherwise.
template <class Root, class Member>
auto keyPath(Member Root::*member) {
    using Value = std::remove_const_t<Member>;
    if constexpr (std::is_const_v<Member>) {
        return KeyPath<Root, Value>(AnyKeyPath::member(member, AnyKeyPath::Kind::readOnly));
    } else {
        return WritableKeyPath<Root, Value>(AnyKeyPath::member(member, AnyKeyPath::Kind::writable));
    }
}

// The path with no steps, from a value to itself.
template <class Root>
WritableKeyPath<Root, Root> identityKeyPath() {
    auto read = [](const void* root, const AnyKeyPath::Reader& reader) { reader(root); };
    auto write = [](void* root, const AnyKeyPath::Mutator& mutate) { mutate(root); };
    return WritableKeyPath<Root, Root>(std::make_shared<const AnyKeyPath::Storage>(
        AnyKeyPath::Storage{typeid(Root), typeid(Root), {}, AnyKeyPath::Kind::writable, read, write}));
}

}  // namespace Core

template <class K>
requires std::derived_from<K, Core::AnyKeyPath>
struct std::hash<K> {
    std::size_t operator()(const K& path) const { return path.hash(); }
};
