/*
 * Checks a button whose look is painted by a configuration, which is a name paired with a function
 * that receives the button. Assigning the configuration, the enabled flag or the loading flag runs
 * that function again, so colours, title and spinner follow the current state. The tests compare
 * the presets in each mix of enabled and loading, count the runs, and then cover name queries,
 * decoding, touches and the spinner's geometry.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "Platform/UIKit/Application/UIWindow.hpp"
#include "Platform/UIKit/Gestures/UserActions.hpp"
#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "SiltraKit/Sources/Siltra/Buttons/Button.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIColorExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "testing/PhoneScreenTest.hpp"
#include "testing/ScreenWindow.hpp"

namespace {

using namespace SiltraKit;
using UIKit::UIColor;
using State = UIKit::UIControl::State;
namespace Background = SiltraAsset::Color::Background;
namespace Content = SiltraAsset::Color::Content;

// Multiplies the colour's own alpha instead of replacing it, so a colour that is already
// translucent gets fainter still.
UIColor dimmed(const UIColor& color, double factor) {
    UIKit::CGFloat r, g, b, a;
    color.getRed(r, g, b, a);
    return color.withAlphaComponent(a * factor);
}

// Turning is recognised by an animation on the layer of the image, which is taken from the loading
// view's first accessibility element. The loading view must therefore expose at least one element,
// and that element must be a view.
bool spinnerTurns(const Button& button) {
    auto imageView = std::dynamic_pointer_cast<UIKit::UIView>(button.loadingView()->accessibilityElements()->front());
    return !imageView->layer()->animationKeys().empty();
}

// Five presets, each enabled and disabled, each resting and loading, make twenty combinations.
TEST(ButtonConfigurationMatrix, backgroundTintTitleAndSpinnerForEveryPresetEnabledAndLoading) {
    // The half-transparent paint tells multiplying from replacing: a factor of 0.6 must give an
    // alpha of 0.3, not 0.6.
    const UIColor paint(0.2, 0.4, 0.6, 0.5), ink(1, 1, 1, 1);
    struct Case {
        std::function<ButtonConfiguration()> preset;
        UIColor background, tint;
        // Alpha factors for the disabled state, where 1 leaves the colour unchanged. In this table
        // the primary preset alone has a different background while loading: 0.3 at rest, but full
        // strength with the spinner showing.
        double disabledBackground, disabledBackgroundWhileLoading, disabledTint;
    };
    std::vector<Case> cases{
        {ButtonConfiguration::primary, Background::primary().color(), Content::btnPrimary().color(), 0.3, 1, 0.6},
        {ButtonConfiguration::secondary, Background::secondary().color(), Content::btnSecondary().color(), 1, 1, 0.3},
        {ButtonConfiguration::highlight, Background::highlight().color(), Content::highlight().color(), 1, 1, 0.45},
        {ButtonConfiguration::important, Background::important().color(), Content::btnPrimary().color(), 0.6, 0.6, 0.6},
        {[&] { return ButtonConfiguration::colored(paint, ink); }, paint, ink, 0.6, 0.6, 0.6},
    };
    for (const auto& c : cases) {
        for (bool enabled : {true, false}) {
            for (bool loading : {false, true}) {
                // A new button for each combination, so no colour or animation is carried over
                // from the one before.
                auto button = Button::create();
                button->setSiltraConfiguration(c.preset());
                button->setEnabled(enabled);
                button->setLoading(loading);
                auto name = button->siltraConfiguration().name + (enabled ? " enabled" : " disabled") +
                            (loading ? " loading" : "");

                // Loading changes the background only when the button is disabled; an enabled
                // button keeps its full colour either way.
                double backgroundFactor = enabled   ? 1
                                          : loading ? c.disabledBackgroundWhileLoading
                                                    : c.disabledBackground;
                auto tint = enabled ? c.tint : dimmed(c.tint, c.disabledTint);
                EXPECT_EQ(button->backgroundColor(),
                          backgroundFactor == 1 ? c.background : dimmed(c.background, backgroundFactor))
                    << name;
                EXPECT_EQ(button->tintColor(), tint) << name;
                EXPECT_EQ(button->titleColor(enabled ? State::normal : State::disabled), tint) << name;
                EXPECT_EQ(button->titleColor(State::normal), c.tint) << name;  // the other state's is left alone
                // The spinner keeps the undimmed tint even on a disabled button.
                EXPECT_EQ(button->loadingView()->tintColor(), c.tint) << name;
                // Title and image turn transparent instead of being removed, so they can still
                // contribute to the button's size while loading.
                EXPECT_EQ(button->titleLabel()->alpha(), loading ? 0 : 1) << name;
                EXPECT_EQ(button->imageView()->alpha(), loading ? 0 : 1) << name;
                EXPECT_EQ(button->loadingView()->isHidden(), !loading) << name;
                EXPECT_EQ(spinnerTurns(*button), loading) << name;
            }
        }
    }
    // Checks the helper itself: 0.5 times 0.6 is 0.3, and halving is exact in binary, so no
    // tolerance is needed.
    EXPECT_EQ(alpha(dimmed(paint, 0.6)), 0.3);
}

TEST(Button, aNewButtonIsACustomEnabledPrimaryButtonWithAStillHiddenSpinner) {
    auto button = Button::create();
    EXPECT_EQ(button->buttonType(), UIKit::UIButton::ButtonType::custom);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->isLoading());
    EXPECT_TRUE(button->isPrimary());
    EXPECT_FALSE(button->isSecondary() || button->isHighlight() || button->isImportant());
    EXPECT_TRUE(button->loadingView()->isHidden());
    EXPECT_FALSE(spinnerTurns(*button));
    EXPECT_EQ(button->titleColor(State::normal), button->tintColor());
    EXPECT_EQ(button->loadingView()->superview(), button);
}

// One run comes from assigning the configuration and four from the flag writes below, two of which
// change nothing, which makes five. Skipping equal values in a setter would break this count.
TEST(Button, everyAssignmentAppliesTheConfigurationAgainEvenOfTheSameValue) {
    auto button = Button::create();
    int runs = 0;
    button->setSiltraConfiguration({"counting", [&](Button&) { ++runs; }});
    EXPECT_EQ(runs, 1);
    button->setEnabled(true);
    button->setLoading(false);
    button->setLoading(false);
    button->setEnabled(false);
    EXPECT_EQ(runs, 5);
    button->setSelected(true);  // not a look of its own
    button->setHighlighted(true);
    EXPECT_EQ(runs, 5);
}

TEST(Button, presetQueriesCompareNamesAndOnlyTrueAssigns) {
    auto button = Button::create();
    // Writing false does not take the preset away, as there would be no other preset to fall back
    // on; the button stays primary.
    button->setPrimary(false);
    EXPECT_TRUE(button->isPrimary());
    button->setSecondary(true);
    EXPECT_EQ(button->siltraConfiguration().name, "secondary");
    button->setImportant(true);
    EXPECT_TRUE(button->isImportant());
    button->setSiltraConfiguration(ButtonConfiguration::colored(UIColor::black(), UIColor::white()));
    EXPECT_FALSE(button->isPrimary() || button->isSecondary() || button->isHighlight() || button->isImportant());
    // This configuration paints nothing at all and still counts as highlight, because the name
    // alone is compared.
    button->setSiltraConfiguration({"highlight", [](Button&) {}});
    EXPECT_TRUE(button->isHighlight());
}

TEST(Button, theProtocolReachesTheButtonsOwnState) {
    auto button = Button::create();
    // Reads go through the interface while writes go through the button, so both must share one
    // state and not keep separate copies.
    const SiltraControl& control = *button;
    button->setEnabled(false);
    button->setSelected(true);
    EXPECT_FALSE(control.isEnabled());
    EXPECT_TRUE(control.isSelected());
    EXPECT_FALSE(control.isHighlighted());
    // States are bit flags, so a button that is disabled and selected reports both at once.
    EXPECT_EQ(control.state(), State::disabled | State::selected);
}

TEST(Button, theSpinnerIsASquareOfHalfTheHeightInTheMiddle) {
    auto button = Button::create(UIKit::CGRect(0, 0, 200, 40));
    button->layoutIfNeeded();
    // Half of the height 40 gives a side of 20; centring it gives x = (200 - 20) / 2 = 90 and y =
    // (40 - 20) / 2 = 10.
    EXPECT_EQ(button->loadingView()->frame(), UIKit::CGRect(90, 10, 20, 20));
}

TEST(Button, aLoadingButtonStillSendsItsActions) {
    class Counter : public Foundation::NSObject {
    public:
        void tapped() { ++taps; }
        int taps = 0;
    };
    auto button = Button::create();
    // The window is kept in a variable so that the button stays on screen for the tap.
    auto window = Testing::showInWindow(button);
    auto counter = std::make_shared<Counter>();
    button->addTarget(counter, UIKIT_ACTION(Counter, tapped), UIKit::UIControl::Event::touchUpInside);
    // Loading does not block touches. A caller that must not receive a second tap has to disable
    // the button as well.
    button->setLoading(true);
    EXPECT_TRUE(UIKit::UserActions::tap(button)) << "a touch on the spinner in its middle travels up to it";
    EXPECT_EQ(counter->taps, 1);
}

TEST(Button, decodedWithRuntimeAttributesAppliedThroughTheirSetters) {
    Foundation::NSCoder coder;
    coder.encode(std::map<State, std::string>{{State::normal, "Go"}}, "titles");
    // These values pass through the setters, so the look is computed again after decoding: the
    // background below is the important colour at its disabled factor of 0.6.
    coder.addRuntimeAttribute("isImportant", true);
    coder.addRuntimeAttribute("enabled", false);
    coder.addRuntimeAttribute("isLoading", true);
    auto button = Button::create(coder);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isImportant());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(spinnerTurns(*button));
    EXPECT_EQ(button->backgroundColor(), dimmed(Background::important().color(), 0.6));
    EXPECT_EQ(button->titleLabel()->text(), "Go");
    // A coder that fails gives a null button, so callers that decode must check the result.
    coder.setFailsDecoding(true);
    EXPECT_EQ(Button::create(coder), nullptr);
}

using ButtonGeometry = Testing::PhoneScreenTest;

TEST_P(ButtonGeometry, keepsItsSizeWhileLoadingWithTheSpinnerFilledByItsImage) {
    auto row = UIKit::UIView::create();
    auto button = Button::create();
    button->setTitle("Continue to your account", State::normal);
    button->setImage(UIKit::UIImage("Icon/Share iOS", {24, 24}), State::normal);
    button->setTranslatesAutoresizingMaskIntoConstraints(false);
    row->addSubview(button);
    // No width is constrained, so the width comes from the title and image. If loading removed
    // them from the layout, the button would shrink.
    UIKit::NSLayoutConstraint::activate({button->centerXAnchor().constraintEqualTo(row->centerXAnchor()),
                                         button->topAnchor().constraintEqualTo(row->topAnchor()),
                                         button->bottomAnchor().constraintEqualTo(row->bottomAnchor())});
    Testing::ScreenLayout layout(row, screen());
    auto resting = button->frame();
    // With an empty button the comparisons below would prove nothing.
    ASSERT_GT(resting.width(), 0);
    button->setLoading(true);
    layout.layOut();
    EXPECT_EQ(button->frame(), resting);
    auto spinner = button->loadingView()->frame();
    // A square of half the height, centred: its left edge is half the width minus a quarter of the
    // height. At 200 by 40 that is 100 - 10 = 90, the same value as in the fixed-size test.
    EXPECT_EQ(spinner, UIKit::CGRect(resting.width() / 2 - resting.height() / 4, resting.height() / 4,
                                     resting.height() / 2, resting.height() / 2));
    EXPECT_EQ(button->loadingView()->subviews().front()->frame(), button->loadingView()->bounds());
}

INSTANTIATE_PHONE_SCREENS(ButtonGeometry);

}  // namespace
