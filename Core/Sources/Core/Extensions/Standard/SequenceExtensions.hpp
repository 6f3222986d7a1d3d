#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

#include "Core/Sources/Core/Extensions/Standard/RepeatingSequence.hpp"

namespace Core {

// The elements sorted by comparing keys made by by (which may throw; keys are not cached). The sort is
// stable and runs on a copy, so a comparison that is not a strict weak order cannot corrupt memory.
template <std::ranges::input_range R, class Key, class Compare>
auto sorted(const R& sequence, Key&& by, Compare&& with) {
    std::vector<std::ranges::range_value_t<R>> elements(std::ranges::begin(sequence), std::ranges::end(sequence));
    std::stable_sort(elements.begin(), elements.end(), [&](const auto& left, const auto& right) {
        auto leftKey = by(left);
        auto rightKey = by(right);
        return with(leftKey, rightKey);
    });
    return elements;
}

template <std::ranges::input_range R, class Predicate>
bool doesNotContainWhere(const R& sequence, Predicate&& predicate) {
    return std::ranges::none_of(sequence, predicate);
}

template <std::ranges::input_range R, class T>
bool doesNotContain(const R& sequence, const T& element) {
    return std::ranges::find(sequence, element) == std::ranges::end(sequence);
}

template <class C>
bool isNotEmpty(const C& collection) {
    return !std::ranges::empty(collection);
}

// The elements with a separator between each two. separator is called once per element, the last
// one (and so a lone one) included, whose separator is then dropped.
template <class T, class Separator>
std::vector<T> interpose(const std::vector<T>& elements, Separator&& separator) {
    auto separators = RepeatingSequence<T>{separator}.makeIterator();
    std::vector<T> result;
    result.reserve(elements.size() * 2);
    for (const auto& element : elements) {
        result.push_back(element);
        result.push_back(separators.next());
    }
    if (!result.empty()) result.pop_back();
    return result;
}

}  // namespace Core
