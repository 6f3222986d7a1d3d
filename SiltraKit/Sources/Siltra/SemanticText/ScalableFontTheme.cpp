/*
 * Turns a property list into a table of fonts by style name and makes scaled fonts from it. create
 * checks the whole file up front, so later requests meet only well-formed entries. A request looks
 * up the style, registers the face's file if this theme has not yet done so, asks the platform for
 * the font by name and scales it. The style table is constant and read without a lock, while the
 * set of registered faces is shared between threads and guarded by mutex_. The free functions at
 * the end pass requests to the default and bold themes.
 */
#include "SiltraKit/Sources/Siltra/SemanticText/ScalableFontTheme.hpp"

#include <cmath>

#include "Platform/Base/FatalError.hpp"
#include "Platform/CoreText/CTFontManager.hpp"
#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"
#include "Platform/Foundation/Files/FileError.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"
#include "Platform/UIKit/Text/UIFontMetrics.hpp"
#include "SiltraKit/Sources/Siltra/Bundle+Siltra.hpp"

namespace SiltraKit {
namespace {

using Foundation::Value;

// Does not return, which is why the helpers below can use a value right after their check and
// number can end without a return.
[[noreturn]] void failDecoding(const std::string& themeFile, const std::string& why) {
    Base::fatalError("Unable to decode the font theme " + themeFile + ": " + why);
}

const Value& field(const Value::Object& entry, const std::string& key, const std::string& themeFile,
                   const std::string& style) {
    auto value = entry.find(key);
    if (!value) failDecoding(themeFile, "the entry \"" + style + "\" has no \"" + key + "\"");
    return *value;
}

const std::string& text(const Value::Object& entry, const std::string& key, const std::string& themeFile,
                        const std::string& style) {
    auto text = field(entry, key, themeFile, style).stringValue();
    if (!text) failDecoding(themeFile, "\"" + key + "\" of \"" + style + "\" is not a string");
    return *text;
}

UIKit::CGFloat number(const Value::Object& entry, const std::string& key, const std::string& themeFile,
                      const std::string& style) {
    const auto& value = field(entry, key, themeFile, style);
    if (auto real = value.doubleValue()) return *real;
    if (auto integer = value.intValue()) return static_cast<UIKit::CGFloat>(*integer);
    failDecoding(themeFile, "\"" + key + "\" of \"" + style + "\" is not a number");
}

// A point size: a NaN, an infinity or a negative size would make no usable font.
UIKit::CGFloat size(const Value::Object& entry, const std::string& themeFile, const std::string& style) {
    auto size = number(entry, "size", themeFile, style);
    // The finiteness test is needed because NaN < 0 is false, so the comparison alone would let
    // NaN through. Zero passes.
    if (!std::isfinite(size) || size < 0)
        failDecoding(themeFile, "\"size\" of \"" + style + "\" is not a finite number of at least 0");
    return size;
}

// One bad entry stops the process rather than being skipped. An empty dictionary is accepted and
// gives a theme without styles, and keys other than the three read here are ignored.
std::map<std::string, ScalableFontTheme::FontSpec> decode(const Value& root, const std::string& themeFile) {
    auto table = root.objectValue();
    if (!table) failDecoding(themeFile, "the root is not a dictionary");
    std::map<std::string, ScalableFontTheme::FontSpec> styles;
    for (const auto& [style, value] : *table) {
        auto entry = value.objectValue();
        if (!entry) failDecoding(themeFile, "the entry \"" + style + "\" is not a dictionary");
        styles.emplace(
            style, ScalableFontTheme::FontSpec{text(*entry, "family", themeFile, style),
                                               text(*entry, "name", themeFile, style), size(*entry, themeFile, style)});
    }
    return styles;
}

}  // namespace

// Finding, reading and parsing the file fail with separate messages, so the log tells a missing
// resource from a damaged one. It does not return null.
std::shared_ptr<ScalableFontTheme> ScalableFontTheme::create(const std::string& themeFile,
                                                             const std::shared_ptr<Foundation::Bundle>& bundle) {
    auto file = bundle->path(themeFile, "plist");
    if (!file)
        Base::fatalError("The font theme " + themeFile + ".plist is missing from its bundle " + bundle->bundlePath());
    Foundation::Data data;
    try {
        data = Foundation::FileManager::default_()->contents(*file);
    } catch (const Foundation::FileError& error) {
        Base::fatalError("Unable to read the font theme " + *file + ": " + error.description());
    }
    Value root;
    try {
        root = Foundation::PropertyListSerialization::propertyList(data);
    } catch (const std::exception& error) {
        failDecoding(*file, std::string("the file is not a property list: ") + error.what());
    }
    return std::shared_ptr<ScalableFontTheme>(new ScalableFontTheme(*file, decode(root, *file)));
}

std::optional<UIKit::UIFont> ScalableFontTheme::fontForRawTextStyle(const std::string& name) {
    auto found = styleInfo_.find(name);
    if (found == styleInfo_.end()) return std::nullopt;
    // Must precede the lookup by name, which finds a bundled face only once it is registered with
    // the platform.
    registerFontIfNeeded(found->second);
    auto font = UIKit::UIFont::named(found->second.name, found->second.size);
    if (!font) return std::nullopt;
    // The table's size is the one for the platform's default text size: a 16 stays 16 there and
    // grows or shrinks with the user's setting.
    return UIKit::UIFontMetrics::default_().scaledFont(*font);
}

// The second lookup serves the failure message alone. It separates a style the theme lacks, a font
// file that is missing and a file that is present but yields no font.
UIKit::UIFont ScalableFontTheme::font(const SiltraTextStyle& forSiltraTextStyle) {
    auto font = fontForRawTextStyle(forSiltraTextStyle.rawValue);
    if (font) return *font;
    const auto& style = forSiltraTextStyle.rawValue;
    auto found = styleInfo_.find(style);
    if (found == styleInfo_.end()) Base::fatalError("The font theme " + file_ + " has no text style " + style);
    const auto& face = found->second.name;
    auto fontFile = siltraBundle()->path(face, "otf");
    Base::fatalError("The font theme " + file_ + " cannot make the face " + face + " of the text style " + style +
                     (fontFile ? ": the platform refuses its font file " + *fontFile
                               : ": its font file " + face + ".otf is missing from " + siltraBundle()->bundlePath()));
}

// Unlike the overload above, a style the theme lacks is no error here.
UIKit::UIFont ScalableFontTheme::font(const UIKit::UIFont::TextStyle& forTextStyle) {
    if (auto font = fontForRawTextStyle(forTextStyle.rawValue)) return *font;
    return UIKit::UIFont::preferredFont(forTextStyle);
}

void ScalableFontTheme::registerFontIfNeeded(const FontSpec& face) {
    // Size is not part of the key, so styles that share a face at 16 and 24 points register its
    // file once.
    auto key = face.family + ":" + face.name;
    // Held from the check to the insert, so two threads cannot both find the face absent and
    // register it twice through this theme.
    Base::MutexLock lock(mutex_);
    if (registrations_.contains(key)) return;
    // Always the library's own files, whatever bundle the theme came from.
    auto file = siltraBundle()->path(face.name, "otf");
    if (!file) return;  // not recorded: the next request looks again
    CoreText::CTFontManagerRegisterFontsForURL(*file, CoreText::CTFontManagerScope::process);
    registrations_.insert(key);  // also when refused, as a file both themes use is
}

// The static is initialised once even when threads race for it, and the theme lives until the
// process ends, so the reference may be kept.
ScalableFontTheme& ScalableFontTheme::default_() {
    static const auto theme = create("DefaultFontTheme", siltraBundle());
    return *theme;
}

ScalableFontTheme& ScalableFontTheme::bold() {
    static const auto theme = create("BoldFontTheme", siltraBundle());
    return *theme;
}

UIKit::UIFont themedFont(const SiltraTextStyle& forSiltraTextStyle) {
    return ScalableFontTheme::default_().font(forSiltraTextStyle);
}

UIKit::UIFont boldThemedFont(const SiltraTextStyle& forSiltraTextStyle) {
    return ScalableFontTheme::bold().font(forSiltraTextStyle);
}

// The way to ask for a name that may be unknown: it gives none where themedFont stops the process.
std::optional<UIKit::UIFont> themedFontForRawValue(const std::string& rawValue) {
    return ScalableFontTheme::default_().fontForRawTextStyle(rawValue);
}

UIKit::UIFont themedFont(const UIKit::UIFont::TextStyle& forTextStyle) {
    return ScalableFontTheme::default_().font(forTextStyle);
}

}  // namespace SiltraKit
