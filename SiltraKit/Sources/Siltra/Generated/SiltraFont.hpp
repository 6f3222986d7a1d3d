#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/UIKit/Text/UIFont.hpp"

namespace SiltraKit {

// One face of the library's typeface: its PostScript name, the family the platform lists it under
// once registered, and its file's resource name in the library's bundle.
class SILTRAKIT_API FontConvertible {
public:
    const std::string name;
    const std::string family;
    const std::string path;

    // Registers the face's file for the process when the library's bundle holds it; the outcome is not
    // examined.
    void register_() const;
    // Stops the process when the face cannot be made.
    UIKit::UIFont font(UIKit::CGFloat size) const;
    // The same with the file looked up in the given bundle.
    void register_(const Foundation::Bundle& in) const;
    UIKit::UIFont font(UIKit::CGFloat size, const Foundation::Bundle& in) const;

private:
    friend struct SiltraFont;
    FontConvertible(std::string name, std::string family, std::string path)
        : name(std::move(name)), family(std::move(family)), path(std::move(path)) {}
};

struct SILTRAKIT_API SiltraFont {
    struct SILTRAKIT_API TevoTalvo {
        static const FontConvertible& bold();
        static const FontConvertible& semibold();
        // bold, semibold.
        static const std::vector<FontConvertible>& all();
    };
    // Every family's faces, family by family.
    static const std::vector<FontConvertible>& allCustomFonts();
    static void registerAllCustomFonts();
};

// UIFont(font:size:): registers the face's file unless the platform already lists the face under its
// family, then makes the face at the size as given; none when it cannot be made.
SILTRAKIT_API std::optional<UIKit::UIFont> fontFromConvertible(const FontConvertible& font, UIKit::CGFloat size);
SILTRAKIT_API std::optional<UIKit::UIFont> fontFromConvertible(const FontConvertible& font, UIKit::CGFloat size,
                                                               const Foundation::Bundle& in);

}  // namespace SiltraKit
