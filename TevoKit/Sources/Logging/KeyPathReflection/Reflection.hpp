#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "Core/Sources/Core/Containers/KeyPath.hpp"
#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "TevoKit/Sources/Logging/KeyPathReflection/KeyPathIterable.hpp"
#include "TevoKit/Sources/Logging/KeyPathReflection/KeyPathIterableConformance.hpp"
#include "TevoKit/Sources/Logging/KeyPathReflection/NamedKeyPath.hpp"
#include "TevoKit/Sources/Logging/KeyPathReflection/StoredProperty.hpp"

namespace TevoKit {

// Naming a specialization of it makes its flag exist (TEVOKIT_REFLECTABLE).
template <const bool*>
struct ReflectionRegistration {};

template <class T>
concept SharedPointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

// A type's stored properties as named key paths. A record or class lists its own properties with
// TEVOKIT_REFLECTABLE or TEVOKIT_REFLECTABLE_CLASS beside them; every other type (enumerations,
// optionals, tuples, functions, texts, numbers, lists, dictionaries ...) has none.
//
//   struct Account { std::string id; Profile profile; TEVOKIT_REFLECTABLE(Account, id, profile) };
//   Reflection::allNamedKeyPaths<Account>();  // id, profile
//   Reflection::allNestedNamedKeyPaths(Core::identityKeyPath<Account>(), {});  // id, profile, profile.name ...
class TEVOKIT_API Reflection {
public:
    template <class T>
    using Named = std::vector<NamedKeyPath<Core::PartialKeyPath<T>>>;
    using AnyNamed = std::vector<NamedKeyPath<Core::AnyKeyPath>>;

    Reflection() = delete;

    // The type form of T: its own stored properties in declaration order (a class's inherited ones not).
    template <class T>
    static Named<T> allNamedKeyPaths() {
        Named<T> named;
        if constexpr (listsProperties<T>()) {
            auto properties = T::tevokitStoredProperties();
            named.reserve(std::tuple_size_v<decltype(properties)>);
            std::apply([&](const auto&... property) { (named.push_back(namedKeyPath<T>(property)), ...); }, properties);
        }
        return named;
    }

    // A value's own list when its type lists one itself (KeyPathIterable), keeping the key paths rooted at
    // T; otherwise the type form of T.
    template <class T>
    requires(!std::same_as<T, std::any>) static Named<T> allNamedKeyPaths(const T& value) {
        if constexpr (std::derived_from<T, KeyPathIterableBase>) {
            Named<T> named;
            for (auto& entry : value._allNamedKeyPathsTypeErased()) {
                if (auto keyPath = entry.keyPath.template as<Core::PartialKeyPath<T>>()) {
                    named.push_back({std::move(entry.name), std::move(*keyPath)});
                }
            }
            return named;
        } else if constexpr (HasKeyPathIterableConformance<T>) {
            return KeyPathIterableConformance<T>::allNamedKeyPaths(value);
        } else {
            return allNamedKeyPaths<T>();
        }
    }

    // A value whose type is known only at run time: the list of its registered type (the value's own
    // when that type is KeyPathIterable); nothing for a type that lists no properties.
    static AnyNamed allNamedKeyPaths(const std::any& value);
    // The type form of a type given at run time.
    static AnyNamed allNamedKeyPathsForUnderlyingTypeOf(std::type_index type);

    template <class T>
    static std::vector<Core::PartialKeyPath<T>> allKeyPaths() {
        return keyPaths(allNamedKeyPaths<T>());
    }
    template <class T>
    requires(!std::same_as<T, std::any>) static std::vector<Core::PartialKeyPath<T>> allKeyPaths(const T& value) {
        return keyPaths(allNamedKeyPaths(value));
    }
    static std::vector<Core::AnyKeyPath> allKeyPaths(const std::any& value);
    static std::vector<Core::AnyKeyPath> allKeyPathsForUnderlyingTypeOf(std::type_index type);

    // Every property below keyPath, depth-first in declaration order: each property directly followed by
    // those below it, its names being context followed by its path from L. A name beginning with "_" is
    // left out with everything below it.
    // A property held by shared pointer is listed as the object it points to (the pointer must not be null
    // where such a key path is used); a type already being listed further up is not entered again that way.
    template <class R, class L>
    static std::vector<NestedNamedKeyPath<Core::PartialKeyPath<R>>> allNestedNamedKeyPaths(
        const Core::KeyPath<R, L>& keyPath, const std::vector<std::string>& context) {
        std::vector<NestedNamedKeyPath<Core::PartialKeyPath<R>>> nested;
        std::vector<std::type_index> listing;
        appendNested(keyPath, context, nested, listing);
        return nested;
    }

    // Makes T's type form, and its value form, reachable from its run-time type; TEVOKIT_REFLECTABLE does it.
    template <class T>
    static bool registerType() {
        registerType(
            typeid(T), [] { return erased(allNamedKeyPaths<T>()); },
            [](const std::any& value) { return erased(allNamedKeyPaths(std::any_cast<const T&>(value))); });
        return true;
    }

private:
    template <class T>
    static constexpr bool listsProperties() {
        if constexpr (requires { typename T::TevoKitReflectedType; }) {
            return std::same_as<typename T::TevoKitReflectedType, T>;  // not a base class's list
        } else {
            return false;
        }
    }

    template <class T, class Property>
    static NamedKeyPath<Core::PartialKeyPath<T>> namedKeyPath(const Property& property) {
        return {property.name, property.template keyPath<T::tevokitReflectedAsClass>()};
    }

    // `listing` holds the types whose properties are being listed, outermost first.
    template <class R, class L>
    static void appendNested(const Core::KeyPath<R, L>& keyPath, const std::vector<std::string>& context,
                             std::vector<NestedNamedKeyPath<Core::PartialKeyPath<R>>>& nested,
                             std::vector<std::type_index>& listing) {
        if constexpr (listsProperties<L>()) {
            listing.emplace_back(typeid(L));
            std::apply(
                [&](const auto&... property) { (appendProperty(keyPath, context, property, nested, listing), ...); },
                L::tevokitStoredProperties());
            listing.pop_back();
        } else if constexpr (SharedPointer<L>) {
            using Pointee = typename L::element_type;
            if constexpr (listsProperties<std::remove_const_t<Pointee>>()) {
                if (std::find(listing.begin(), listing.end(), typeid(Pointee)) != listing.end()) return;
                auto step = Core::AnyKeyPath::pointee<Pointee>();
                Core::KeyPath<R, std::remove_const_t<Pointee>> object(
                    Core::AnyKeyPath::join(*keyPath.storage(), *step));
                appendNested(object, context, nested, listing);
            }
        }
    }

    template <class R, class L, class Property>
    static void appendProperty(const Core::KeyPath<R, L>& keyPath, const std::vector<std::string>& context,
                               const Property& property,
                               std::vector<NestedNamedKeyPath<Core::PartialKeyPath<R>>>& nested,
                               std::vector<std::type_index>& listing) {
        if (property.name[0] == '_') return;
        auto names = context;
        names.emplace_back(property.name);
        using Value = typename Property::Value;
        auto step = property.template keyPath<L::tevokitReflectedAsClass>();
        Core::KeyPath<R, Value> path(Core::AnyKeyPath::join(*keyPath.storage(), *step.storage()));
        nested.push_back({names, path});
        appendNested(path, names, nested, listing);
    }

    template <class K>
    static AnyNamed erased(std::vector<NamedKeyPath<K>> named) {
        AnyNamed result;
        result.reserve(named.size());
        for (auto& entry : named) result.push_back({std::move(entry.name), std::move(entry.keyPath)});
        return result;
    }

    template <class K>
    static std::vector<K> keyPaths(std::vector<NamedKeyPath<K>> named) {
        std::vector<K> result;
        result.reserve(named.size());
        for (auto& entry : named) result.push_back(std::move(entry.keyPath));
        return result;
    }

    static void registerType(std::type_index type, std::function<AnyNamed()> typeForm,
                             std::function<AnyNamed(const std::any&)> valueForm);
};

}  // namespace TevoKit

#define TEVOKIT_STORED_PROPERTY(field) std::make_tuple(::TevoKit::storedProperty(#field, &Self::field)),

#define TEVOKIT_STORED_PROPERTIES(Type, isClass, ...)                                                      \
    using TevoKitReflectedType = Type;                                                                     \
    static constexpr bool tevokitReflectedAsClass = isClass;                                               \
    static auto tevokitStoredProperties() {                                                                \
        using Self = Type;                                                                                 \
        return std::tuple_cat(CODING_FOR_EACH(TEVOKIT_STORED_PROPERTY, __VA_ARGS__) std::tuple<>{});       \
    }                                                                                                      \
    static inline const bool tevokitRegisteredForReflection = ::TevoKit::Reflection::registerType<Type>(); \
    /* Names the flag, so that each instance of a class template registers too. */                         \
    using TevoKitRegistration = ::TevoKit::ReflectionRegistration<&tevokitRegisteredForReflection>;

// Lists a record's stored properties for reflection, every one in declaration order, "_" names included.
// Put it in a public section of the record; it may name private members.
#define TEVOKIT_REFLECTABLE(Type, ...) TEVOKIT_STORED_PROPERTIES(Type, false, __VA_ARGS__)
// The same for a class (a reference type): its own properties, not those of its base classes.
#define TEVOKIT_REFLECTABLE_CLASS(Type, ...) TEVOKIT_STORED_PROPERTIES(Type, true, __VA_ARGS__)
