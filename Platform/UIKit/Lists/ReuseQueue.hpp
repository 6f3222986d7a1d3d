#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Base/FatalError.hpp"
#include "Platform/UIKit/Resources/UINib.hpp"

namespace UIKit {

// The registrations and the pool of idle cells of a list, by reuse identifier. The last registration
// of an identifier wins; a nib is instantiated only when a new cell is needed.
template <class Cell>
class ReuseQueue {
public:
    using CellClass = std::function<std::shared_ptr<Cell>(const std::string& reuseIdentifier)>;

    void register_(CellClass cellClass, const std::string& identifier) {
        registrations_[identifier] = std::move(cellClass);
    }
    void register_(const std::shared_ptr<UINib>& nib, const std::string& identifier) {
        registrations_[identifier] = nib;
    }

    // An idle cell prepared for reuse, else a new one; an unregistered identifier stops the process.
    std::shared_ptr<Cell> dequeue(const std::string& identifier, const std::string& kind) {
        auto& pool = pool_[identifier];
        if (!pool.empty()) {
            auto cell = pool.back();
            pool.pop_back();
            cell->prepareForReuse();
            return cell;
        }
        auto registration = registrations_.find(identifier);
        if (registration == registrations_.end()) {
            Base::fatalError("unable to dequeue a view of kind: " + kind + " with identifier " + identifier +
                             " - must register a nib or a class for the identifier");
        }
        if (auto cellClass = std::get_if<CellClass>(&registration->second)) return (*cellClass)(identifier);
        for (const auto& object : std::get<std::shared_ptr<UINib>>(registration->second)->instantiate()) {
            if (auto cell = std::dynamic_pointer_cast<Cell>(object)) return cell;
        }
        Base::fatalError("invalid nib registered for identifier (" + identifier + ") - nib must contain a " + kind);
    }

    // Into the pool of the cell's reuse identifier; a cell without one is let go.
    void recycle(const std::shared_ptr<Cell>& cell) {
        if (auto identifier = cell->reuseIdentifier()) pool_[*identifier].push_back(cell);
    }

private:
    std::map<std::string, std::variant<CellClass, std::shared_ptr<UINib>>> registrations_;
    std::map<std::string, std::vector<std::shared_ptr<Cell>>> pool_;
};

}  // namespace UIKit
