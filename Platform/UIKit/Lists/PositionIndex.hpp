#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/Foundation/Values/IndexPath.hpp"

namespace UIKit {

// Where each value of a list of sections stands: one flat table of hashes and positions, probed
// linearly, the values themselves staying in their lists. The caller hashes, and `matches(position)`
// says whether the value at a position held is the one sought. No allocation per value, so filling and
// dropping an index of many items costs a few allocations.
class PositionIndex {
public:
    using Position = Foundation::IndexPath;

    std::size_t size() const { return size_; }
    void reserve(std::size_t count) {
        if (count * 4 > slots_.size() * 3) rehash(std::max<std::size_t>(16, std::bit_ceil(count * 4 / 3 + 1)));
    }

    template <class Matches>
    std::optional<Position> find(std::size_t hash, const Matches& matches) const {
        if (slots_.empty()) return std::nullopt;
        for (auto slot = home(hash);; slot = (slot + 1) & mask()) {
            const auto& entry = slots_[slot];
            if (entry.empty()) return std::nullopt;
            if (entry.hash == hash && matches(entry.position())) return entry.position();
        }
    }

    // Adds `position` unless a value there matches: then it answers that one's position and changes
    // nothing. Only positions already held are read, so the value may be stored after.
    template <class Matches>
    std::optional<Position> insert(std::size_t hash, Position position, const Matches& matches) {
        reserve(size_ + 1);
        auto slot = home(hash);
        for (;; slot = (slot + 1) & mask()) {
            const auto& entry = slots_[slot];
            if (entry.empty()) break;
            if (entry.hash == hash && matches(entry.position())) return entry.position();
        }
        slots_[slot] = {hash, static_cast<Index>(position.row), static_cast<Index>(position.section)};
        ++size_;
        return std::nullopt;
    }

private:
    using Index = std::uint32_t;
    static constexpr Index none = UINT32_MAX;
    struct Slot {
        std::size_t hash = 0;
        Index row = 0;
        Index section = none;
        bool empty() const { return section == none; }
        Position position() const { return {row, section}; }
    };

    // Fibonacci hashing: the high bits of the product, so that hashes differing only in high bits spread.
    std::size_t home(std::size_t hash) const {
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift_) & mask();
    }
    std::size_t mask() const { return slots_.size() - 1; }
    void rehash(std::size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        shift_ = 64 - std::countr_zero(capacity);
        for (const auto& entry : old) {
            if (entry.empty()) continue;
            auto slot = home(entry.hash);
            while (!slots_[slot].empty()) slot = (slot + 1) & mask();
            slots_[slot] = entry;
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    int shift_ = 64;
};

}  // namespace UIKit
