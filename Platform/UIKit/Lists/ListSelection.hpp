#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Values/IndexPath.hpp"

namespace UIKit {

// The selected index paths of a table or a collection, in the order they were selected, with the
// rules by which code and taps change them. A change comes back as the steps the list applies to its
// cells (and, for a tap, tells its delegate about), in order.
class PLATFORM_API ListSelection {
public:
    struct Change {
        Foundation::IndexPath indexPath;
        bool selected;
    };

    const std::vector<Foundation::IndexPath>& indexPaths() const { return selected_; }
    bool contains(const Foundation::IndexPath& indexPath) const;
    bool allowsMultiple() const { return allowsMultiple_; }
    void setAllowsMultiple(bool allows) { allowsMultiple_ = allows; }

    // Records one path; a path selected again moves to the end.
    void set(const Foundation::IndexPath& indexPath, bool selected);
    void clear() { selected_.clear(); }
    // Keeps the paths that are kept, under their new index paths.
    void carry(const std::vector<std::pair<Foundation::IndexPath, Foundation::IndexPath>>& kept);

    // Selection made in code: without multiple selection, or with no path, the others are deselected.
    std::vector<Change> select(const std::optional<Foundation::IndexPath>& at) const;
    // A tap: as selection in code, except that under multiple selection a selected path is deselected.
    std::vector<Change> tap(const Foundation::IndexPath& at) const;

private:
    std::vector<Foundation::IndexPath> selected_;
    bool allowsMultiple_ = false;
};

}  // namespace UIKit
