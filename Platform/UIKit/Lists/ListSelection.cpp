#include "Platform/UIKit/Lists/ListSelection.hpp"

#include <algorithm>

namespace UIKit {

using Foundation::IndexPath;

bool ListSelection::contains(const IndexPath& indexPath) const {
    return std::ranges::find(selected_, indexPath) != selected_.end();
}

void ListSelection::set(const IndexPath& indexPath, bool selected) {
    std::erase(selected_, indexPath);
    if (selected) selected_.push_back(indexPath);
}

void ListSelection::carry(const std::vector<std::pair<IndexPath, IndexPath>>& kept) {
    std::vector<IndexPath> selection;
    for (const auto& [from, to] : kept)
        if (contains(from)) selection.push_back(to);
    selected_ = std::move(selection);
}

std::vector<ListSelection::Change> ListSelection::select(const std::optional<IndexPath>& at) const {
    std::vector<Change> changes;
    if (!allowsMultiple_ || !at) {
        for (const auto& path : selected_)
            if (path != at) changes.push_back({path, false});
    }
    if (at) changes.push_back({*at, true});
    return changes;
}

std::vector<ListSelection::Change> ListSelection::tap(const IndexPath& at) const {
    if (allowsMultiple_ && contains(at)) return {{at, false}};
    return select(at);
}

}  // namespace UIKit
