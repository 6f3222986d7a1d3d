#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/DiffableDataIdentifier.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableCellViewModel.hpp"

namespace SiltraKit {

using TableCellViewModels = std::vector<std::shared_ptr<AnyTableCellViewModel>>;

// A section of a table: an optional title and its rows, and an identifier when it takes part in
// diffing. Nothing watches the fields: a change shows once the sections are handed over again.
class SILTRAKIT_API TableSectionViewModel : public Foundation::NSObject {
public:
    static std::shared_ptr<TableSectionViewModel> create(std::optional<std::string> title, TableCellViewModels cells);
    // Every cell must be diffable too (checked in debug builds).
    static std::shared_ptr<TableSectionViewModel> create(DiffableDataIdentifier identifier,
                                                         std::optional<std::string> title, TableCellViewModels cells);
    template <class Key>
    static std::shared_ptr<TableSectionViewModel> create(Key&& key, std::optional<std::string> title,
                                                         TableCellViewModels cells) {
        return create(DiffableDataIdentifier(std::forward<Key>(key)), std::move(title), std::move(cells));
    }
    ~TableSectionViewModel() override;

    virtual const std::optional<DiffableDataIdentifier>& identifier() const { return identifier_; }
    virtual void setIdentifier(std::optional<DiffableDataIdentifier> identifier) {
        identifier_ = std::move(identifier);
    }
    virtual const std::optional<std::string>& title() const { return title_; }
    virtual void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    virtual const TableCellViewModels& cells() const { return cells_; }
    virtual void setCells(TableCellViewModels cells) { cells_ = std::move(cells); }

    // Raises the version of the section's own identifier, so the section diffs as a new one.
    void markChanged();

protected:
    TableSectionViewModel(std::optional<DiffableDataIdentifier> identifier, std::optional<std::string> title,
                          TableCellViewModels cells);

private:
    std::optional<DiffableDataIdentifier> identifier_;
    std::optional<std::string> title_;
    TableCellViewModels cells_;
};

// A copy of an identified row's identifier; the model is not kept.
class SILTRAKIT_API DiffableTableCellViewModel {
public:
    static std::optional<DiffableTableCellViewModel> make(const AnyTableCellViewModel& base);
    const DiffableDataIdentifier& identifier() const { return identifier_; }
    explicit DiffableTableCellViewModel(DiffableDataIdentifier identifier) : identifier_(std::move(identifier)) {}

private:
    DiffableDataIdentifier identifier_;
};

// An identified section whose rows are all identified; none otherwise.
class SILTRAKIT_API DiffableTableSectionViewModel {
public:
    static std::shared_ptr<DiffableTableSectionViewModel> make(const std::shared_ptr<TableSectionViewModel>& base);
    const DiffableDataIdentifier& identifier() const { return identifier_; }
    const std::vector<DiffableTableCellViewModel>& diffableCells() const { return cells_; }
    const std::shared_ptr<TableSectionViewModel>& base() const { return base_; }

    DiffableTableSectionViewModel(DiffableDataIdentifier identifier, std::vector<DiffableTableCellViewModel> cells,
                                  std::shared_ptr<TableSectionViewModel> base)
        : identifier_(std::move(identifier)), cells_(std::move(cells)), base_(std::move(base)) {}

private:
    DiffableDataIdentifier identifier_;
    std::vector<DiffableTableCellViewModel> cells_;
    std::shared_ptr<TableSectionViewModel> base_;
};

}  // namespace SiltraKit
