/*
 * Checks what a label starts with, how it measures its text and how it lays out lines. The size
 * tests share a fixture whose label has a known font, so expected heights are computed from that
 * font's line height, rounded up to a pixel, and not written as fixed numbers. Measuring is read
 * through the intrinsic size, while wrapping, cutting and alignment show in the text layout, which
 * depends on the frame set before it is asked for. Counters of invalidations and layouts are
 * compared by difference. One image view test sits at the end.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Views/UIImageView.hpp"
#include "Platform/UIKit/Views/UILabel.hpp"
#include "testing/SystemFonts.hpp"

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
    EXPECT_EQ(label->textColor(), UIKit::UIColor::label());
    EXPECT_EQ(label->textAlignment(), UIKit::NSTextAlignment::natural);
    // One above the 250 a plain view has, so beside a plain view the label is the one that keeps
    // to its content's width.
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

// Members initialise in the order they are declared, so font has to stay above lineHeight, which
// reads it. The constructor body runs after all of them and can therefore use label.
class UILabelSizeTest : public testing::Test {
protected:
    UILabelSizeTest() { label->setFont(font); }

    const UIKit::UIFont font = Testing::dejaVuSansFont(17);
    const UIKit::CGFloat lineHeight = font.lineHeight();
    std::shared_ptr<UILabel> label = UILabel::create();
    const std::string sentence = "The quick brown fox jumps over the lazy dog";
};

TEST_F(UILabelSizeTest, measuresOneLineAtItsFullWidth) {
    label->setText("Hello");
    auto size = label->intrinsicContentSize();
    EXPECT_EQ(size.height, Testing::pixelCeil(lineHeight));
    EXPECT_GT(size.width, 30);
    label->setText(sentence);
    label->setFrame({0, 0, 50, 20});  // one line does not wrap at the bounds
    EXPECT_GT(label->intrinsicContentSize().width, 200);
    EXPECT_EQ(label->intrinsicContentSize().height, Testing::pixelCeil(lineHeight));
    // Empty text has no height either, not the height of one empty line.
    label->setText("");
    EXPECT_EQ(label->intrinsicContentSize(), (UIKit::CGSize{0, 0}));
}

TEST_F(UILabelSizeTest, wrapsAtThePreferredWidthElseAtItsBounds) {
    label->setText(sentence);
    label->setNumberOfLines(0);
    EXPECT_GT(label->intrinsicContentSize().width, 200);  // no width yet: one line
    label->setPreferredMaxLayoutWidth(100);
    auto size = label->intrinsicContentSize();
    // The number of lines depends on the font's widths, so it is recovered from the height.
    // Rounding undoes the small excess of the pixel ceiling, and the check below then confirms
    // that the height is exactly that many lines.
    auto lines = std::round(size.height / lineHeight);
    EXPECT_GE(lines, 3);
    EXPECT_EQ(size.height, Testing::pixelCeil(lines * lineHeight));
    EXPECT_LE(size.width, 100);

    // Zero clears the preferred width, so the bounds' width of 100 takes over and gives the same
    // size. The frame's height of 10 does not limit the measurement.
    label->setPreferredMaxLayoutWidth(0);
    label->setFrame({0, 0, 100, 10});
    EXPECT_EQ(label->intrinsicContentSize(), size);
    label->setNumberOfLines(2);
    EXPECT_EQ(label->intrinsicContentSize().height, Testing::pixelCeil(2 * lineHeight));
    // The width passed in wins over the bounds' 100: at 400 the sentence fits on one line,
    // although two are allowed. The height of 0 is no limit.
    EXPECT_EQ(label->sizeThatFits({400, 0}).height, Testing::pixelCeil(lineHeight));
}

TEST_F(UILabelSizeTest, cutsTheTailWithAnEllipsisWithinItsBounds) {
    label->setText(sentence);
    label->setFrame({0, 0, 90, 30});
    auto layout = label->textLayout();
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.truncated);
    EXPECT_LE(layout.lines[0].width, 90);
    // The ellipsis is a run of its own at the end of the line. Its range covers the characters
    // that were cut, so location plus length reaches the end of the text.
    const auto& last = layout.lines[0].runs.back();
    EXPECT_EQ(last.glyphs.size(), 1u);
    EXPECT_TRUE(font.textFont().hasGlyph(U'…'));
    EXPECT_EQ(last.location + last.length, sentence.size());  // the ellipsis stands for the rest
}

TEST_F(UILabelSizeTest, makesAttributedLinesAsHighAsTheirTallestFont) {
    auto large = Testing::dejaVuSansFont(34);
    auto text = Foundation::NSMutableAttributedString::create("small LARGE");
    // The range starts at 6 and is 5 long, which is "LARGE". The rest keeps the label's font, yet
    // the line takes the larger font's height.
    text->addAttribute(Foundation::NSAttributedString::Key::font(), large, {6, 5});
    label->setAttributedText(text);
    EXPECT_EQ(label->text(), "small LARGE");
    EXPECT_EQ(label->intrinsicContentSize().height, Testing::pixelCeil(large.lineHeight()));
    // Plain text drops the attributes, so the height falls back to that of the label's own font.
    label->setText("small");
    EXPECT_EQ(label->intrinsicContentSize().height, Testing::pixelCeil(lineHeight));
}

TEST_F(UILabelSizeTest, tellsOfEveryChangeToWhatItMeasuresAndShapesARequestOnce) {
    // Taken as a starting value because the fixture has already set a font. Each of the five
    // setters below gives a new value and must add exactly one.
    auto before = label->intrinsicContentSizeInvalidations();
    label->setText("a");
    label->setNumberOfLines(0);
    label->setPreferredMaxLayoutWidth(10);
    label->setLineBreakMode(UIKit::NSLineBreakMode::byCharWrapping);
    label->setFont(font.withSize(12));
    EXPECT_EQ(label->intrinsicContentSizeInvalidations(), before + 5);

    label->setText("measured once, asked twice");
    // Read after setText, so the difference counts just the two size requests. The first makes a
    // layout and the second reuses it.
    auto made = CoreText::TextLayout::layoutsMade();
    EXPECT_EQ(label->intrinsicContentSize(), label->intrinsicContentSize());
    EXPECT_EQ(CoreText::TextLayout::layoutsMade(), made + 1);
}

// Natural text sets on the leading side; the other alignments hold in either direction.
TEST_F(UILabelSizeTest, setsNaturalTextOnTheLeadingSide) {
    using Alignment = UIKit::NSTextAlignment;
    using Semantic = UIKit::UISemanticContentAttribute;
    struct Case {
        Alignment alignment;
        Semantic attribute;
        bool right;
    };
    label->setText("Hello");
    label->setFrame({0, 0, 200, 30});
    for (auto c : {Case{Alignment::natural, Semantic::unspecified, false},
                   Case{Alignment::natural, Semantic::forceRightToLeft, true},
                   Case{Alignment::left, Semantic::forceRightToLeft, false},
                   Case{Alignment::right, Semantic::forceLeftToRight, true}}) {
        // One label serves all the rows, so both settings are written each time and nothing
        // carries over from the row before.
        label->setTextAlignment(c.alignment);
        label->setSemanticContentAttribute(c.attribute);
        auto layout = label->textLayout();
        ASSERT_EQ(layout.lines.size(), 1u);
        const auto& line = layout.lines[0];
        // Text on the right starts where its width just reaches the frame's edge at 200; on the
        // left it starts at 0.
        EXPECT_NEAR(line.baselineOrigin.x, c.right ? 200 - line.width : 0, 0.01)
            << static_cast<int>(c.alignment) << " " << static_cast<int>(c.attribute);
    }
}

// Without a frame of its own the view takes the image's size at the origin. A decoded view gets
// its image from the coder's "image" key.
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
