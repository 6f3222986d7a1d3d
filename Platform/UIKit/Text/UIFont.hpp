#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/CoreGraphics/CGGeometry.hpp"
#include "Platform/CoreText/TextFont.hpp"

namespace UIKit {

using CoreGraphics::CGFloat;

// A face at a point size. Faces are found among the fonts registered for the process
// (CoreText::CTFontManagerRegisterFontsForURL), then among the system's (fontconfig).
class PLATFORM_API UIFont {
public:
    // The platform's text styles, by their raw names ("UICTFontTextStyleBody").
    struct PLATFORM_API TextStyle {
        std::string rawValue;

        static TextStyle largeTitle() { return {"UICTFontTextStyleTitle0"}; }
        static TextStyle title1() { return {"UICTFontTextStyleTitle1"}; }
        static TextStyle title2() { return {"UICTFontTextStyleTitle2"}; }
        static TextStyle title3() { return {"UICTFontTextStyleTitle3"}; }
        static TextStyle headline() { return {"UICTFontTextStyleHeadline"}; }
        static TextStyle subheadline() { return {"UICTFontTextStyleSubhead"}; }
        static TextStyle body() { return {"UICTFontTextStyleBody"}; }
        static TextStyle callout() { return {"UICTFontTextStyleCallout"}; }
        static TextStyle footnote() { return {"UICTFontTextStyleFootnote"}; }
        static TextStyle caption1() { return {"UICTFontTextStyleCaption1"}; }
        static TextStyle caption2() { return {"UICTFontTextStyleCaption2"}; }

        // The style's size at the large (default) text size; 17 for a style the platform lacks.
        CGFloat defaultPointSize() const;

        bool operator==(const TextStyle&) const = default;
    };

    UIFont(std::string fontName, std::string familyName, CGFloat pointSize, std::string file = {}, int faceIndex = 0);

    // The face of that PostScript name; none when neither the process nor the system has it.
    static std::optional<UIFont> named(const std::string& name, CGFloat size);
    // The PostScript names of the faces listed under the family, registered ones first.
    static std::vector<std::string> fontNames(const std::string& forFamilyName);
    // The system's default sans-serif face, sized for the style and the current text size.
    static UIFont preferredFont(const TextStyle& forTextStyle);
    static UIFont systemFont(CGFloat ofSize);

    const std::string& fontName() const { return fontName_; }
    const std::string& familyName() const { return familyName_; }
    CGFloat pointSize() const { return pointSize_; }
    const std::string& file() const { return file_; }
    int faceIndex() const { return faceIndex_; }
    UIFont withSize(CGFloat size) const { return {fontName_, familyName_, size, file_, faceIndex_}; }

    // The face that measures and draws this font: its file, else the face of its name, else the
    // system font's.
    CoreText::TextFont textFont() const;
    // FreeType's measures of the face at the point size; the line height is ascender - descender +
    // leading.
    CGFloat ascender() const { return textFont().metrics().ascender; }
    CGFloat descender() const { return textFont().metrics().descender; }
    CGFloat leading() const { return textFont().metrics().leading; }
    CGFloat lineHeight() const { return textFont().metrics().lineHeight(); }
    CGFloat capHeight() const { return textFont().metrics().capHeight; }
    CGFloat xHeight() const { return textFont().metrics().xHeight; }

    bool operator==(const UIFont&) const = default;

private:
    std::string fontName_;
    std::string familyName_;
    CGFloat pointSize_;
    std::string file_;
    int faceIndex_;
};

}  // namespace UIKit

template <>
struct std::hash<UIKit::UIFont::TextStyle> {
    std::size_t operator()(const UIKit::UIFont::TextStyle& style) const noexcept {
        return std::hash<std::string>{}(style.rawValue);
    }
};
