#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/UIKit/Controls/UIButton.hpp"
#include "Platform/UIKit/Text/UITextField.hpp"
#include "Platform/UIKit/Text/UITextView.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "testing/PixelAssertions.hpp"
#include "testing/SystemFonts.hpp"
#include "testing/ViewPicture.hpp"

namespace {

using CoreGraphics::CGColor;
using Key = Foundation::NSAttributedString::Key;
using Testing::drawnPicture;
using Testing::inkBounds;
using UIKit::NSTextAlignment;
using UIKit::UIColor;
using UIKit::UIFont;
using UIKit::UILabel;

const UIFont sans("DejaVuSans", "DejaVu Sans", 20, Testing::dejaVuSans);

// How many pixels of the picture are near the colour and mostly opaque.
std::size_t pixelsOf(const CoreGraphics::CGImage& picture, const CGColor& color) {
    std::size_t count = 0;
    for (std::size_t y = 0; y < picture.height(); ++y)
        for (std::size_t x = 0; x < picture.width(); ++x)
            if (picture.color(x, y).alpha > 0.9 &&
                Testing::hasColor(picture, x, y, {color.red, color.green, color.blue, picture.color(x, y).alpha}, 0.1))
                ++count;
    return count;
}

std::shared_ptr<UILabel> label(const std::string& text, NSTextAlignment alignment = NSTextAlignment::natural) {
    auto view = UILabel::create({0, 0, 200, 60});
    view->setFont(sans);
    view->setText(text);
    view->setTextColor(UIColor(1, 0, 0, 1));
    view->setTextAlignment(alignment);
    return view;
}

TEST(TextDrawing, aLabelDrawsItsTextInItsColourAlignedAndCentredTopToBottom) {
    auto left = inkBounds(drawnPicture(*label("Hello"), 1));
    ASSERT_TRUE(left);
    EXPECT_LE(left->minX, 3U);
    EXPECT_NEAR((left->minY + left->maxY) / 2.0, 30, 4);
    EXPECT_GT(pixelsOf(drawnPicture(*label("Hello"), 1), {1, 0, 0, 1}), 50U);

    auto centred = inkBounds(drawnPicture(*label("Hello", NSTextAlignment::center), 1));
    EXPECT_NEAR((centred->minX + centred->maxX) / 2.0, 100, 3);
    auto right = inkBounds(drawnPicture(*label("Hello", NSTextAlignment::right), 1));
    EXPECT_GE(right->maxX, 196U);
}

TEST(TextDrawing, aLabelWrapsOrTruncatesAtItsWidthAsItsLayoutSays) {
    auto one = label("The quick brown fox jumps over the lazy dog");
    one->setFrame({0, 0, 120, 80});
    EXPECT_TRUE(one->textLayout().truncated);
    auto cut = inkBounds(drawnPicture(*one, 1));
    EXPECT_LE(cut->maxX, 120U);
    one->setNumberOfLines(0);
    auto wrapped = inkBounds(drawnPicture(*one, 1));
    EXPECT_GT(wrapped->maxY - wrapped->minY, 2 * (cut->maxY - cut->minY));
}

TEST(TextDrawing, aTextFieldShowsThePlaceholderInGreyAndSecureTextAsDots) {
    auto field = UIKit::UITextField::create({0, 0, 200, 40});
    field->setFont(sans);
    field->setPlaceholder("Password");
    auto placeholder = drawnPicture(*field, 1);
    ASSERT_TRUE(inkBounds(placeholder, 0.1));
    EXPECT_EQ(pixelsOf(placeholder, {0, 0, 0, 1}), 0U);  // faint grey, never full black

    field->setText("abc");
    field->setSecureTextEntry(true);
    auto secure = drawnPicture(*field, 1);
    field->setSecureTextEntry(false);
    field->setText("\u2022\u2022\u2022");
    EXPECT_EQ(secure, drawnPicture(*field, 1));
    field->setText("abc");
    EXPECT_FALSE(secure == drawnPicture(*field, 1));
}

TEST(TextDrawing, aTextViewDrawsEachRunOfAttributedTextInItsColour) {
    auto view = UIKit::UITextView::create({0, 0, 300, 60});
    auto text = Foundation::NSMutableAttributedString::create("Redder Bluer", {{Key::font(), sans}});
    text->addAttribute(Key::foregroundColor(), UIColor(1, 0, 0, 1), {0, 6});
    text->addAttribute(Key::foregroundColor(), UIColor(0, 0, 1, 1), {6, 6});
    view->setAttributedText(text);
    auto picture = drawnPicture(*view, 1);
    auto ink = inkBounds(picture);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->minY, 8U);  // below the container's inset
    // Where "Bluer" begins: the text's origin, then the caret stop before its first letter.
    auto layout = view->textLayout();
    const auto& stops = layout.lines.at(0).caretStops;
    auto blueStart = std::ranges::find(stops, 7U, &CoreText::CaretStop::offset);
    ASSERT_NE(blueStart, stops.end());
    auto left = [&](std::size_t x) { return static_cast<double>(x) < view->textLayoutOrigin().x + blueStart->x; };
    std::size_t redOnLeft = 0, blueOnLeft = 0, redOnRight = 0, blueOnRight = 0;
    for (std::size_t y = 0; y < picture.height(); ++y) {
        for (std::size_t x = 0; x < picture.width(); ++x) {
            auto c = picture.color(x, y);
            if (c.alpha < 0.9) continue;
            bool red = c.red > 0.9 && c.blue<0.1, blue = c.blue> 0.9 && c.red < 0.1;
            (left(x) ? redOnLeft : redOnRight) += red;
            (left(x) ? blueOnLeft : blueOnRight) += blue;
        }
    }
    EXPECT_GT(redOnLeft, 30U);
    EXPECT_GT(blueOnRight, 30U);
    EXPECT_EQ(blueOnLeft, 0U);
    EXPECT_EQ(redOnRight, 0U);
}

TEST(TextDrawing, aButtonCentresItsTitleInTheColourOfItsState) {
    auto button = UIKit::UIButton::create({0, 0, 200, 44});
    button->titleLabel()->setFont(sans);
    button->setTitle("Sign in", UIKit::UIControl::State::normal);
    button->setTitleColor(UIColor(0, 0, 1, 1), UIKit::UIControl::State::normal);
    auto picture = drawnPicture(*button, 1);
    auto ink = inkBounds(picture);
    ASSERT_TRUE(ink);
    EXPECT_NEAR((ink->minX + ink->maxX) / 2.0, 100, 3);
    EXPECT_NEAR((ink->minY + ink->maxY) / 2.0, 22, 4);
    EXPECT_GT(pixelsOf(picture, {0, 0, 1, 1}), 50U);
}

}  // namespace
