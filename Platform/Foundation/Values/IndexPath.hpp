/*
 * Names a list position by section and row, with comparison and hashing so that it can be sorted
 * or used as a key.
 */
#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace Foundation {

// A row (or item) of a section in a list.
struct IndexPath {
    // Comparison follows the order of these members: section 0, row 9 comes before section 1, row
    // 0.
    std::size_t section = 0;
    std::size_t row = 0;

    IndexPath() = default;
    // Takes the row first, the reverse of the member order.
    IndexPath(std::size_t row, std::size_t section) : section(section), row(row) {}
    static IndexPath forRow(std::size_t row, std::size_t inSection) { return {row, inSection}; }
    static IndexPath forItem(std::size_t item, std::size_t inSection) { return {item, inSection}; }

    std::size_t item() const { return row; }
    bool operator==(const IndexPath&) const = default;
    auto operator<=>(const IndexPath&) const = default;
};

}  // namespace Foundation

template <>
struct std::hash<Foundation::IndexPath> {
    std::size_t operator()(const Foundation::IndexPath& path) const noexcept {
        return std::hash<std::size_t>{}(path.section * 1000003u ^ path.row);
    }
};
