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
};

std::string text(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// The system faces whose `object` is `value`.
std::vector<SystemFace> listSystemFaces(const char* object, const std::string& value) {
    Base::MutexLock lock(CoreText::fontconfigMutex());
    std::vector<SystemFace> faces;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), object, reinterpret_cast<const FcChar8*>(value.c_str()));
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_POSTSCRIPT_NAME, FC_FAMILY, FC_FILE, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> set(FcFontList(nullptr, pattern.get(), objects.get()),
                                                                FcFontSetDestroy);
    if (!set) return faces;
    for (int i = 0; i < set->nfont; ++i) {
        SystemFace face{text(set->fonts[i], FC_POSTSCRIPT_NAME), text(set->fonts[i], FC_FAMILY),
                        text(set->fonts[i], FC_FILE)};
        if (!face.postScriptName.empty()) faces.push_back(std::move(face));
    }
    std::ranges::sort(faces, {}, &SystemFace::postScriptName);
    return faces;
}

SystemFace defaultSansFace() {
    Base::MutexLock lock(CoreText::fontconfigMutex());
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")), FcPatternDestroy);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                  FcPatternDestroy);
    if (!match) return {"Sans", "Sans", ""};
    return {text(match.get(), FC_POSTSCRIPT_NAME), text(match.get(), FC_FAMILY), text(match.get(), FC_FILE)};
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

UIFont::UIFont(std::string fontName, std::string familyName, CGFloat pointSize, std::string file)
    : fontName_(std::move(fontName)),
      familyName_(std::move(familyName)),
      pointSize_(pointSize),
      file_(std::move(file)) {}

std::optional<UIFont> UIFont::named(const std::string& name, CGFloat size) {
    if (auto face = CoreText::CTFontRegistry::face(name)) return UIFont(name, face->familyName, size, face->file);
    auto system = listSystemFaces(FC_POSTSCRIPT_NAME, name);
    if (system.empty()) return std::nullopt;
    return UIFont(name, system.front().familyName, size, system.front().file);
}

std::vector<std::string> UIFont::fontNames(const std::string& forFamilyName) {
    std::vector<std::string> names;
    for (const auto& face : CoreText::CTFontRegistry::faces())
        if (face.familyName == forFamilyName) names.push_back(face.postScriptName);
    for (const auto& face : listSystemFaces(FC_FAMILY, forFamilyName))
        if (std::ranges::count(names, face.postScriptName) == 0) names.push_back(face.postScriptName);
    return names;
}

UIFont UIFont::preferredFont(const TextStyle& forTextStyle) {
    static const SystemFace face = defaultSansFace();
    return UIFont(face.postScriptName, face.familyName,
                  UIFontMetrics(forTextStyle).scaledValue(forTextStyle.defaultPointSize()), face.file);
}

UIFont UIFont::systemFont(CGFloat ofSize) {
    return preferredFont(TextStyle::body()).withSize(ofSize);
}

}  // namespace UIKit
