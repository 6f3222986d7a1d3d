/*
 * Wraps a style name in its own type, so that font lookups take a style rather than loose text.
 * The named functions build common styles, and equality and hashing both rest on rawValue.
 */
#pragma once

#include <functional>
#include <string>

namespace SiltraKit {

// A text-style name of the font themes; any text is a style.
struct SiltraTextStyle {
    std::string rawValue;

    // Explicit, so a plain string does not turn into a style unnoticed.
    explicit SiltraTextStyle(std::string rawValue) : rawValue(std::move(rawValue)) {}

    // Each name is matched exactly, case included, against the keys of a theme's property list.
    static SiltraTextStyle h1() { return SiltraTextStyle("h1"); }
    static SiltraTextStyle h2() { return SiltraTextStyle("h2"); }
    static SiltraTextStyle h3() { return SiltraTextStyle("h3"); }
    static SiltraTextStyle h4() { return SiltraTextStyle("h4"); }
    static SiltraTextStyle title() { return SiltraTextStyle("title"); }
    static SiltraTextStyle body() { return SiltraTextStyle("body"); }
    static SiltraTextStyle detail() { return SiltraTextStyle("detail"); }
    static SiltraTextStyle small() { return SiltraTextStyle("small"); }
    static SiltraTextStyle large() { return SiltraTextStyle("large"); }
    static SiltraTextStyle caption1() { return SiltraTextStyle("caption1"); }
    static SiltraTextStyle caption2() { return SiltraTextStyle("caption2"); }

    bool operator==(const SiltraTextStyle&) const = default;
};

}  // namespace SiltraKit

// Lets styles serve as keys in unordered containers; equal styles hash alike because both compare
// the same string.
template <>
struct std::hash<SiltraKit::SiltraTextStyle> {
    std::size_t operator()(const SiltraKit::SiltraTextStyle& style) const noexcept {
        return std::hash<std::string>{}(style.rawValue);
    }
};
