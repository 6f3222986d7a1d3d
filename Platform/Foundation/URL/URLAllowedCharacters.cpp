/*
 * Holds sets of bytes that may stand unescaped in the parts of a URL, and percent-encodes and
 * decodes text. The sets are values: adding and removing return changed copies, which lets the
 * factories chain them from one common base set. Encoding leaves allowed bytes alone and escapes
 * the rest; decoding takes valid escapes whatever set was used, and yields nothing for malformed
 * input.
 */
#include "Platform/Foundation/URL/URLAllowedCharacters.hpp"

#include "Platform/Base/ASCII.hpp"
#include "Platform/Base/Text.hpp"

namespace Foundation {
namespace {

constexpr std::string_view alphanumerics = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view subDelimiters = "!$&'()*+,;=";

URLAllowedCharacters unreservedAndSubDelimiters() {
    return URLAllowedCharacters(alphanumerics).adding("-._~").adding(subDelimiters);
}

}  // namespace

URLAllowedCharacters::URLAllowedCharacters(std::string_view characters) {
    // Goes through unsigned char, since a negative char would give a bit index out of range.
    for (char c : characters) bytes_.set(static_cast<unsigned char>(c));
}

URLAllowedCharacters URLAllowedCharacters::adding(std::string_view characters) const {
    URLAllowedCharacters out = *this;
    out.bytes_ |= URLAllowedCharacters(characters).bytes_;
    return out;
}

URLAllowedCharacters URLAllowedCharacters::removing(std::string_view characters) const {
    URLAllowedCharacters out = *this;
    out.bytes_ &= ~URLAllowedCharacters(characters).bytes_;
    return out;
}

URLAllowedCharacters URLAllowedCharacters::urlUserAllowed() {
    return unreservedAndSubDelimiters();
}
URLAllowedCharacters URLAllowedCharacters::urlPasswordAllowed() {
    return unreservedAndSubDelimiters();
}
URLAllowedCharacters URLAllowedCharacters::urlHostAllowed() {
    return unreservedAndSubDelimiters().adding(":[]");
}
// ";" stays escaped in paths, where it once separated parameters.
URLAllowedCharacters URLAllowedCharacters::urlPathAllowed() {
    return unreservedAndSubDelimiters().removing(";").adding(":@/");
}
URLAllowedCharacters URLAllowedCharacters::urlQueryAllowed() {
    return unreservedAndSubDelimiters().adding(":@/?");
}
URLAllowedCharacters URLAllowedCharacters::urlFragmentAllowed() {
    return unreservedAndSubDelimiters().adding(":@/?");
}

std::string addingPercentEncoding(std::string_view text, const URLAllowedCharacters& allowed) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // "%" is in none of the sets the factories build, so with them text that is already
        // encoded gets encoded again: "%20" becomes "%2520".
        if (allowed.contains(c)) {
            out.push_back(c);
            continue;
        }
        auto byte = static_cast<unsigned char>(c);
        out.push_back('%');
        // The high four bits come first, then the low four. Each byte is escaped by itself, so the
        // two-byte UTF-8 character C3 A9 turns into "%C3%A9".
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0xF]);
    }
    return out;
}

std::optional<std::string> removingPercentEncoding(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must be present: "%4" fails as 0 + 2 >= 2, while "%41" goes on to give 4 *
        // 16 + 1 = 65, "A".
        if (i + 2 >= text.size()) return std::nullopt;
        int high = Base::asciiHexDigitValue(text[i + 1]), low = Base::asciiHexDigitValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
    }
    // Checked on the whole result, since the bytes of one character may come from several escapes.
    // "%FF" alone gives none.
    if (!Base::isValidUTF8(out)) return std::nullopt;
    return out;
}

}  // namespace Foundation
