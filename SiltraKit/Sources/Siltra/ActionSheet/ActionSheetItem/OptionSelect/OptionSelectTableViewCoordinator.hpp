#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableViewCoordinator.hpp"

namespace SiltraKit {

// The coordinator of an option list: rows 54 points high, and options that start selected are
// selected in the table as their rows appear (the delegate is not told, so onSelect does not run).
class SILTRAKIT_API OptionSelectTableViewCoordinator : public TableViewCoordinator {
public:
    static std::shared_ptr<OptionSelectTableViewCoordinator> create();
    ~OptionSelectTableViewCoordinator() override;

    std::optional<UIKit::CGFloat> heightForRowAt(UIKit::UITableView& tableView,
                                                 const Foundation::IndexPath& indexPath) override;
    void willDisplay(UIKit::UITableView& tableView, UIKit::UITableViewCell& cell,
                     const Foundation::IndexPath& forRowAt) override;

protected:
    OptionSelectTableViewCoordinator() = default;
};

}  // namespace SiltraKit
