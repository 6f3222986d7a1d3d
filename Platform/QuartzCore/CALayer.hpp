#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/CoreGraphics/CGColor.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/CoreGraphics/CGPath.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/QuartzCore/CAAnimation.hpp"
#include "Platform/QuartzCore/CALayerDelegate.hpp"

namespace QuartzCore {

using CoreGraphics::CGColor;
using CoreGraphics::CGFloat;
using CoreGraphics::CGRect;

enum class CACornerMask : unsigned {
    layerMinXMinYCorner = 1,
    layerMaxXMinYCorner = 2,
    layerMinXMaxYCorner = 4,
    layerMaxXMaxYCorner = 8,
};
BASE_OPTION_SET(CACornerMask)

// The drawing state of a view. Rendering draws the shadow-free look of the layer (background, rounded
// corners, border, opacity, clipping) around what its delegate draws inside.
class PLATFORM_API CALayer : public Foundation::NSObject {
public:
    static std::shared_ptr<CALayer> create();
    ~CALayer() override;

    CGFloat cornerRadius = 0;
    CACornerMask maskedCorners = CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner |
                                 CACornerMask::layerMinXMaxYCorner | CACornerMask::layerMaxXMaxYCorner;
    bool masksToBounds = false;
    CGFloat borderWidth = 0;
    CGColor borderColor{0, 0, 0, 1};
    // A view keeps these in step with its own values each time the layer draws.
    CGRect bounds;
    std::optional<CGColor> backgroundColor;
    // Multiplies with the alpha of the view that owns the layer.
    float opacity = 1;
    bool isHidden = false;

    // Not owned: whoever sets it clears it before it goes away, as a view does.
    CALayerDelegate* delegate() const { return delegate_; }
    void setDelegate(CALayerDelegate* delegate) { delegate_ = delegate; }

    // Draws the layer with its bounds' origin at the context's origin, in the context's units, faded by
    // the context's alpha.
    void render(CoreGraphics::CGContext& in);
    // The outline the background fills and masking clips to: the bounds with the masked corners rounded.
    CoreGraphics::CGPath shapePath() const;

    // A copy of the animation is kept under the key, replacing any there.
    void add(const CAAnimation& animation, const std::string& forKey);
    void removeAnimation(const std::string& forKey);
    void removeAllAnimations();
    std::shared_ptr<const CAAnimation> animation(const std::string& forKey) const;
    // In the order they were added.
    std::vector<std::string> animationKeys() const;

protected:
    CALayer() = default;

private:
    std::vector<std::pair<std::string, std::shared_ptr<const CAAnimation>>> animations_;
    CALayerDelegate* delegate_ = nullptr;
};

}  // namespace QuartzCore
