/*
 * Checks that a switch rounds itself to half its height and takes its colours from a named
 * configuration, which runs when it is set and again on layout.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Runtime/NSCoder.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"
#include "SiltraKit/Sources/Siltra/Switch/Switch.hpp"

namespace {

using SiltraKit::Switch;
using SiltraKit::SwitchConfiguration;
namespace Asset = SiltraKit::SiltraAsset::Color;

TEST(Switch, startsWithThePrimaryLookRoundedToItsHeight) {
    auto control = Switch::create({0, 0, 51, 31});
    EXPECT_EQ(control->configuraton().name, "primary");
    EXPECT_EQ(control->onTintColor(), Asset::Paint::teal().color());
    EXPECT_EQ(control->backgroundColor(), Asset::Background::base().color());
    // Half the height: 31 gives 15.5, and 40 gives 20 once the new frame has been laid out.
    EXPECT_EQ(control->layer()->cornerRadius, 15.5);
    EXPECT_TRUE(control->clipsToBounds());
    control->setFrame({0, 0, 60, 40});
    control->layoutIfNeeded();
    EXPECT_EQ(control->layer()->cornerRadius, 20);
}

TEST(Switch, aHostLookRunsAtOnceAndOnEveryLayoutOverWhatPrimarySet) {
    auto control = Switch::create({0, 0, 51, 31});
    int runs = 0;
    control->setConfiguraton({"host", [&](Switch& s) {
                                  ++runs;
                                  s.setOnTintColor(UIKit::UIColor::white());
                              }});
    control->setNeedsLayout();
    control->layoutIfNeeded();
    control->setOn(true);
    // One run comes from setting the configuration and one from the layout; turning the switch on
    // adds none. A configuration must therefore bear being repeated.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(control->onTintColor(), UIKit::UIColor::white());
    // The host's look changed the tint alone, so the background from the primary look is still
    // there.
    EXPECT_EQ(control->backgroundColor(), Asset::Background::base().color());
}

TEST(Switch, aFailingCoderGivesNone) {
    Foundation::NSCoder coder;
    coder.setFailsDecoding(true);
    EXPECT_EQ(Switch::create(coder), nullptr);
}

}  // namespace
