/*
 * Creates and copies basic animations with plain new, since their constructors are protected and
 * out of std::make_shared's reach.
 */
#include "Platform/QuartzCore/CAAnimation.hpp"

namespace QuartzCore {

CAAnimation::~CAAnimation() = default;

std::shared_ptr<CABasicAnimation> CABasicAnimation::create(std::string keyPath) {
    return std::shared_ptr<CABasicAnimation>(new CABasicAnimation(std::move(keyPath)));
}

std::shared_ptr<CAAnimation> CABasicAnimation::copy() const {
    return std::shared_ptr<CABasicAnimation>(new CABasicAnimation(*this));
}

}  // namespace QuartzCore
