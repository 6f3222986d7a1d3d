/*
 * Serves a collection view from a list of sections that is replaced as a whole. The update forms
 * funnel into setData, which stores the sections and reloads the attached collection. The
 * collection then asks back for counts and cells and reports selections and menu requests by index
 * path. Those requests are resolved to a model, whose traits decide what happens.
 */
#include "SiltraKit/Sources/Siltra/CellKit/CollectionView/CollectionViewCoordinator.hpp"

#include "SiltraKit/Sources/Siltra/CellKit/Traits/Contextual.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/Traits/Selectable.hpp"

namespace SiltraKit {

using Foundation::IndexPath;
using UIKit::UICollectionView;

std::shared_ptr<CollectionViewCoordinator> CollectionViewCoordinator::create() {
    return std::shared_ptr<CollectionViewCoordinator>(new CollectionViewCoordinator());
}

CollectionViewCoordinator::~CollectionViewCoordinator() = default;

void CollectionViewCoordinator::attach(const std::shared_ptr<UICollectionView>& to) {
    auto self = sharedAs<CollectionViewCoordinator>();
    to->setDataSource(self);
    to->setDelegate(self);
    // Compared while collectionView_ still holds the old collection, and cleared before the reload
    // in setCollectionView leads to cell requests that consult the set. Attaching the same
    // collection again keeps the registrations.
    if (collectionView_ && collectionView_ != to) registered_.clear();
    setCollectionView(to);
}

void CollectionViewCoordinator::setCollectionView(std::shared_ptr<UICollectionView> collectionView) {
    collectionView_ = std::move(collectionView);
    if (collectionView_) collectionView_->reloadData();
}

// Without a collection the sections are just stored; the reload in setCollectionView shows them
// later.
void CollectionViewCoordinator::setData(std::vector<CollectionSectionModel> data) {
    data_ = std::move(data);
    if (collectionView_) collectionView_->reloadData();
}

void CollectionViewCoordinator::update(const std::vector<CollectionSectionModel>& sections) {
    setData(sections);
}

// Lists of 3 and 1 items become two sections of those sizes; an empty list still becomes a section
// without items.
void CollectionViewCoordinator::update(const std::vector<CollectionCellViewModels>& cellLists) {
    std::vector<CollectionSectionModel> sections;
    for (const auto& cells : cellLists) sections.push_back({cells});
    update(sections);
}

void CollectionViewCoordinator::update(const CollectionCellViewModels& cells) {
    update(std::vector<CollectionCellViewModels>{cells});
}

std::size_t CollectionViewCoordinator::numberOfSections(UICollectionView&) {
    return data_.size();
}

// A section past the end counts as empty here, whereas viewModel treats it as fatal.
std::size_t CollectionViewCoordinator::numberOfItemsInSection(UICollectionView&, std::size_t section) {
    return section < data_.size() ? data_[section].cells.size() : 0;
}

std::shared_ptr<UIKit::UICollectionViewCell> CollectionViewCoordinator::cellForItemAt(UICollectionView& collectionView,
                                                                                      const IndexPath& indexPath) {
    return detail::registeredCell(registered_, *viewModel(indexPath), collectionView, indexPath);
}

// A model that is not Selectable ignores the tap, but its index path must still lie inside the
// data.
void CollectionViewCoordinator::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (auto selectable = std::dynamic_pointer_cast<Selectable>(viewModel(indexPath))) selectable->selected();
}

void CollectionViewCoordinator::didDeselectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (auto selectable = std::dynamic_pointer_cast<Selectable>(viewModel(indexPath))) selectable->deselected();
}

std::shared_ptr<UIKit::UIContextMenuConfiguration> CollectionViewCoordinator::contextMenuConfigurationForItemAt(
    UICollectionView&, const IndexPath& indexPath, UIKit::CGPoint) {
    auto contextual = std::dynamic_pointer_cast<Contextual>(viewModel(indexPath));
    return contextual ? contextual->contextMenuConfiguration() : nullptr;
}

std::shared_ptr<AnyCollectionCellViewModel> CollectionViewCoordinator::viewModel(const IndexPath& at) {
    // The section is tested first so that data_[at.section] is read only when it exists. With
    // sections of 3 and 1 items, section 1 item 1 is rejected because 1 >= 1.
    if (at.section >= data_.size() || at.item() >= data_[at.section].cells.size()) detail::indexPathOutsideData(at);
    return data_[at.section].cells[at.item()];
}

}  // namespace SiltraKit
