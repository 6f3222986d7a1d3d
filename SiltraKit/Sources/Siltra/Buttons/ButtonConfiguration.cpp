/*
 * Supplies the ready-made looks as name and action pairs. Each action fills a Look and hands it to
 * apply, which works out the colours from the button's enabled and loading state at that moment.
 * Nothing is remembered between runs, so a look is right only if it is applied again after the
 * state changes, as Button's setters do.
 */
#include "SiltraKit/Sources/Siltra/Buttons/ButtonConfiguration.hpp"

#include <optional>

#include "SiltraKit/Sources/Siltra/Buttons/Button.hpp"
#include "SiltraKit/Sources/Siltra/Extensions/UIColorExtensions.hpp"
#include "SiltraKit/Sources/Siltra/Generated/SiltraAsset.hpp"

namespace SiltraKit {
namespace {

using UIKit::UIColor;
using State = UIKit::UIControl::State;

// Scales the colour's own alpha instead of replacing it: alpha 0.5 with factor 0.6 gives 0.3, so a
// translucent colour stays in proportion.
UIColor dimmed(const UIColor& color, UIKit::CGFloat factor) {
    return color.withAlphaComponent(alpha(color) * factor);
}

// The look of every ready-made configuration: a background dimmed when disabled (unless it keeps its
// colour then), a tint dimmed when disabled, the title in the tint, the spinner in the full tint.
struct Look {
    UIColor background;
    std::optional<UIKit::CGFloat> disabledBackground;  // none: not dimmed
    // Matters only for a button that is both disabled and loading.
    bool fullBackgroundWhileLoading;
    UIColor tint;
    UIKit::CGFloat disabledTint;
};

void apply(Button& button, const Look& look) {
    bool enabled = button.isEnabled();
    // True whenever disabledBackground is empty, so the dereference in the next statement happens
    // only with a value present.
    bool keepBackground =
        enabled || !look.disabledBackground || (look.fullBackgroundWhileLoading && button.isLoading());
    button.setBackgroundColor(keepBackground ? look.background : dimmed(look.background, *look.disabledBackground));
    button.setTintColor(enabled ? look.tint : dimmed(look.tint, look.disabledTint));
    // Reads back the tint set just above, so the order matters. Only the current state's title
    // colour is written; the other one is written when setEnabled applies the look again.
    button.setTitleColor(button.tintColor(), enabled ? State::normal : State::disabled);
    // Set explicitly, since the spinner would otherwise inherit the button's dimmed tint.
    button.loadingView()->setTintColor(look.tint);
}

}  // namespace

// Disabled, the background drops to 0.3 of its alpha, but it stays full while the button is also
// loading; the tint drops to 0.6 in both cases.
ButtonConfiguration ButtonConfiguration::primary() {
    return {"primary", [](Button& button) {
                apply(button, {SiltraAsset::Color::Background::primary().color(), 0.3, true,
                               SiltraAsset::Color::Content::btnPrimary().color(), 0.6});
            }};
}

ButtonConfiguration ButtonConfiguration::secondary() {
    return {"secondary", [](Button& button) {
                apply(button, {SiltraAsset::Color::Background::secondary().color(), std::nullopt, false,
                               SiltraAsset::Color::Content::btnSecondary().color(), 0.3});
            }};
}

ButtonConfiguration ButtonConfiguration::highlight() {
    return {"highlight", [](Button& button) {
                apply(button, {SiltraAsset::Color::Background::highlight().color(), std::nullopt, false,
                               SiltraAsset::Color::Content::highlight().color(), 0.45});
            }};
}

// Unlike primary, the background dims to 0.6 when disabled even while loading.
ButtonConfiguration ButtonConfiguration::important() {
    return {"important", [](Button& button) {
                apply(button, {SiltraAsset::Color::Background::important().color(), 0.6, false,
                               SiltraAsset::Color::Content::btnPrimary().color(), 0.6});
            }};
}

// The colours are captured by value, so the action can outlive the caller's arguments. All results
// share one name, whatever their colours.
ButtonConfiguration ButtonConfiguration::colored(const UIColor& color, const UIColor& tintColor) {
    return {"colored", [color, tintColor](Button& button) { apply(button, {color, 0.6, false, tintColor, 0.6}); }};
}

}  // namespace SiltraKit
