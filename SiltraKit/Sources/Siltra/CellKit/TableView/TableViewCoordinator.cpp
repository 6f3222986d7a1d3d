/*
 * Feeds a table view from section models, either by whole reloads or by diffed snapshots. For a
 * non-empty list, update chooses the mode: if a table is attached and all sections and rows are
 * identified, they are wrapped and applied through a DiffableDataSource, otherwise the table
 * reloads with the coordinator as its data source. Both modes keep their models in mode_, and
 * setMode brings a new mode to the table. Later requests arrive by index path, with an identifier
 * added for cells in diffable mode, and are resolved to a row model that makes the cell or answers
 * through its traits.
 */
#include "SiltraKit/Sources/Siltra/CellKit/TableView/TableViewCoordinator.hpp"

#include <string>
#include <utility>

#include "Platform/Base/FatalError.hpp"
#include "Platform/UIKit/Lists/PositionIndex.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/FailableMap.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Contextual.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Selectable.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Swipeable.hpp"

namespace SiltraKit {

using Foundation::IndexPath;
using UIKit::UITableView;

namespace {

// The returned shared pointer also keeps the coordinator alive for the length of the call made
// through it.
std::shared_ptr<TableViewCoordinator> connected(const std::weak_ptr<TableViewCoordinator>& coordinator) {
    auto live = coordinator.lock();
    if (!live) Base::fatalError("You must connect the data source to a coordinator");
    return live;
}

// Rows are found by key alone, so two rows (or two sections) whose keys are equal would show one model
// for both, even when their versions make them different items to the snapshot. `keyAt` reads the key
// inserted before at a position (a section's at row 0 of it).
template <class KeyAt>
class UniqueKeys {
public:
    // The text behind `what` is not copied, so it must outlive this object; the callers here pass
    // literals.
    UniqueKeys(const char* what, KeyAt keyAt) : what_(what), keyAt_(std::move(keyAt)) {}
    void insert(const DiffableDataIdentifier& identifier, const IndexPath& at) {
        const auto& key = identifier.key();
        // Positions are stored instead of keys, and the callback compares the real keys, so an
        // equal hash alone is not taken for a duplicate. The version plays no part: key 'a' at
        // version 0 and key 'a' at version 1 clash.
        auto first = held_.insert(key.hash(), at, [&](const IndexPath& held) { return keyAt_(held) == key; });
        if (!first) return;
        Base::fatalError(std::string("Diffable identifiers are not unique: ") + what_ + " key '" + key.description() +
                         "' in section " + std::to_string(at.section) + " is already in section " +
                         std::to_string(first->section));
    }

private:
    const char* what_;
    KeyAt keyAt_;
    UIKit::PositionIndex held_;
};

}  // namespace

std::shared_ptr<TableViewCoordinator> TableViewCoordinator::create() {
    return std::shared_ptr<TableViewCoordinator>(new TableViewCoordinator());
}

TableViewCoordinator::~TableViewCoordinator() = default;

void TableViewCoordinator::attach(const std::shared_ptr<UITableView>& to) {
    // Must be read before tableView_ is replaced below. It is false on the first attach and when
    // the same table is attached again.
    bool another = tableView_ && tableView_ != to;
    auto self = sharedAs<TableViewCoordinator>();
    to->setDataSource(self);
    to->setDelegate(self);
    tableView_ = to;
    if (another) {
        // Registrations and a diffable data source belong to the old table.
        registered_.clear();
        // data() unwraps the sections before setMode replaces mode_, so the new table shows the
        // same ones after a plain reload. Identified sections return to diffing at the next
        // update, which makes a data source for the new table.
        setMode(Standard{data()});
    } else if (auto diffable = diffableDataSource()) {
        // Same table in diffable mode: setDataSource(self) above displaced the diffable source, so
        // it is put back.
        to->setDataSource(diffable);
    }
}

void TableViewCoordinator::update(const std::vector<std::shared_ptr<TableSectionViewModel>>& sections) {
    // Handled apart because an empty list would wrap successfully below and could switch a
    // standard table to diffable mode. Here the mode is kept: a diffable table gets an empty
    // snapshot through its present source, a standard one reloads with no sections.
    if (sections.empty()) {
        if (auto diffable = std::get_if<Diffable>(&mode_)) return setMode(Diffable{diffable->dataSource, {}});
        return setMode(Standard{});
    }
    auto wrapped =
        failableMap(sections, [](const auto& section) -> std::optional<std::shared_ptr<DiffableTableSectionViewModel>> {
            auto wrapper = DiffableTableSectionViewModel::make(section);
            // failableMap tests for an empty optional, and an optional holding a null pointer is
            // not empty, so a failed wrap has to be translated.
            if (!wrapper) return std::nullopt;
            return wrapper;
        });
    // One section or row without an identifier leaves `wrapped` empty, and then the whole table is
    // shown in standard mode; the two modes are not mixed.
    if (wrapped && tableView_) {
        auto dataSource = diffableDataSource();
        // A source is made only on entering diffable mode. Later updates reuse it, so each new
        // snapshot is compared with the one it already shows.
        if (!dataSource) dataSource = DiffableDataSource::create(sharedAs<TableViewCoordinator>(), tableView_);
        return setMode(Diffable{dataSource, std::move(*wrapped)});
    }
    // On leaving diffable mode the table still points at the diffable source, so the coordinator
    // takes over before setMode reloads. The test also has to come first because it reads the old
    // mode_.
    if (diffableDataSource() && tableView_) tableView_->setDataSource(sharedAs<TableViewCoordinator>());
    setMode(Standard{sections});
}

// The sections made here have no identifier, so a non-empty list ends in standard mode with a
// whole reload, even when its rows are identified.
void TableViewCoordinator::update(const std::vector<TableCellViewModels>& cellLists) {
    std::vector<std::shared_ptr<TableSectionViewModel>> sections;
    for (const auto& cells : cellLists) sections.push_back(TableSectionViewModel::create(std::nullopt, cells));
    update(sections);
}

// An empty list of cells still makes one section without rows, so it does not take the empty path
// of the section form.
void TableViewCoordinator::update(const TableCellViewModels& cells) {
    update(std::vector<TableCellViewModels>{cells});
}

// The vector is built anew at each call, but its pointers lead to the same section objects that
// were handed to update.
std::vector<std::shared_ptr<TableSectionViewModel>> TableViewCoordinator::data() const {
    if (auto standard = std::get_if<Standard>(&mode_)) return standard->models;
    std::vector<std::shared_ptr<TableSectionViewModel>> sections;
    for (const auto& wrapper : std::get<Diffable>(mode_).models) sections.push_back(wrapper->base());
    return sections;
}

// Reads one section in either mode without building the vector that data() makes; null when the
// index is past the end.
std::shared_ptr<TableSectionViewModel> TableViewCoordinator::section(std::size_t index) const {
    if (auto standard = std::get_if<Standard>(&mode_)) {
        if (index < standard->models.size()) return standard->models[index];
    } else if (const auto& models = std::get<Diffable>(mode_).models; index < models.size()) {
        return models[index]->base();
    }
    return nullptr;
}

// Null stands for standard mode, and the callers use it as their test of the mode.
std::shared_ptr<DiffableDataSource> TableViewCoordinator::diffableDataSource() const {
    auto diffable = std::get_if<Diffable>(&mode_);
    return diffable ? diffable->dataSource : nullptr;
}

void TableViewCoordinator::setMode(Mode mode) {
    // Stored before the table is told, because applying or reloading leads to requests that read
    // the models in mode_.
    mode_ = std::move(mode);
    if (auto diffable = std::get_if<Diffable>(&mode_)) {
        diffable->dataSource->apply(generateSnapshot(diffable->models), true);
    } else if (tableView_) {
        tableView_->reloadData();
    }
}

// Turns the wrapped sections into a snapshot and stops the process on a repeated key. Section A
// with rows 1 and 2 and section B with row 3 give the sections A, B, then the items 1, 2 under A
// and 3 under B. A row whose version was raised since the last snapshot differs from its old item
// and so is replaced.
UIKit::NSDiffableDataSourceSnapshot<DiffableDataIdentifier, DiffableDataIdentifier>
TableViewCoordinator::generateSnapshot(const std::vector<std::shared_ptr<DiffableTableSectionViewModel>>& from) {
    UIKit::NSDiffableDataSourceSnapshot<DiffableDataIdentifier, DiffableDataIdentifier> snapshot;
    UniqueKeys sectionKeys("section", [&](const IndexPath& at) -> const Base::AnyHashable& {
        return from[at.section]->identifier().key();
    });
    // One index serves the whole table, so a row key repeated in another section is a clash as
    // well.
    UniqueKeys rowKeys("row", [&](const IndexPath& at) -> const Base::AnyHashable& {
        return from[at.section]->diffableCells()[at.row].identifier().key();
    });
    std::vector<DiffableDataIdentifier> sections;
    sections.reserve(from.size());
    for (std::size_t index = 0; index < from.size(); ++index) {
        sectionKeys.insert(from[index]->identifier(), {0, index});
        sections.push_back(from[index]->identifier());
    }
    // Sections go in before any items, since each group of items below is appended to a section
    // the snapshot must already hold.
    snapshot.appendSections(sections);
    std::vector<DiffableDataIdentifier> items;
    for (std::size_t index = 0; index < from.size(); ++index) {
        const auto& cells = from[index]->diffableCells();
        // The buffer is reused from section to section, so the previous section's rows have to be
        // dropped first.
        items.clear();
        items.reserve(cells.size());
        for (std::size_t row = 0; row < cells.size(); ++row) {
            rowKeys.insert(cells[row].identifier(), {row, index});
            items.push_back(cells[row].identifier());
        }
        snapshot.appendItems(items, from[index]->identifier());
    }
    return snapshot;
}

std::size_t TableViewCoordinator::numberOfSections(UITableView&) {
    return data().size();
}

// Counts the live cells of the section, so cells changed through setCells are counted at once; a
// section past the end has 0 rows.
std::size_t TableViewCoordinator::numberOfRowsInSection(UITableView&, std::size_t index) {
    auto found = section(index);
    return found ? found->cells().size() : 0;
}

// UIKit offers swipe actions only on editable rows, so every row is editable and the model decides
// whether it has actions.
std::optional<bool> TableViewCoordinator::canEditRowAt(UITableView&, const IndexPath&) {
    return true;
}

// A missing section and a section without a title give the same answer, no header text.
std::optional<std::string> TableViewCoordinator::titleForHeaderInSection(UITableView&, std::size_t index) {
    auto found = section(index);
    return found ? found->title() : std::nullopt;
}

// The diffable source passes the identifier of the item it wants, and the model is then matched by
// key. In standard mode the position alone decides.
std::shared_ptr<UIKit::UITableViewCell> TableViewCoordinator::cellForRowAt(
    UITableView& tableView, const IndexPath& indexPath, const std::optional<DiffableDataIdentifier>& identifiedBy) {
    auto model = identifiedBy ? identifiedModel(indexPath, *identifiedBy) : viewModel(indexPath);
    return detail::registeredCell(registered_, *model, tableView, indexPath);
}

std::shared_ptr<UIKit::UITableViewCell> TableViewCoordinator::cellForRowAt(UITableView& tableView,
                                                                           const IndexPath& indexPath) {
    return cellForRowAt(tableView, indexPath, std::nullopt);
}

// Leaves row heights to the table, which sizes each cell from its own layout constraints.
std::optional<UIKit::CGFloat> TableViewCoordinator::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableView::automaticDimension;
}

// Resolved by position in both modes. A model that is not Selectable ignores the tap, but an index
// path outside the data still stops the process.
void TableViewCoordinator::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    if (auto selectable = std::dynamic_pointer_cast<Selectable>(viewModel(indexPath))) selectable->selected();
}

void TableViewCoordinator::didDeselectRowAt(UITableView&, const IndexPath& indexPath) {
    if (auto selectable = std::dynamic_pointer_cast<Selectable>(viewModel(indexPath))) selectable->deselected();
}

std::shared_ptr<UIKit::UISwipeActionsConfiguration> TableViewCoordinator::trailingSwipeActionsConfigurationForRowAt(
    UITableView&, const IndexPath& indexPath) {
    // The cast finds the trait at run time, so a row opts in to swipe actions just by also
    // deriving from Swipeable; other rows give null.
    auto swipeable = std::dynamic_pointer_cast<Swipeable>(viewModel(indexPath));
    return swipeable ? swipeable->trailingSwipeableActions() : nullptr;
}

std::shared_ptr<UIKit::UISwipeActionsConfiguration> TableViewCoordinator::leadingSwipeActionsConfigurationForRowAt(
    UITableView&, const IndexPath& indexPath) {
    auto swipeable = std::dynamic_pointer_cast<Swipeable>(viewModel(indexPath));
    return swipeable ? swipeable->leadingSwipeableActions() : nullptr;
}

std::shared_ptr<UIKit::UIContextMenuConfiguration> TableViewCoordinator::contextMenuConfigurationForRowAt(
    UITableView&, const IndexPath& indexPath, UIKit::CGPoint) {
    auto contextual = std::dynamic_pointer_cast<Contextual>(viewModel(indexPath));
    return contextual ? contextual->contextMenuConfiguration() : nullptr;
}

std::shared_ptr<AnyTableCellViewModel> TableViewCoordinator::viewModel(const IndexPath& at) {
    auto found = section(at.section);
    // The null test comes first, as the row count can be read only from a section that exists. In
    // a section of 2 rows, row 2 is already outside.
    if (!found || at.row >= found->cells().size()) detail::indexPathOutsideData(at);
    return found->cells()[at.row];
}

// Searches one section from its start, passing over rows without an identifier. Keys are compared
// without versions, so a row at version 1 is still found by a snapshot item at version 0.
std::shared_ptr<AnyTableCellViewModel> TableViewCoordinator::viewModel(std::size_t in,
                                                                       const DiffableDataIdentifier& for_) {
    if (auto found = section(in)) {
        for (const auto& cell : found->cells()) {
            auto identifier = cell->identifier();
            if (identifier && identifier->key() == for_.key()) return cell;
        }
    }
    // No return follows, so this relies on fatalError not coming back.
    Base::fatalError("Mismatch between data store and table view state: cannot find requested id '" +
                     for_.key().description() + "' in section " + std::to_string(in));
}

std::shared_ptr<AnyTableCellViewModel> TableViewCoordinator::identifiedModel(const IndexPath& at,
                                                                             const DiffableDataIdentifier& for_) {
    // The snapshot was made from these models, so the row at the same place is the one unless the
    // section's cells were changed since without an update.
    if (auto found = section(at.section); found && at.row < found->cells().size()) {
        const auto& cell = found->cells()[at.row];
        // The key check guards the shortcut. If setCells put a new row at the top without an
        // update, the item for row 2 now sits at row 3: the keys differ here, and the search below
        // finds it.
        if (auto identifier = cell->identifier(); identifier && identifier->key() == for_.key()) return cell;
    }
    return viewModel(at.section, for_);
}

std::shared_ptr<DiffableDataSource> DiffableDataSource::create(const std::shared_ptr<TableViewCoordinator>& coordinator,
                                                               const std::shared_ptr<UITableView>& tableView) {
    std::shared_ptr<DiffableDataSource> source(new DiffableDataSource(coordinator, tableView));
    // A separate step after construction, when a shared pointer already owns the source; inside
    // the constructor there is none yet.
    source->install();
    source->setDefaultRowAnimation(UITableView::RowAnimation::none);
    return source;
}

// The cell callback holds the coordinator weakly because the coordinator owns this source through
// mode_; a strong capture would make a cycle and neither would be released. Passing the item along
// lets the coordinator match the row by key.
DiffableDataSource::DiffableDataSource(const std::shared_ptr<TableViewCoordinator>& coordinator,
                                       const std::shared_ptr<UITableView>& tableView)
    : UITableViewDiffableDataSource(tableView,
                                    [owner = std::weak_ptr(coordinator)](UITableView& table, const IndexPath& indexPath,
                                                                         const DiffableDataIdentifier& item) {
                                        return connected(owner)->cellForRowAt(table, indexPath, item);
                                    }),
      coordinator_(coordinator) {}

DiffableDataSource::~DiffableDataSource() = default;

std::shared_ptr<TableViewCoordinator> DiffableDataSource::coordinator() const {
    return connected(coordinator_);
}

// In diffable mode the table puts its data source questions to this object, so they are forwarded
// to give the same answers as standard mode.
std::optional<bool> DiffableDataSource::canEditRowAt(UITableView& tableView, const IndexPath& indexPath) {
    return coordinator()->canEditRowAt(tableView, indexPath);
}

std::optional<std::string> DiffableDataSource::titleForHeaderInSection(UITableView& tableView, std::size_t section) {
    return coordinator()->titleForHeaderInSection(tableView, section);
}

}  // namespace SiltraKit
