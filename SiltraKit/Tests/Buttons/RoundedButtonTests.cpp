/*
 * Checks the corner radius, title font, insets and spinner of three button types by building
 * buttons, laying them out and reading the values back. The radius is worked out during layout, so
 * the tests change a frame, transform or constraint first and force a pass before they read it. A
 * template runs one such sequence for both PillButton and CircularButton, so the two are held to
 * the same numbers. Image and title spacing follows another path: it is settled at creation from a
 * coder or on an explicit prepare call.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/RoundedButton.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

namespace {

using namespace SiltraKit;
using UIKit::CGRect;
using UIKit::UIEdgeInsets;
using UIKit::UIImage;
using State = UIKit::UIControl::State;

TEST(RoundedButton, hasCornersOfEightTheBoldTitleFontAndNoInsets) {
    auto button = RoundedButton::create();
    EXPECT_EQ(button->layer()->cornerRadius, 8);
    EXPECT_EQ(button->titleLabel()->font(), boldThemedFont(SiltraTextStyle::title()));
    EXPECT_TRUE(button->isPrimary());
    EXPECT_EQ(button->titleEdgeInsets(), UIEdgeInsets::zero());
    EXPECT_EQ(button->imageEdgeInsets(), UIEdgeInsets::zero());

    button->setFrame(CGRect(0, 0, 300, 60));
    // A radius written by hand lasts only until the next layout pass, which puts 8 back; the new
    // frame size above is what leaves a pass pending.
    button->layer()->cornerRadius = 3;
    button->layoutIfNeeded();
    EXPECT_EQ(button->layer()->cornerRadius, 8);
}

TEST(RoundedButton, spacesImageAndTitleOnlyWhenMadeWithBoth) {
    struct Case {
        std::optional<std::string> title;
        bool image;
        bool spaced;
    };
    // An empty title counts as no title, just as a missing one does, so only the first case is
    // spaced.
    for (const auto& c : {Case{"Share", true, true}, Case{"", true, false}, Case{"Share", false, false},
                          Case{std::nullopt, true, false}}) {
        Foundation::NSCoder coder;
        // A missing title leaves the "titles" key out of the coder altogether, which is a
        // different input from an encoded empty string.
        if (c.title) coder.encode(std::map<State, std::string>{{State::normal, *c.title}}, "titles");
        if (c.image)
            coder.encode(std::map<State, UIImage>{{State::normal, UIImage("Icon/Share iOS", {24, 24})}}, "images");
        auto button = RoundedButton::create(coder);
        ASSERT_TRUE(button);
        auto none = UIEdgeInsets::zero();
        // The insets are top, left, bottom, right: 8 to the left of the title and 8 to the right
        // of the image push the two apart.
        EXPECT_EQ(button->titleEdgeInsets(), c.spaced ? UIEdgeInsets(0, 8, 0, 0) : none) << c.title.value_or("-");
        EXPECT_EQ(button->imageEdgeInsets(), c.spaced ? UIEdgeInsets(0, 0, 0, 8) : none);
    }

    auto later = RoundedButton::create();
    later->setTitle("Share", State::normal);
    later->setImage(UIImage("Icon/Share iOS", {24, 24}), State::normal);
    EXPECT_EQ(later->titleEdgeInsets(), UIEdgeInsets::zero());  // only at creation and preparation
    later->prepareForInterfaceBuilder();
    EXPECT_EQ(later->titleEdgeInsets(), (UIEdgeInsets{0, 8, 0, 0}));
}

template <class T>
void expectHalfRoundEnds() {
    auto button = T::create(CGRect(0, 0, 120, 44));
    EXPECT_EQ(button->layer()->cornerRadius, 22);
    EXPECT_EQ(button->titleLabel()->font(), boldThemedFont(SiltraTextStyle::detail()));
    EXPECT_FALSE(button->layer()->masksToBounds);
    button->setFrame(CGRect(0, 0, 120, 30));
    button->layoutIfNeeded();
    EXPECT_EQ(button->layer()->cornerRadius, 15);
    // Scaling by 2 vertically makes the frame 60 high while the bounds stay at 30, so the radius
    // is 60 / 2 = 30 and not 15.
    button->setTransform(UIKit::CGAffineTransform::scale(1, 2));  // the frame's height, not the bounds'
    button->setNeedsLayout();
    button->layoutIfNeeded();
    EXPECT_EQ(button->layer()->cornerRadius, 30);

    button->setLoading(true);
    EXPECT_EQ(button->layer()->cornerRadius, 30);
    EXPECT_EQ(button->titleLabel()->font(), boldThemedFont(SiltraTextStyle::detail()));
    EXPECT_FALSE(button->loadingView()->isHidden());
}

TEST(PillButton, itsEndsAreHalfCirclesAcrossLayoutPasses) {
    expectHalfRoundEnds<PillButton>();
}

TEST(PillButton, followsTheHeightItsConstraintsGiveIt) {
    auto row = UIKit::UIView::create(CGRect(0, 0, 320, 100));
    auto button = PillButton::create();
    // Left on, the mask would add constraints of its own that compete with the four below.
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    row->addSubview(button);
    auto height = button->heightAnchor().constraintEqualToConstant(44);
    UIKit::NSLayoutConstraint::activate({button->leadingAnchor().constraintEqualTo(row->leadingAnchor(), 16),
                                         button->centerYAnchor().constraintEqualTo(row->centerYAnchor()),
                                         button->widthAnchor().constraintEqualToConstant(120), height});
    row->layoutIfNeeded();
    // Centred in a row 100 high, the top lies at (100 - 44) / 2 = 28.
    EXPECT_EQ(button->frame(), CGRect(16, 28, 120, 44));
    EXPECT_EQ(button->layer()->cornerRadius, 22);
    // Only the constant changes, so the new height reaches the button through the row's next
    // layout: 30 / 2 = 15 for the radius, and the spinner starts at ((120 - 15) / 2, (30 - 15) /
    // 2).
    height->setConstant(30);
    row->layoutIfNeeded();
    EXPECT_EQ(button->layer()->cornerRadius, 15);
    // Its spinner, half its height, sits in its middle.
    EXPECT_EQ(button->loadingView()->frame(), CGRect(52.5, 7.5, 15, 15));
}

TEST(CircularButton, behavesAsThePillButton) {
    expectHalfRoundEnds<CircularButton>();
    auto circle = CircularButton::create(CGRect(0, 0, 40, 40));
    EXPECT_EQ(circle->layer()->cornerRadius, 20);
}

}  // namespace
