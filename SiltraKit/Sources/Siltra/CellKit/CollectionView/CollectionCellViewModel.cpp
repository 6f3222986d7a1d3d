/*
 * Anchors the item base class by defining its destructor here.
 */
#include "SiltraKit/Sources/Siltra/CellKit/CollectionView/CollectionCellViewModel.hpp"

namespace SiltraKit {

AnyCollectionCellViewModel::~AnyCollectionCellViewModel() = default;

}  // namespace SiltraKit
