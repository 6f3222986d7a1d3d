#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/Mutex.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"
#include "Platform/UIKit/Text/UIFont.hpp"
#include "SiltraKit/Sources/Siltra/SemanticText/SiltraTextStyle.hpp"

namespace SiltraKit {

// A font theme: a table from style names to faces and sizes, read from a property list
//   {"body": {"family": "Tevo Talvo", "name": "TevoTalvo-Semibold", "size": 16}, ...}
// whose fonts are registered from the library's bundle when first needed and scaled to the user's
// text size at every request.
class SILTRAKIT_API ScalableFontTheme {
public:
    struct FontSpec {
        std::string family;
        std::string name;  // the PostScript name and the base name of the .otf file
        UIKit::CGFloat size;
    };

    // Reads <themeFile>.plist (XML or binary) of the bundle; stops the process when it is missing,
    // unreadable or not such a table, or a size is not a finite number of at least 0.
    static std::shared_ptr<ScalableFontTheme> create(const std::string& themeFile,
                                                     const std::shared_ptr<Foundation::Bundle>& bundle);

    // The theme's font for exactly that name; none when the theme lacks it or the face cannot be made.
    std::optional<UIKit::UIFont> fontForRawTextStyle(const std::string& name);
    // Stops the process when there is none.
    UIKit::UIFont font(const SiltraTextStyle& forSiltraTextStyle);
    // The theme's font for the platform style's raw name, else the platform's preferred font.
    UIKit::UIFont font(const UIKit::UIFont::TextStyle& forTextStyle);

    // The library's themes "DefaultFontTheme" and "BoldFontTheme", made on first use.
    static ScalableFontTheme& default_();
    static ScalableFontTheme& bold();

private:
    ScalableFontTheme(std::string file, std::map<std::string, FontSpec> styleInfo)
        : file_(std::move(file)), styleInfo_(std::move(styleInfo)) {}
    void registerFontIfNeeded(const FontSpec& face);

    const std::string file_;  // the property list's path, for the messages
    const std::map<std::string, FontSpec> styleInfo_;
    Base::Mutex mutex_;
    std::set<std::string> registrations_ ORVANE_GUARDED_BY(mutex_);
};

// The class functions of the platform font that reach the library's themes.
SILTRAKIT_API UIKit::UIFont themedFont(const SiltraTextStyle& forSiltraTextStyle);
SILTRAKIT_API UIKit::UIFont boldThemedFont(const SiltraTextStyle& forSiltraTextStyle);
SILTRAKIT_API std::optional<UIKit::UIFont> themedFontForRawValue(const std::string& rawValue);
SILTRAKIT_API UIKit::UIFont themedFont(const UIKit::UIFont::TextStyle& forTextStyle);

}  // namespace SiltraKit
