/*
 * Handles UTF-8 text by Unicode rules through ICU. Functions that take UTF-16 positions convert to
 * icu::UnicodeString, adjust the range in wholeScalars and come back through utf8(). The character
 * functions share one walk, forEachGrapheme, over a break iterator kept per thread, and the
 * trimming functions share sets that are built once and frozen. Sizes are narrowed to the 32-bit
 * lengths ICU takes.
 */
#include "Platform/Base/Text.hpp"

#include <unicode/brkiter.h>
#include <unicode/normlzr.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

#include "Platform/Base/ASCII.hpp"
#include "Platform/Base/FatalError.hpp"
#include "Platform/Base/UnicodeText.hpp"

namespace Base {

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

namespace {

// Creating a break iterator loads rules; each thread keeps its own, since one is not shareable.
icu::BreakIterator& characterIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // The root locale keeps character boundaries independent of the user's language.
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) fatalError("Unable to create a character break iterator");
        return made;
    }();
    return *iterator;
}

// Calls visit(begin, end) with the byte offsets of each character of the text.
template <class Visit>
void forEachGrapheme(std::string_view text, Visit&& visit) {
    // visit must not start another walk on the same thread: both would use the one iterator, and
    // the inner setText would move the outer walk to another text. For "e", a combining acute (two
    // bytes) and "x", visit gets (0, 3) and (3, 4); an empty text gets no visit.
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUTextPointer utext(utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    icu::BreakIterator& iterator = characterIterator();
    iterator.setText(utext.getAlias(), status);
    // One check covers both calls, since ICU functions do nothing when handed a status that
    // already failed.
    if (U_FAILURE(status)) fatalError("Unable to iterate the characters of a text");
    std::int32_t begin = iterator.first();
    for (std::int32_t end = iterator.next(); end != icu::BreakIterator::DONE; end = iterator.next()) {
        visit(static_cast<std::size_t>(begin), static_cast<std::size_t>(end));
        begin = end;
    }
}

const icu::UnicodeSet& frozenSet(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto* set = new icu::UnicodeSet(icu::UnicodeString::fromUTF8(pattern), status);  // lives as long as the process
    if (U_FAILURE(status)) fatalError("Invalid character set pattern");
    // Freezing makes the set immutable, so threads can read it at the same time without a lock.
    set->freeze();
    return *set;
}

std::string trimming(std::string_view text, const icu::UnicodeSet& set) {
    auto length = static_cast<std::int32_t>(text.size());
    std::int32_t begin = set.spanUTF8(text.data(), length, USET_SPAN_SIMPLE);
    // The backward span starts at begin, so a text made up wholly of set characters ends empty
    // instead of crossing over. For two blanks, "ab" and a blank, begin is 2, the backward span of
    // the remaining 3 bytes gives 2, and end is 4.
    std::int32_t end = begin + set.spanBackUTF8(text.data() + begin, length - begin, USET_SPAN_SIMPLE);
    return std::string(text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
}

struct UTF16Span {
    std::int32_t begin;
    std::int32_t end;
};

// Clamps a range of UTF-16 units to the text, then widens it so that no surrogate pair is cut.
// With "a", an emoji (units 1 and 2) and "b", location 2 and length 1 give [1, 3), as do location
// 1 and length 1.
UTF16Span wholeScalars(const icu::UnicodeString& text, std::size_t location, std::size_t length) {
    auto size = static_cast<std::size_t>(text.length());
    std::size_t begin = std::min(location, size);
    // Limiting the length by what remains, before adding, keeps a huge length from overflowing the
    // sum.
    std::size_t end = begin + std::min(length, size - begin);
    auto splitsPair = [&](std::size_t at) {
        return at > 0 && at < size && U16_IS_LEAD(text.charAt(static_cast<std::int32_t>(at - 1))) &&
               U16_IS_TRAIL(text.charAt(static_cast<std::int32_t>(at)));
    };
    // Noted before begin moves: an empty range inside a pair must stay empty and slide in front of
    // it, or an insertion there would replace the character.
    bool insertion = begin == end;
    if (splitsPair(begin)) --begin;
    if (insertion)
        end = begin;
    else if (splitsPair(end))
        ++end;
    return {static_cast<std::int32_t>(begin), static_cast<std::int32_t>(end)};
}

}  // namespace

bool isValidUTF8(std::string_view bytes) {
    auto length = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 scalar;
        // U8_NEXT advances i itself and yields a negative scalar for an ill-formed sequence, a
        // truncated one at the end included.
        U8_NEXT(bytes.data(), i, length, scalar);
        if (scalar < 0) return false;
    }
    return true;
}

std::size_t graphemeCount(std::string_view text) {
    std::size_t count = 0;
    forEachGrapheme(text, [&](std::size_t, std::size_t) { ++count; });
    return count;
}

std::vector<std::string> graphemes(std::string_view text) {
    std::vector<std::string> out;
    forEachGrapheme(text,
                    [&](std::size_t begin, std::size_t end) { out.emplace_back(text.substr(begin, end - begin)); });
    return out;
}

std::optional<char32_t> firstScalar(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int32_t i = 0;
    UChar32 scalar;
    // Ill-formed bytes at the start give U+FFFD, so only an empty text has no first scalar.
    U8_NEXT_OR_FFFD(text.data(), i, static_cast<std::int32_t>(text.size()), scalar);
    return static_cast<char32_t>(scalar);
}

bool hasNumericType(char32_t scalar) {
    // Wider than decimalDigitValue: the fraction U+00BD has a numeric type but is no decimal
    // digit.
    return u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

std::optional<int> decimalDigitValue(char32_t scalar) {
    // Digits of other scripts count too, such as U+0663, which gives 3; superscript two is of
    // another category and gives none.
    if (u_charType(static_cast<UChar32>(scalar)) != U_DECIMAL_DIGIT_NUMBER) return std::nullopt;
    return u_charDigitValue(static_cast<UChar32>(scalar));
}

std::size_t utf16Length(std::string_view text) {
    // Counts code units, not characters: a scalar above U+FFFF adds 2.
    return static_cast<std::size_t>(icu::UnicodeString::fromUTF8(text).length());
}

std::u16string toUTF16(std::string_view text) {
    icu::UnicodeString converted = icu::UnicodeString::fromUTF8(text);
    // The length is passed along because getBuffer() does not promise a terminating null.
    return std::u16string(converted.getBuffer(), static_cast<std::size_t>(converted.length()));
}

std::string fromUTF16(std::u16string_view text) {
    return utf8(icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string utf16Substring(std::string_view text, std::size_t location, std::size_t length) {
    icu::UnicodeString converted = icu::UnicodeString::fromUTF8(text);
    UTF16Span span = wholeScalars(converted, location, length);
    return utf8(icu::UnicodeString(converted, span.begin, span.end - span.begin));
}

std::string replacingUTF16Range(std::string_view text, std::size_t location, std::size_t length,
                                std::string_view replacement) {
    icu::UnicodeString converted = icu::UnicodeString::fromUTF8(text);
    UTF16Span span = wholeScalars(converted, location, length);
    // An empty span replaces nothing, which makes this an insertion at span.begin.
    converted.replace(span.begin, span.end - span.begin, icu::UnicodeString::fromUTF8(replacement));
    return utf8(converted);
}

bool canonicallyEqual(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // Compares by canonical equivalence, so U+00E9 equals "e" followed by U+0301 although their
    // bytes differ.
    bool equal =
        icu::Normalizer::compare(icu::UnicodeString::fromUTF8(a), icu::UnicodeString::fromUTF8(b), 0, status) == 0;
    return U_SUCCESS(status) && equal;
}

std::string lowercased(std::string_view text) {
    // Header and parameter keys are lowered on every comparison; ASCII maps the same without ICU.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return asciiLowercased(text);
    }
    // The root locale keeps language rules out: "I" becomes "i" even where the user's language is
    // Turkish.
    return utf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

std::string uppercased(std::string_view text) {
    // The result may be longer in characters than the text: "ß" becomes "SS".
    return utf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::string trimmingWhitespaces(std::string_view text) {
    // Built at the first call and kept; the language makes this initialization happen once even
    // when threads race to it.
    static const icu::UnicodeSet& set = frozenSet(whitespacesPattern);
    return trimming(text, set);
}

std::vector<std::string> components(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Empty pieces are kept: "a,,b" split at a comma gives "a", "" and "b", and an empty text
    // gives one empty piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // After a trailing separator start equals the size, which substr accepts, so the last piece is
    // empty.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string trimmingWhitespacesAndNewlines(std::string_view text) {
    static const icu::UnicodeSet& set = frozenSet(whitespacesAndNewlinesPattern);
    return trimming(text, set);
}

}  // namespace Base
