#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Base/AnyHashable.hpp"
#include "Platform/Base/FatalError.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"
#include "Platform/UIKit/Lists/PositionIndex.hpp"

namespace UIKit {

using Foundation::IndexPath;

// Sections and their items, by identifier. An identifier appears at most once among the sections and
// once among all items; a duplicate stops the process.
template <class SectionIdentifier, class ItemIdentifier>
class NSDiffableDataSourceSnapshot {
public:
    void appendSections(const std::vector<SectionIdentifier>& identifiers) {
        for (const auto& identifier : identifiers) {
            if (auto [first, added] = sectionIndex_.emplace(identifier, sections_.size()); !added) {
                notUnique("section", identifier, "at", sections_.size(), first->second);
            }
            sections_.push_back(identifier);
            items_.emplace_back();
        }
    }
    // To the last section when none is named; a section not in the snapshot stops the process.
    void appendItems(const std::vector<ItemIdentifier>& identifiers,
                     const std::optional<SectionIdentifier>& toSection = std::nullopt) {
        std::size_t section = toSection ? indexOf(*toSection) : lastSection();
        auto& items = items_[section];
        items.reserve(items.size() + identifiers.size());
        itemPosition_.reserve(itemPosition_.size() + identifiers.size());
        for (const auto& identifier : identifiers) {
            if (auto first =
                    itemPosition_.insert(hashOf(identifier), IndexPath{items.size(), section}, holds(identifier))) {
                notUnique("item", identifier, "in", section, first->section);
            }
            items.push_back(identifier);
        }
    }

    std::size_t numberOfSections() const { return sections_.size(); }
    std::size_t numberOfItems() const { return itemPosition_.size(); }
    std::size_t numberOfItems(const SectionIdentifier& inSection) const { return items_[indexOf(inSection)].size(); }
    const std::vector<SectionIdentifier>& sectionIdentifiers() const { return sections_; }
    const std::vector<ItemIdentifier>& itemIdentifiers(const SectionIdentifier& inSection) const {
        return items_[indexOf(inSection)];
    }
    std::optional<std::size_t> indexOfSection(const SectionIdentifier& identifier) const {
        auto found = sectionIndex_.find(identifier);
        if (found == sectionIndex_.end()) return std::nullopt;
        return found->second;
    }
    std::optional<IndexPath> indexPathOf(const ItemIdentifier& identifier) const {
        return itemPosition_.find(hashOf(identifier), holds(identifier));
    }
    // Items of the section at that position.
    const std::vector<ItemIdentifier>& itemsOfSection(std::size_t index) const { return items_.at(index); }

private:
    static std::size_t hashOf(const ItemIdentifier& identifier) { return std::hash<ItemIdentifier>{}(identifier); }
    auto holds(const ItemIdentifier& identifier) const {
        return [this, &identifier](const IndexPath& path) { return items_[path.section][path.row] == identifier; };
    }

    // Names the identifier (as it prints) and the two places it was given.
    template <class Identifier>
    [[noreturn]] static void notUnique(const char* kind, const Identifier& identifier, const char* preposition,
                                       std::size_t section, std::size_t firstSection) {
        auto place = [preposition](std::size_t index) {
            return std::string(preposition) + " section " + std::to_string(index);
        };
        Base::fatalError(std::string("Supplied ") + kind + " identifiers are not unique: '" +
                         Base::AnyHashable(identifier).description() + "' " + place(section) + " is already " +
                         place(firstSection));
    }

    std::size_t indexOf(const SectionIdentifier& identifier) const {
        auto index = indexOfSection(identifier);
        if (!index) Base::fatalError("Invalid parameter not satisfying: section identifier in the snapshot");
        return *index;
    }
    std::size_t lastSection() const {
        if (sections_.empty()) Base::fatalError("There are currently no sections in the data source snapshot.");
        return sections_.size() - 1;
    }

    std::vector<SectionIdentifier> sections_;
    std::vector<std::vector<ItemIdentifier>> items_;
    std::unordered_map<SectionIdentifier, std::size_t> sectionIndex_;
    PositionIndex itemPosition_;
};

}  // namespace UIKit
