#pragma once

#include <optional>
#include <vector>

namespace SiltraKit {

// All elements transformed, or none when a transformation gives none; elements after that one are
// not visited. An exception of the transformation passes through.
template <class Collection, class Transform>
auto failableMap(const Collection& collection, Transform transform)
    -> std::optional<std::vector<typename decltype(transform(*std::begin(collection)))::value_type>> {
    std::vector<typename decltype(transform(*std::begin(collection)))::value_type> results;
    results.reserve(std::size(collection));
    for (const auto& element : collection) {
        auto result = transform(element);
        if (!result) return std::nullopt;
        results.push_back(std::move(*result));
    }
    return results;
}

}  // namespace SiltraKit
