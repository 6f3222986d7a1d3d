/*
 * Checks how a layer stores animations: adding copies the object under a key, and the keys are
 * listed in the order of adding. Later changes to the caller's animation reach the layer only
 * through another add.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "Platform/QuartzCore/CALayer.hpp"

namespace {

using QuartzCore::CABasicAnimation;
using QuartzCore::CALayer;

TEST(CALayer, keepsACopyOfEachAnimationByKey) {
    auto layer = CALayer::create();
    auto spin = CABasicAnimation::create("transform.rotation.z");
    spin->toValue = 2 * std::numbers::pi;
    spin->repeatCount = 3;
    layer->add(*spin, "spin");
    spin->duration = 9;  // the layer's copy does not change

    auto held = std::dynamic_pointer_cast<const CABasicAnimation>(layer->animation("spin"));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->keyPath(), "transform.rotation.z");
    // The any_cast needs the exact stored type, which is double here.
    EXPECT_EQ(std::any_cast<double>(held->toValue), 2 * std::numbers::pi);
    EXPECT_FALSE(held->fromValue.has_value());
    // This is the duration the animation had when added, before the caller set 9.
    EXPECT_EQ(held->duration, 0.25);

    layer->add(*CABasicAnimation::create("opacity"), "fade");
    layer->add(*spin, "spin");  // replaces, and moves to the end
    EXPECT_EQ(layer->animationKeys(), (std::vector<std::string>{"fade", "spin"}));
    layer->removeAnimation("spin");
    // Removing a key that is no longer there must do nothing.
    layer->removeAnimation("spin");
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"fade"});
    EXPECT_EQ(layer->animation("spin"), nullptr);
}

}  // namespace
