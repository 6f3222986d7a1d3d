/*
 * Resolves fonts to a face file and an index within it, looking among the process's registered
 * faces first and then asking fontconfig. The fontconfig work is done in two helpers that hold a
 * shared mutex and copy what they find into plain structs, so no fontconfig pointer leaves them.
 * Named fonts, family listings and the default sans-serif face all build on these, and textFont
 * makes the final choice of file for measuring and drawing.
 */
#include "Platform/UIKit/Text/UIFont.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>

#include "Platform/CoreText/CTFontManager.hpp"
#include "Platform/UIKit/Text/UIFontMetrics.hpp"

namespace UIKit {
namespace {

struct SystemFace {
    std::string postScriptName, familyName, file;
    int index = 0;
};

// Reads the first value of a property, or an empty string when there is none. The characters
// belong to the pattern, so they are copied before it is destroyed.
std::string text(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

SystemFace systemFace(FcPattern* pattern) {
    int index = 0;
    // When the property is absent the call leaves index at 0, the first face in the file.
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    return {text(pattern, FC_POSTSCRIPT_NAME), text(pattern, FC_FAMILY), text(pattern, FC_FILE), index};
}

// The system faces whose `object` is `value`.
std::vector<SystemFace> listSystemFaces(const char* object, const std::string& value) {
    // The lock is declared first so that it is released last, after the smart pointers below have
    // destroyed their fontconfig objects.
    Base::MutexLock lock(CoreText::fontconfigMutex());
    std::vector<SystemFace> faces;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), object, reinterpret_cast<const FcChar8*>(value.c_str()));
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_POSTSCRIPT_NAME, FC_FAMILY, FC_FILE, FC_INDEX, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set(FcFontList(nullptr, pattern.get(), objects.get()),
                                                                FcFontSetDestroy);
    if (!set) return faces;
    for (int i = 0; i < set->nfont; ++i) {
        auto face = systemFace(set->fonts[i]);
        // A face without a PostScript name is dropped, because callers look faces up and list them
        // by that name.
        if (!face.postScriptName.empty()) faces.push_back(std::move(face));
    }
    // Sorting makes the order, and so the face that front() picks, independent of the order
    // fontconfig lists them in.
    std::ranges::sort(faces, {}, &SystemFace::postScriptName);
    return faces;
}

SystemFace defaultSansFace() {
    Base::MutexLock lock(CoreText::fontconfigMutex());
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")), FcPatternDestroy);
    // FcFontMatch expects both substitutions to have been applied to the pattern: first the
    // configuration's rules, then the defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                  FcPatternDestroy);
    // Even with no match the caller gets names to work with, but the file stays empty.
    if (!match) return {"Sans", "Sans", ""};
    return systemFace(match.get());
}

}  // namespace

CGFloat UIFont::TextStyle::defaultPointSize() const {
    static const std::map<std::string, CGFloat> sizes{
        {largeTitle().rawValue, 34}, {title1().rawValue, 28},      {title2().rawValue, 22},  {title3().rawValue, 20},
        {headline().rawValue, 17},   {subheadline().rawValue, 15}, {body().rawValue, 17},    {callout().rawValue, 16},
        {footnote().rawValue, 13},   {caption1().rawValue, 12},    {caption2().rawValue, 11}};
    auto found = sizes.find(rawValue);
    return found == sizes.end() ? 17 : found->second;
}

UIFont::UIFont(std::string fontName, std::string familyName, CGFloat pointSize, std::string file, int faceIndex)
    : fontName_(std::move(fontName)),
      familyName_(std::move(familyName)),
      pointSize_(pointSize),
      file_(std::move(file)),
      faceIndex_(faceIndex) {}

std::optional<UIFont> UIFont::named(const std::string& name, CGFloat size) {
    // A registered face hides a system face of the same name. The font keeps the name as it was
    // asked for.
    if (auto face = CoreText::CTFontRegistry::face(name))
        return UIFont(name, face->familyName, size, face->file, face->faceIndex);
    auto system = listSystemFaces(FC_POSTSCRIPT_NAME, name);
    if (system.empty()) return std::nullopt;
    return UIFont(name, system.front().familyName, size, system.front().file, system.front().index);
}

std::vector<std::string> UIFont::fontNames(const std::string& forFamilyName) {
    std::vector<std::string> names;
    for (const auto& face : CoreText::CTFontRegistry::faces())
        if (face.familyName == forFamilyName) names.push_back(face.postScriptName);
    // A system face is added only if its name is not in the list yet, so a face that is both
    // registered and installed appears once.
    for (const auto& face : listSystemFaces(FC_FAMILY, forFamilyName))
        if (std::ranges::count(names, face.postScriptName) == 0) names.push_back(face.postScriptName);
    return names;
}

UIFont UIFont::preferredFont(const TextStyle& forTextStyle) {
    // The default face is looked up once, at the first call, and kept for the life of the process.
    // The size is worked out on each call, so it follows the current text size.
    static const SystemFace face = defaultSansFace();
    return UIFont(face.postScriptName, face.familyName,
                  UIFontMetrics(forTextStyle).scaledValue(forTextStyle.defaultPointSize()), face.file, face.index);
}

UIFont UIFont::systemFont(CGFloat ofSize) {
    // Only the face is taken from the body style; withSize replaces the scaled size, so the
    // text-size setting has no effect here.
    return preferredFont(TextStyle::body()).withSize(ofSize);
}

CoreText::TextFont UIFont::textFont() const {
    if (!file_.empty()) return {file_, faceIndex_, pointSize_};
    // A font made from names alone has no file, so its face is looked up by name on each call. A
    // result without a file is passed over in favour of the system font.
    if (auto named = UIFont::named(fontName_, pointSize_); named && !named->file().empty())
        return {named->file(), named->faceIndex(), pointSize_};
    auto system = systemFont(pointSize_);
    return {system.file(), system.faceIndex(), pointSize_};
}

}  // namespace UIKit
