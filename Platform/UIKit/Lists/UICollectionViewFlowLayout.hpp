#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"

namespace UIKit {

// How a collection places its items. A collection here places them as a flow layout does, whatever
// its layout: in lines inside each section's insets, the least spacing apart, a full line spread from
// inset to inset, its items centred across it. Items all take the item size, or size themselves from
// their cells' constraints when the estimated size is not zero; supplementary views (headers,
// footers) and sizes a delegate gives per item are not modelled.
class PLATFORM_API UICollectionViewLayout : public Foundation::NSObject {
public:
    static std::shared_ptr<UICollectionViewLayout> create() {
        return std::shared_ptr<UICollectionViewLayout>(new UICollectionViewLayout());
    }

protected:
    UICollectionViewLayout() = default;
};

class PLATFORM_API UICollectionViewFlowLayout : public UICollectionViewLayout {
public:
    enum class ScrollDirection { vertical, horizontal };

    static std::shared_ptr<UICollectionViewFlowLayout> create() {
        return std::shared_ptr<UICollectionViewFlowLayout>(new UICollectionViewFlowLayout());
    }

    ScrollDirection scrollDirection = ScrollDirection::vertical;
    CoreGraphics::CGSize itemSize{50, 50};
    CoreGraphics::CGSize estimatedItemSize;
    CoreGraphics::CGFloat minimumLineSpacing = 10;
    CoreGraphics::CGFloat minimumInteritemSpacing = 10;
    CoreGraphics::UIEdgeInsets sectionInset;

protected:
    UICollectionViewFlowLayout() = default;
};

}  // namespace UIKit
