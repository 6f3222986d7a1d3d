#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/OptionSet.hpp"
#include "Platform/CoreGraphics/CGColor.hpp"
#include "Platform/Foundation/Runtime/NSObject.hpp"
#include "Platform/QuartzCore/CAAnimation.hpp"

namespace QuartzCore {

using CoreGraphics::CGColor;
using CoreGraphics::CGFloat;

enum class CACornerMask : unsigned {
    layerMinXMinYCorner = 1,
    layerMaxXMinYCorner = 2,
    layerMinXMaxYCorner = 4,
    layerMaxXMaxYCorner = 8,
};
BASE_OPTION_SET(CACornerMask)

// The drawing state of a view: kept for tests to read; nothing is drawn.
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
};

}  // namespace QuartzCore
