#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Sources/Core/Containers/KeyPath.hpp"
#include "TevoKit/Sources/Logging/KeyPathReflection/NamedKeyPath.hpp"
#include "TevoKit/Sources/Logging/TextDescription.hpp"

namespace TevoKit {

// How values of a platform type list their own properties; the entries describe the value at hand.
template <class T>
struct KeyPathIterableConformance;

template <class T>
concept HasKeyPathIterableConformance = requires(const T& value) {
    KeyPathIterableConformance<T>::allNamedKeyPaths(value);
};

// Holding a value: one entry "value" that reads and writes it; empty: no entries.
template <class T>
struct KeyPathIterableConformance<std::optional<T>> {
    static std::vector<NamedKeyPath<Core::PartialKeyPath<std::optional<T>>>> allNamedKeyPaths(
        const std::optional<T>& value) {
        if (!value) return {};
        auto wrapped = Core::WritableKeyPath<std::optional<T>, T>::computed(
            "optional:value", [](const std::optional<T>& optional) { return *optional; },
            [](std::optional<T>& optional, T wrapped) { optional = std::move(wrapped); });
        return {{"value", wrapped}};
    }
};

// One entry per position, named by its digits.
template <class T>
struct KeyPathIterableConformance<std::vector<T>> {
    static std::vector<NamedKeyPath<Core::PartialKeyPath<std::vector<T>>>> allNamedKeyPaths(
        const std::vector<T>& list) {
        std::vector<NamedKeyPath<Core::PartialKeyPath<std::vector<T>>>> entries;
        entries.reserve(list.size());
        for (std::size_t position = 0; position < list.size(); ++position) {
            auto element = Core::WritableKeyPath<std::vector<T>, T>::computed(
                "position:" + std::to_string(position),
                [position](const std::vector<T>& elements) { return elements.at(position); },
                [position](std::vector<T>& elements, T element) { elements.at(position) = std::move(element); });
            entries.push_back({std::to_string(position), element});
        }
        return entries;
    }
};

// One entry per key, in the dictionary's walking order, named by the key's description; the key path
// looks the key up and gives an optional value (writing none removes the key).
template <class Map>
struct DictionaryKeyPathIterableConformance {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;

    static std::vector<NamedKeyPath<Core::PartialKeyPath<Map>>> allNamedKeyPaths(const Map& dictionary) {
        std::vector<NamedKeyPath<Core::PartialKeyPath<Map>>> entries;
        entries.reserve(dictionary.size());
        for (const auto& [key, _] : dictionary) {
            std::string name = textDescription(key);
            auto lookup = Core::WritableKeyPath<Map, std::optional<Mapped>>::computed(
                "key:" + name,
                [key](const Map& map) -> std::optional<Mapped> {
                    auto found = map.find(key);
                    if (found == map.end()) return std::nullopt;
                    return found->second;
                },
                [key](Map& map, std::optional<Mapped> value) {
                    if (value) {
                        map.insert_or_assign(key, std::move(*value));
                    } else {
                        map.erase(key);
                    }
                });
            entries.push_back({std::move(name), lookup});
        }
        return entries;
    }
};

template <TextDescribable K, class V>
struct KeyPathIterableConformance<std::map<K, V>> : DictionaryKeyPathIterableConformance<std::map<K, V>> {};
template <TextDescribable K, class V>
struct KeyPathIterableConformance<std::unordered_map<K, V>>
    : DictionaryKeyPathIterableConformance<std::unordered_map<K, V>> {};

}  // namespace TevoKit
