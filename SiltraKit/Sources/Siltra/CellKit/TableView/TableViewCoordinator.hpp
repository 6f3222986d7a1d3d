#pragma once

#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Lists/UITableView.hpp"
#include "Platform/UIKit/Lists/UITableViewDiffableDataSource.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableSectionViewModel.hpp"

namespace SiltraKit {

class DiffableDataSource;

// Feeds one table from section and cell models. It is the table's delegate; it is also its data source
// and reloads on every update, unless every section and row is identified and a table is attached: then
// a diffable data source shows the models and only the differences change. Cell classes are registered
// the first time a model of their reuse identifier is shown. The table holds the coordinator weakly:
// whoever shows the table keeps the coordinator.
class SILTRAKIT_API TableViewCoordinator : public Foundation::NSObject,
                                           public UIKit::UITableViewDataSource,
                                           public UIKit::UITableViewDelegate {
public:
    static std::shared_ptr<TableViewCoordinator> create();
    ~TableViewCoordinator() override;

    // Attaching another table than the attached one starts it afresh: registrations are forgotten and the
    // current sections are reloaded into it without diffing.
    virtual void attach(const std::shared_ptr<UIKit::UITableView>& to);
    virtual void update(const std::vector<std::shared_ptr<TableSectionViewModel>>& sections);
    // Untitled, unidentified sections: never diffed.
    virtual void update(const std::vector<TableCellViewModels>& cellLists);
    virtual void update(const TableCellViewModels& cells);

    std::size_t numberOfSections(UIKit::UITableView& tableView) override;
    std::size_t numberOfRowsInSection(UIKit::UITableView& tableView, std::size_t section) override;
    std::optional<bool> canEditRowAt(UIKit::UITableView& tableView, const Foundation::IndexPath& indexPath) override;
    std::optional<std::string> titleForHeaderInSection(UIKit::UITableView& tableView, std::size_t section) override;
    virtual std::shared_ptr<UIKit::UITableViewCell> cellForRowAt(
        UIKit::UITableView& tableView, const Foundation::IndexPath& indexPath,
        const std::optional<DiffableDataIdentifier>& identifiedBy);
    std::shared_ptr<UIKit::UITableViewCell> cellForRowAt(UIKit::UITableView& tableView,
                                                         const Foundation::IndexPath& indexPath) override;
    std::optional<UIKit::CGFloat> heightForRowAt(UIKit::UITableView& tableView,
                                                 const Foundation::IndexPath& indexPath) override;
    void didSelectRowAt(UIKit::UITableView& tableView, const Foundation::IndexPath& indexPath) override;
    void didDeselectRowAt(UIKit::UITableView& tableView, const Foundation::IndexPath& indexPath) override;
    std::shared_ptr<UIKit::UISwipeActionsConfiguration> trailingSwipeActionsConfigurationForRowAt(
        UIKit::UITableView& tableView, const Foundation::IndexPath& indexPath) override;
    std::shared_ptr<UIKit::UISwipeActionsConfiguration> leadingSwipeActionsConfigurationForRowAt(
        UIKit::UITableView& tableView, const Foundation::IndexPath& indexPath) override;
    std::shared_ptr<UIKit::UIContextMenuConfiguration> contextMenuConfigurationForRowAt(
        UIKit::UITableView& tableView, const Foundation::IndexPath& indexPath, UIKit::CGPoint point) override;

    // An index path outside the data stops the process.
    virtual std::shared_ptr<AnyTableCellViewModel> viewModel(const Foundation::IndexPath& at);
    // The first row of the section whose identifier has the key of `for_`, whatever its version; none
    // stops the process.
    virtual std::shared_ptr<AnyTableCellViewModel> viewModel(std::size_t in, const DiffableDataIdentifier& for_);

    // Whether the diffable data source shows the table, and which (for those who watch the table).
    std::shared_ptr<DiffableDataSource> diffableDataSource() const;

protected:
    TableViewCoordinator() = default;

private:
    struct Standard {
        std::vector<std::shared_ptr<TableSectionViewModel>> models;
    };
    struct Diffable {
        std::shared_ptr<DiffableDataSource> dataSource;
        std::vector<std::shared_ptr<DiffableTableSectionViewModel>> models;
    };
    using Mode = std::variant<Standard, Diffable>;

    std::vector<std::shared_ptr<TableSectionViewModel>> data() const;
    std::shared_ptr<TableSectionViewModel> section(std::size_t index) const;
    // viewModel(in:for:) that tries the row at `at` first.
    std::shared_ptr<AnyTableCellViewModel> identifiedModel(const Foundation::IndexPath& at,
                                                           const DiffableDataIdentifier& for_);
    // Every change of mode goes through here and shows at once.
    void setMode(Mode mode);
    static UIKit::NSDiffableDataSourceSnapshot<DiffableDataIdentifier, DiffableDataIdentifier> generateSnapshot(
        const std::vector<std::shared_ptr<DiffableTableSectionViewModel>>& from);

    std::shared_ptr<UIKit::UITableView> tableView_;
    std::set<std::string> registered_;
    Mode mode_ = Standard{};
};

// The diffable data source of a coordinator: cells come from the coordinator, by identifier, and the
// header titles and editing answers are the coordinator's. It holds the coordinator without owning it.
class SILTRAKIT_API DiffableDataSource
    : public UIKit::UITableViewDiffableDataSource<DiffableDataIdentifier, DiffableDataIdentifier> {
public:
    static std::shared_ptr<DiffableDataSource> create(const std::shared_ptr<TableViewCoordinator>& coordinator,
                                                      const std::shared_ptr<UIKit::UITableView>& tableView);
    ~DiffableDataSource() override;

    std::optional<bool> canEditRowAt(UIKit::UITableView& tableView, const Foundation::IndexPath& indexPath) override;
    std::optional<std::string> titleForHeaderInSection(UIKit::UITableView& tableView, std::size_t section) override;

private:
    DiffableDataSource(const std::shared_ptr<TableViewCoordinator>& coordinator,
                       const std::shared_ptr<UIKit::UITableView>& tableView);
    std::shared_ptr<TableViewCoordinator> coordinator() const;

    std::weak_ptr<TableViewCoordinator> coordinator_;
};

}  // namespace SiltraKit
