#pragma once

#include <memory>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/UIKit/Resources/UITraitCollection.hpp"

namespace UIKit {

// The display. Its bounds and scale (pixels per point) are a phone screen's until a test sets others.
class PLATFORM_API UIScreen : public Foundation::NSObject {
public:
    static std::shared_ptr<UIScreen> main();
    ~UIScreen() override;

    CoreGraphics::CGRect bounds() const { return bounds_; }
    void setBounds(CoreGraphics::CGRect bounds) { bounds_ = bounds; }
    CoreGraphics::CGFloat scale() const { return scale_; }
    void setScale(CoreGraphics::CGFloat scale) { scale_ = scale; }
    // The device's traits, as UITraitCollection::setCurrent left them; any thread may read them.
    UITraitCollection traitCollection() const;

private:
    friend struct UITraitCollection;

    UIScreen() = default;
    void setTraitCollection(const UITraitCollection& traits);

    CoreGraphics::CGRect bounds_{0, 0, 390, 844};
    CoreGraphics::CGFloat scale_ = 3;
    mutable Base::Mutex traitsMutex_;
    UITraitCollection traits_ ORVANE_GUARDED_BY(traitsMutex_);
};

}  // namespace UIKit
