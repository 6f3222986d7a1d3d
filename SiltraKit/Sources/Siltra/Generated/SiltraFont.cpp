/*
 * Registers font files from a bundle with CoreText and makes fonts from them. A call to font()
 * goes to fontFromConvertible, which checks the names listed for the family, calls register_ for
 * an absent face and then asks for the face by name. Registration reports nothing back, so its
 * failure shows only when that last step yields none, which font() turns into a fatal error.
 */
#include "SiltraKit/Sources/Siltra/Generated/SiltraFont.hpp"

#include <algorithm>

#include "Platform/Base/FatalError.hpp"
#include "Platform/CoreText/CTFontManager.hpp"
#include "Platform/Foundation/Files/Bundle.hpp"

namespace SiltraKit {
namespace {

class BundleToken {};

const std::shared_ptr<Foundation::Bundle>& fontBundle() {
    static const auto bundle = Foundation::Bundle::forClass<BundleToken>();
    return bundle;
}

}  // namespace

void FontConvertible::register_() const {
    register_(*fontBundle());
}

void FontConvertible::register_(const Foundation::Bundle& in) const {
    auto file = in.path(path);
    if (!file) return;
    CoreText::CTFontManagerRegisterFontsForURL(*file, CoreText::CTFontManagerScope::process);
}

UIKit::UIFont FontConvertible::font(UIKit::CGFloat size) const {
    return font(size, *fontBundle());
}

UIKit::UIFont FontConvertible::font(UIKit::CGFloat size, const Foundation::Bundle& in) const {
    auto made = fontFromConvertible(*this, size, in);
    if (!made) Base::fatalError("Unable to initialize font '" + name + "' (" + family + ")");
    return *made;
}

const FontConvertible& SiltraFont::TevoTalvo::bold() {
    // The index follows the order in all(), 0 for bold and 1 for semibold; a face inserted ahead
    // of them would shift both.
    return all()[0];
}

const FontConvertible& SiltraFont::TevoTalvo::semibold() {
    return all()[1];
}

const std::vector<FontConvertible>& SiltraFont::TevoTalvo::all() {
    static const std::vector<FontConvertible> faces{
        FontConvertible("TevoTalvo-Bold", "Tevo Talvo", "TevoTalvo-Bold.otf"),
        FontConvertible("TevoTalvo-Semibold", "Tevo Talvo", "TevoTalvo-Semibold.otf")};
    return faces;
}

const std::vector<FontConvertible>& SiltraFont::allCustomFonts() {
    // Copies the faces, so these are other objects than those bold() and semibold() return, with
    // the same content.
    static const std::vector<FontConvertible> faces = TevoTalvo::all();
    return faces;
}

void SiltraFont::registerAllCustomFonts() {
    // Registers every face without checking whether it is already listed, unlike
    // fontFromConvertible.
    for (const auto& font : allCustomFonts()) font.register_();
}

std::optional<UIKit::UIFont> fontFromConvertible(const FontConvertible& font, UIKit::CGFloat size) {
    return fontFromConvertible(font, size, *fontBundle());
}

std::optional<UIKit::UIFont> fontFromConvertible(const FontConvertible& font, UIKit::CGFloat size,
                                                 const Foundation::Bundle& in) {
    auto listed = UIKit::UIFont::fontNames(font.family);
    // For example, while "TevoTalvo-Bold" is not among the names of "Tevo Talvo", its file is
    // registered first; once it is listed, later calls skip this.
    if (std::ranges::count(listed, font.name) == 0) font.register_(in);
    return UIKit::UIFont::named(font.name, size);
}

}  // namespace SiltraKit
