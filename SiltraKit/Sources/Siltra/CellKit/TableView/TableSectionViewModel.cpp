/*
 * Builds table sections and the identifier copies that diffing works on. The make functions wrap a
 * row or a section together with its identifier and give nothing when an identifier is missing,
 * which tells the caller that the sections cannot be diffed.
 */
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableSectionViewModel.hpp"

#include <algorithm>

#include "Platform/Base/FatalError.hpp"

#include "SiltraKit/Sources/Siltra/CellKit/FailableMap.hpp"

namespace SiltraKit {

std::shared_ptr<TableSectionViewModel> TableSectionViewModel::create(std::optional<std::string> title,
                                                                     TableCellViewModels cells) {
    return std::shared_ptr<TableSectionViewModel>(
        new TableSectionViewModel(std::nullopt, std::move(title), std::move(cells)));
}

std::shared_ptr<TableSectionViewModel> TableSectionViewModel::create(DiffableDataIdentifier identifier,
                                                                     std::optional<std::string> title,
                                                                     TableCellViewModels cells) {
#ifndef NDEBUG
    // A section without rows passes, as there is no cell to fail the test.
    if (!std::all_of(cells.begin(), cells.end(), [](const auto& cell) { return cell->isDiffable(); })) {
        Base::fatalError("Section *and* cell models must all have identifiers to benefit from diffing");
    }
#endif
    return std::shared_ptr<TableSectionViewModel>(
        new TableSectionViewModel(std::move(identifier), std::move(title), std::move(cells)));
}

TableSectionViewModel::TableSectionViewModel(std::optional<DiffableDataIdentifier> identifier,
                                             std::optional<std::string> title, TableCellViewModels cells)
    : identifier_(std::move(identifier)), title_(std::move(title)), cells_(std::move(cells)) {}

TableSectionViewModel::~TableSectionViewModel() = default;

void TableSectionViewModel::markChanged() {
    // This is a copy, so the raised count reaches the section only through setIdentifier below. A
    // count of 0 becomes 1 while the key stays the same, so lookups by key still find the section.
    auto current = identifier();
    if (!current) {
#ifndef NDEBUG
        Base::fatalError("Section VM is not identified; cannot markChanged()");
#endif
        return;
    }
    current->markChanged();
    setIdentifier(std::move(current));
}

std::optional<DiffableTableCellViewModel> DiffableTableCellViewModel::make(const AnyTableCellViewModel& base) {
    auto identifier = base.identifier();
    if (!identifier) return std::nullopt;
    return DiffableTableCellViewModel(std::move(*identifier));
}

std::shared_ptr<DiffableTableSectionViewModel> DiffableTableSectionViewModel::make(
    const std::shared_ptr<TableSectionViewModel>& base) {
    const auto& identifier = base->identifier();
    if (!identifier) return nullptr;
    // The first row without an identifier ends the mapping and the whole section is refused. An
    // empty section yields an empty list, which is still a result, so it stays diffable.
    auto cells = failableMap(base->cells(), [](const auto& cell) { return DiffableTableCellViewModel::make(*cell); });
    if (!cells) return nullptr;
    // The identifiers are copies taken now: a later markChanged() on the base does not alter this
    // wrapper, while the rows read through base() are the live ones.
    return std::make_shared<DiffableTableSectionViewModel>(*identifier, std::move(*cells), base);
}

}  // namespace SiltraKit
