#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Views/UIImageView.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"

namespace {

using UIKit::NSLayoutConstraint;
using UIKit::UIImage;
using UIKit::UIImageView;
using UIKit::UILabel;

TEST(UILabel, startsOnOneLineInTheSystemFontAndHugsItsText) {
    auto label = UILabel::create();
    EXPECT_EQ(label->text(), std::nullopt);
    EXPECT_EQ(label->numberOfLines(), 1);
    EXPECT_EQ(label->font().pointSize(), 17);
    EXPECT_EQ(label->textColor(), UIKit::UIColor::black());
    EXPECT_EQ(label->textAlignment(), UIKit::NSTextAlignment::natural);
    EXPECT_EQ(label->contentHuggingPriority(NSLayoutConstraint::Axis::horizontal), 251);
}

TEST(UILabel, decodesItsTextAndTakesRuntimeAttributes) {
    Foundation::NSCoder coder;
    coder.encode(std::string("Hello"), "text");
    coder.addRuntimeAttribute("numberOfLines", 3);
    auto label = UILabel::create(coder);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_EQ(label->numberOfLines(), 3);
}

TEST(UIImageView, isSizedToItsImageAndTakesNoTouches) {
    auto view = UIImageView::create(UIImage("Icon/X", {16, 12}));
    EXPECT_EQ(view->frame(), UIKit::CGRect(0, 0, 16, 12));
    EXPECT_EQ(view->image()->name(), "Icon/X");
    EXPECT_FALSE(view->isUserInteractionEnabled());
    Foundation::NSCoder coder;
    coder.encode(UIImage("Icon/Y", {1, 1}), "image");
    EXPECT_EQ(UIImageView::create(coder)->image()->name(), "Icon/Y");
}

}  // namespace
