/*
 * Reads a table of key and value strings from either a property list or the text form with entries
 * such as "key" = "value"; and returns none when the content is malformed. The first bytes choose
 * the path: a property list goes to its own parser, while text is decoded to UTF-16 and then read
 * in one pass by a cursor that only moves on, save for one step back in an escape. Keys and values
 * leave as UTF-8. Text is accepted whole or not at all, so one syntax error discards the entries
 * before it.
 */
#include "Platform/Foundation/Files/StringsTable.hpp"

#include <string_view>

#include "Platform/Base/ASCII.hpp"
#include "Platform/Base/UnicodeText.hpp"
#include "Platform/Foundation/Coding/PropertyListSerialization.hpp"

namespace Foundation {
namespace {

// The content as UTF-16; none when it is not valid in its encoding.
std::optional<std::u16string> decode(std::string_view bytes) {
    auto unit = [&](std::size_t at, bool bigEndian) {
        // The bytes 41 00 read as little-endian give high 0 and low 0x41, the letter A. The
        // unsigned casts keep bytes from 0x80 up from turning negative.
        auto high = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
        auto low = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
        return static_cast<char16_t>(high << 8 | low);
    };
    std::optional<bool> bigEndian;
    std::size_t start = 0;
    if (bytes.starts_with("\xFE\xFF") || bytes.starts_with("\xFF\xFE")) {
        bigEndian = bytes[0] == '\xFE';
        // Skips the byte order mark, which is not part of the text.
        start = 2;
    } else if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0')) {
        // Without a mark, exactly one zero among the first two bytes reveals UTF-16 holding a
        // Latin character: 00 22 is big-endian, 22 00 little-endian.
        bigEndian = bytes[0] == '\0';
    }
    if (bigEndian) {
        // Half a unit at the end means the content is cut off or not UTF-16.
        if ((bytes.size() - start) % 2 != 0) return std::nullopt;
        std::u16string text;
        text.reserve((bytes.size() - start) / 2);
        for (std::size_t at = start; at < bytes.size(); at += 2) text.push_back(unit(at, *bigEndian));
        return text;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Bytes that are not UTF-8 turn into replacement characters; such a file is refused whole.
    auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(bytes.data(), static_cast<std::int32_t>(bytes.size())));
    if (text.indexOf(char16_t(0xFFFD)) >= 0) return std::nullopt;
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

std::string utf8(const std::u16string& text) {
    return Base::utf8(icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())));
}

// A reader of the text form; every step reports a syntax error as false.
class TextForm {
public:
    explicit TextForm(const std::u16string& text) : text_(text) {}

    std::optional<std::map<std::string, std::string>> entries() {
        std::map<std::string, std::string> entries;
        if (!skipSpace()) return std::nullopt;
        bool braced = take(u'{');
        for (;;) {
            if (!skipSpace()) return std::nullopt;
            // Running out of text ends the loop even inside braces; the test after the loop then
            // refuses the missing brace.
            if (at_ == text_.size() || (braced && peek() == u'}')) break;
            std::u16string key, value;
            if (!string(key) || !skipSpace()) return std::nullopt;
            if (take(u'=')) {
                if (!skipSpace() || !string(value) || !skipSpace()) return std::nullopt;
            } else {
                // An entry without a value stands for itself: { a = b; c; } gives a → b and c → c.
                value = key;
            }
            if (!take(u';')) return std::nullopt;
            // When a key occurs twice, the later entry wins.
            entries.insert_or_assign(utf8(key), utf8(value));
        }
        if (braced && (!take(u'}') || !skipSpace() || at_ != text_.size())) return std::nullopt;
        return entries;
    }

private:
    // Gives 0 past the end, which matches none of the characters looked for, so callers can look
    // ahead without a bounds check.
    char16_t peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : 0; }
    bool take(char16_t c) {
        if (at_ == text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    // White space and comments; false for a comment left open.
    bool skipSpace() {
        for (;;) {
            char16_t c = peek();
            if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v' || c == 0xFEFF) {
                ++at_;
            } else if (c == u'/' && peek(1) == u'/') {
                while (at_ < text_.size() && text_[at_] != u'\n') ++at_;
            } else if (c == u'/' && peek(1) == u'*') {
                auto end = text_.find(u"*/", at_ + 2);
                if (end == std::u16string::npos) return false;
                at_ = end + 2;
            } else {
                return true;
            }
        }
    }

    static bool isUnquoted(char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               std::u16string_view(u"_$+/:.-").find(c) != std::u16string_view::npos;
    }

    // Reads a quoted or bare string. `out` must come in empty, because the quoted form appends to
    // it. "" is a valid empty string, while a bare string needs at least one character.
    bool string(std::u16string& out) {
        if (!take(u'"')) {
            auto start = at_;
            // A slash may be part of a bare word but not when it starts a comment: a/b is one
            // word, a//b ends after the a.
            while (at_ < text_.size() && isUnquoted(text_[at_]) &&
                   !(text_[at_] == u'/' && (peek(1) == u'/' || peek(1) == u'*')))
                ++at_;
            out.assign(text_, start, at_ - start);
            return at_ > start;
        }
        for (;;) {
            if (at_ == text_.size()) return false;
            char16_t c = text_[at_++];
            if (c == u'"') return true;
            if (c != u'\\') {
                out.push_back(c);
            } else if (!escape(out)) {
                return false;
            }
        }
    }

    // The character after a backslash.
    bool escape(std::u16string& out) {
        if (at_ == text_.size()) return false;
        char16_t c = text_[at_++];
        auto digits = [&](int base, int most) {
            char16_t value = 0;
            for (int count = 0; count < most && at_ < text_.size(); ++count, ++at_) {
                char16_t d = text_[at_];
                // The range test comes before the cast to char, which would turn U+0141 into 0x41
                // and let it pass as the digit A.
                int digit = d < 0x80 ? Base::asciiHexDigitValue(static_cast<char>(d)) : -1;
                if (digit < 0 || digit >= base) break;
                value = static_cast<char16_t>(value * base + digit);
            }
            return value;
        };
        // The two strings run in parallel: the position of the letter in the first picks the
        // character from the second.
        constexpr std::u16string_view named = u"abfnrtv", meant = u"\a\b\f\n\r\t\v";
        if (auto index = named.find(c); index != std::u16string_view::npos) {
            out.push_back(meant[index]);
        } else if (c == u'U' || c == u'u') {
            auto start = at_;
            // One to four digits are taken, so \U41 and \U0041 both give A. Each escape is one
            // UTF-16 unit; a character beyond U+FFFF needs two, as in \UD83D\UDE00.
            auto value = digits(16, 4);
            if (at_ == start) return false;
            out.push_back(value);
        } else if (c >= u'0' && c <= u'7') {
            // The first digit was already consumed as the escape character and is put back to be
            // counted: \101 is 64 + 0 + 1 = 65, the letter A.
            --at_;
            out.push_back(digits(8, 3));
        } else {
            // Any other character stands for itself, which covers the quote and the backslash.
            out.push_back(c);
        }
        return true;
    }

    // Only a reference, so the text must outlive the reader.
    const std::u16string& text_;
    std::size_t at_ = 0;
};

bool isPropertyList(std::string_view bytes) {
    if (bytes.starts_with("bplist")) return true;
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    auto first = bytes.find_first_not_of(" \t\r\n");
    // No string of the text form can start with '<' unquoted, so this cannot mistake a text table
    // for XML. Empty or blank content counts as text and yields an empty table.
    return first != std::string_view::npos && bytes[first] == '<';
}

}  // namespace

std::optional<std::map<std::string, std::string>> parseStringsTable(const Data& content) {
    std::string_view bytes(reinterpret_cast<const char*>(content.bytes()), content.count());
    if (isPropertyList(bytes)) {
        try {
            auto root = PropertyListSerialization::propertyList(content);
            auto entries = root.objectValue();
            // A root that is not a dictionary makes the whole content invalid, whereas a single
            // value that is not a string is just left out below.
            if (!entries) return std::nullopt;
            std::map<std::string, std::string> table;
            for (const auto& [key, value] : *entries)
                if (auto text = value.stringValue()) table.emplace(key, *text);
            return table;
        } catch (const std::exception&) {
            // A parser exception becomes none, so both forms report bad content alike.
            return std::nullopt;
        }
    }
    auto text = decode(bytes);
    if (!text) return std::nullopt;
    // `text` stays alive through this call, as the reader's reference requires.
    return TextForm(*text).entries();
}

}  // namespace Foundation
