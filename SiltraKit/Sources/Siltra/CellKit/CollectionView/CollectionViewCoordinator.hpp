/*
 * Declares the coordinator that stands between a collection view and its cell models. Attaching a
 * collection and handing over sections may come in either order, since data waits for a collection
 * and a newly attached one loads the data already held. From then on the collection drives the
 * object through the data source and delegate overrides, which read those same sections.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Lists/UICollectionView.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/CollectionView/CollectionCellViewModel.hpp"

namespace SiltraKit {

using CollectionCellViewModels = std::vector<std::shared_ptr<AnyCollectionCellViewModel>>;

// Items in display order; a section without items still counts as a section.
struct CollectionSectionModel {
    CollectionCellViewModels cells;
};

// Feeds one collection from cell models, reloading it whole at every change (attaching included).
// The collection holds the coordinator weakly: whoever shows it keeps the coordinator.
class SILTRAKIT_API CollectionViewCoordinator : public Foundation::NSObject,
                                                public UIKit::UICollectionViewDataSource,
                                                public UIKit::UICollectionViewDelegate {
public:
    static std::shared_ptr<CollectionViewCoordinator> create();
    ~CollectionViewCoordinator() override;

    // Attaching another collection than the attached one forgets the registrations.
    virtual void attach(const std::shared_ptr<UIKit::UICollectionView>& to);
    // The two shorter forms build sections and call this one, so an override here also sees their
    // updates unless they are overridden too.
    virtual void update(const std::vector<CollectionSectionModel>& sections);
    virtual void update(const std::vector<CollectionCellViewModels>& cellLists);
    virtual void update(const CollectionCellViewModels& cells);

    std::size_t numberOfSections(UIKit::UICollectionView& collectionView) override;
    std::size_t numberOfItemsInSection(UIKit::UICollectionView& collectionView, std::size_t section) override;
    std::shared_ptr<UIKit::UICollectionViewCell> cellForItemAt(UIKit::UICollectionView& collectionView,
                                                               const Foundation::IndexPath& indexPath) override;
    void didSelectItemAt(UIKit::UICollectionView& collectionView, const Foundation::IndexPath& indexPath) override;
    void didDeselectItemAt(UIKit::UICollectionView& collectionView, const Foundation::IndexPath& indexPath) override;
    std::shared_ptr<UIKit::UIContextMenuConfiguration> contextMenuConfigurationForItemAt(
        UIKit::UICollectionView& collectionView, const Foundation::IndexPath& indexPath, UIKit::CGPoint point) override;

    // An index path outside the data stops the process.
    virtual std::shared_ptr<AnyCollectionCellViewModel> viewModel(const Foundation::IndexPath& at);

protected:
    // Kept from outside callers so that instances come from create(), already owned by a shared
    // pointer; attach needs one to the object itself.
    CollectionViewCoordinator() = default;

private:
    void setCollectionView(std::shared_ptr<UIKit::UICollectionView> collectionView);
    void setData(std::vector<CollectionSectionModel> data);

    // Null until the first attach, then a strong reference that keeps the collection alive.
    std::shared_ptr<UIKit::UICollectionView> collectionView_;
    // Registrations made with the current collection, passed along with each cell request; they
    // mean nothing to another collection.
    std::set<std::string> registered_;
    std::vector<CollectionSectionModel> data_;
};

}  // namespace SiltraKit
