#include <gtest/gtest.h>

#include "Platform/CoreGraphics/CGContext.hpp"
#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "testing/PixelAssertions.hpp"
#include "testing/ViewPicture.hpp"

namespace {

using CoreGraphics::CGColor;
using State = UIKit::UIControl::State;
using Testing::hasColor;
using UIKit::UIButton;
using UIKit::UIImage;

UIImage filled(const CGColor& color) {
    UIKit::UIGraphicsImageRenderer renderer({2, 2}, {1});
    return renderer.image([&](const auto& context) {
        context.cgContext().setFillColor(color);
        context.fill({0, 0, 2, 2});
    });
}

TEST(UIButton, drawsTheBackgroundImageOfItsCurrentState) {
    auto button = UIButton::create({0, 0, 40, 20});
    button->setBackgroundImage(filled({1, 0, 0, 1}), State::normal);
    button->setBackgroundImage(filled({0, 0, 1, 1}), State::highlighted);
    EXPECT_TRUE(hasColor(Testing::drawnPicture(*button, 1), 20, 10, {1, 0, 0, 1}));
    button->setHighlighted(true);
    EXPECT_TRUE(hasColor(Testing::drawnPicture(*button, 1), 20, 10, {0, 0, 1, 1}));
    button->setHighlighted(false);
    button->setEnabled(false);  // no image of its own: the normal state's
    EXPECT_TRUE(hasColor(Testing::drawnPicture(*button, 1), 20, 10, {1, 0, 0, 1}));
}

TEST(UIButton, itsLabelShowsTheAttributedTitleOfTheStateBeforeThePlainOne) {
    auto button = UIButton::create({0, 0, 40, 20});
    button->setTitle("Plain", State::normal);
    auto fancy = Foundation::NSAttributedString::create("Fancy");
    button->setAttributedTitle(fancy, State::normal);
    EXPECT_EQ(button->titleLabel()->text(), "Fancy");
    EXPECT_EQ(button->titleLabel()->attributedText(), fancy);
    button->setAttributedTitle(nullptr, State::normal);
    EXPECT_EQ(button->titleLabel()->text(), "Plain");
}

}  // namespace
