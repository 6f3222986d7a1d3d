#include "Platform/QuartzCore/CALayer.hpp"

#include <algorithm>

namespace QuartzCore {

std::shared_ptr<CALayer> CALayer::create() {
    return std::shared_ptr<CALayer>(new CALayer());
}

CALayer::~CALayer() = default;

void CALayer::add(const CAAnimation& animation, const std::string& forKey) {
    removeAnimation(forKey);
    animations_.emplace_back(forKey, animation.copy());
}

void CALayer::removeAnimation(const std::string& forKey) {
    std::erase_if(animations_, [&](const auto& entry) { return entry.first == forKey; });
}

void CALayer::removeAllAnimations() {
    animations_.clear();
}

std::shared_ptr<const CAAnimation> CALayer::animation(const std::string& forKey) const {
    auto found = std::ranges::find(animations_, forKey, &decltype(animations_)::value_type::first);
    return found == animations_.end() ? nullptr : found->second;
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, animation] : animations_) keys.push_back(key);
    return keys;
}

}  // namespace QuartzCore
