#include <gtest/gtest.h>

#include "Platform/UIKit/Resources/UIColor.hpp"
#include "Platform/UIKit/Resources/UITraitCollection.hpp"

namespace {

using UIKit::CGFloat;
using UIKit::UIColor;
using UIKit::UIImage;
using UIKit::UITraitCollection;
using UIKit::UIUserInterfaceStyle;

struct Components {
    CGFloat r = -1, g = -1, b = -1, a = -1;
    bool ok = false;
};

Components read(const UIColor& color) {
    Components c;
    c.ok = color.getRed(c.r, c.g, c.b, c.a);
    return c;
}

class UIColorTest : public testing::Test {
protected:
    ~UIColorTest() override { UITraitCollection::setCurrent({}); }
    void appearance(UIUserInterfaceStyle style) {
        auto traits = UITraitCollection::current();
        traits.userInterfaceStyle = style;
        UITraitCollection::setCurrent(traits);
    }
};

TEST_F(UIColorTest, componentsWhiteAndAlpha) {
    auto c = read(UIColor(0.1, 0.2, 0.3, 0.4));
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.g, 0.2);
    EXPECT_EQ(c.a, 0.4);
    EXPECT_EQ(UIColor::withWhite(0.5, 1), UIColor(0.5, 0.5, 0.5, 1));
    EXPECT_EQ(read(UIColor::clear()).a, 0);
    EXPECT_EQ(UIColor(1, 0, 0, 1).withAlphaComponent(0.3), UIColor(1, 0, 0, 0.3));
}

TEST_F(UIColorTest, aPatternHasNoComponentsAndLeavesTheOutputsAlone) {
    auto pattern = UIColor::patternImage(UIImage("Stripes", {4, 4}));
    CGFloat r = 0, g = 0, b = 0, a = 0;
    EXPECT_FALSE(pattern.getRed(r, g, b, a));
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(pattern.isPattern());
    EXPECT_EQ(pattern.patternImageValue()->name(), "Stripes");
    EXPECT_EQ(pattern.withAlphaComponent(0.5), pattern);
    EXPECT_FALSE(pattern == UIColor::clear());
}

TEST_F(UIColorTest, systemBackgroundFollowsTheAppearanceWhenRead) {
    auto background = UIColor::systemBackground();
    auto dimmed = background.withAlphaComponent(0.5);
    EXPECT_EQ(read(background).r, 1);
    appearance(UIUserInterfaceStyle::dark);
    EXPECT_EQ(read(background).r, 0);
    EXPECT_EQ(read(dimmed).a, 0.5);
    EXPECT_EQ(background.resolved(), UIColor::black());
    EXPECT_EQ(background.cgColor().alpha, 1);
    EXPECT_TRUE(background == UIColor::systemBackground());
}

}  // namespace
