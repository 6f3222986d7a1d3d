#include <gtest/gtest.h>

#include <limits>
#include <numbers>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/QuartzCore/CAAnimation.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Loading/LoadingView.hpp"

namespace {

using SiltraKit::LoadingView;
using UIKit::UIImageView;

std::shared_ptr<UIImageView> imageViewOf(const LoadingView& spinner) {
    return std::dynamic_pointer_cast<UIImageView>(spinner.accessibilityElements()->front());
}

TEST(LoadingView, showsTheSpinnerIconInAnImageViewThatFillsIt) {
    auto spinner = LoadingView::create();
    auto imageView = imageViewOf(*spinner);
    ASSERT_TRUE(imageView);
    EXPECT_EQ(spinner->subviews(), std::vector<std::shared_ptr<UIKit::UIView>>{imageView});
    EXPECT_EQ(imageView->image(), SiltraKit::SiltraAsset::Icon::spinner().image());
    EXPECT_EQ(spinner->image(), *imageView->image());
    EXPECT_FALSE(imageView->translatesAutoresizingMaskIntoConstraints());
    std::vector<UIKit::NSLayoutAttribute> pinned;
    for (const auto& c : spinner->constraints()) {
        EXPECT_EQ(c->priority(), UIKit::UILayoutPriority::required());
        EXPECT_EQ(c->constant(), 0);
        pinned.push_back(c->firstAttribute());
    }
    EXPECT_EQ(pinned, (std::vector{UIKit::NSLayoutAttribute::leading, UIKit::NSLayoutAttribute::trailing,
                                   UIKit::NSLayoutAttribute::top, UIKit::NSLayoutAttribute::bottom}));

    spinner->setImage(UIKit::UIImage("Other", {8, 8}));
    EXPECT_EQ(imageView->image()->name(), "Other");
    EXPECT_EQ(spinner->constraints().size(), 4u);  // pinned again, not twice
}

TEST(LoadingView, answersForItsOwnAccessibility) {
    auto spinner = LoadingView::create();
    auto imageView = imageViewOf(*spinner);
    spinner->setAccessibilityElements(std::vector<std::shared_ptr<Foundation::NSObject>>{});
    spinner->setIsAccessibilityElement(true);
    EXPECT_EQ(spinner->accessibilityElements(), (std::vector<std::shared_ptr<Foundation::NSObject>>{imageView}));
    EXPECT_FALSE(spinner->isAccessibilityElement());

    spinner->setImageViewAccessibilityIdentifier("spinner");
    EXPECT_EQ(spinner->imageViewAccessibilityIdentifier(), "spinner");
    EXPECT_EQ(imageView->accessibilityIdentifier(), "spinner");
    spinner->setImageViewAccessibilityIdentifier(std::nullopt);
    EXPECT_EQ(spinner->imageViewAccessibilityIdentifier(), std::nullopt);
}

TEST(LoadingView, turnsExactlyWhileItsImageLayerHoldsTheRotation) {
    auto spinner = LoadingView::create();
    auto layer = imageViewOf(*spinner)->layer();
    EXPECT_TRUE(layer->animationKeys().empty());
    spinner->stop();  // still: nothing to do
    spinner->start();
    spinner->start();
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"rotationAnimation"});

    auto rotation =
        std::dynamic_pointer_cast<const QuartzCore::CABasicAnimation>(layer->animation("rotationAnimation"));
    ASSERT_TRUE(rotation);
    EXPECT_EQ(rotation->keyPath(), "transform.rotation.z");
    EXPECT_FALSE(rotation->fromValue.has_value());
    EXPECT_EQ(std::any_cast<double>(rotation->toValue), 2 * std::numbers::pi);
    EXPECT_EQ(rotation->duration, 0.8);
    EXPECT_TRUE(rotation->isCumulative);
    EXPECT_EQ(rotation->repeatCount, std::numeric_limits<float>::max());
    EXPECT_FALSE(rotation->isRemovedOnCompletion);

    spinner->stop();
    EXPECT_TRUE(layer->animationKeys().empty());
}

TEST(LoadingView, decodedWithAnImageAttribute) {
    Foundation::NSCoder coder;
    coder.addRuntimeAttribute("image", UIKit::UIImage("Decoded", {4, 4}));
    auto spinner = LoadingView::create(coder);
    ASSERT_TRUE(spinner);
    EXPECT_EQ(imageViewOf(*spinner)->image()->name(), "Decoded");
    coder.setFailsDecoding(true);
    EXPECT_EQ(LoadingView::create(coder), nullptr);
}

}  // namespace
