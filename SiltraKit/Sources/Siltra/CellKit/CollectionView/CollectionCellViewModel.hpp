#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Lists/UICollectionView.hpp"
#include "SiltraKit/Sources/Siltra/CellKit/CellModelDequeue.hpp"

namespace SiltraKit {

// An item of a collection, as AnyTableCellViewModel is a row of a table; collections are never diffed.
class SILTRAKIT_API AnyCollectionCellViewModel : public Foundation::NSObject {
public:
    ~AnyCollectionCellViewModel() override;

    virtual std::string modelTypeName() const = 0;
    virtual std::string reuseIdentifier() const { return modelTypeName(); }
    virtual void register_(UIKit::UICollectionView& with) const = 0;
    virtual std::shared_ptr<UIKit::UICollectionViewCell> dequeue(UIKit::UICollectionView& from,
                                                                 const Foundation::IndexPath& at) = 0;

protected:
    AnyCollectionCellViewModel() = default;
};

// The defaults of a model drawn by CollectionCell. A cell that is not Configurable is asked for by
// identifier and handed out without a check of its class.
template <class Self, class CollectionCell>
requires std::derived_from<CollectionCell, UIKit::UICollectionViewCell>
class CollectionCellViewModel : public AnyCollectionCellViewModel {
public:
    using Cell = CollectionCell;

    std::string modelTypeName() const override { return Base::typeName<Self>(); }
    std::string reuseIdentifier() const override { return SiltraKit::reuseIdentifier<CollectionCell>(); }
    void register_(UIKit::UICollectionView& with) const override { SiltraKit::register_<CollectionCell>(with); }
    std::shared_ptr<UIKit::UICollectionViewCell> dequeue(UIKit::UICollectionView& from,
                                                         const Foundation::IndexPath& at) override {
        if constexpr (ConfigurableCell<CollectionCell>) {
            return detail::configuredCell<CollectionCell>(from, at, *this, modelTypeName());
        } else {
            return from.dequeueReusableCell(SiltraKit::reuseIdentifier<CollectionCell>(), at);
        }
    }

protected:
    CollectionCellViewModel() = default;
};

}  // namespace SiltraKit
