#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"

// Text is UTF-8; characters are extended grapheme clusters and edit offsets are UTF-16 units, as the
// libraries count them. Ill-formed UTF-8 is read as U+FFFD wherever text is decoded.
namespace Base {

// The scalars that the trimming helpers remove, as UnicodeSet patterns; CharacterSet's presets of the
// same names are built from them.
inline constexpr std::string_view whitespacesPattern = "[\\p{Zs}\\u0009]";
inline constexpr std::string_view whitespacesAndNewlinesPattern = "[\\p{Z}\\u0009-\\u000D\\u0085]";

PLATFORM_API bool isValidUTF8(std::string_view bytes);

// User-perceived characters.
PLATFORM_API std::size_t graphemeCount(std::string_view text);
PLATFORM_API std::vector<std::string> graphemes(std::string_view text);

// The first Unicode scalar of the text (of a character, when given one); none for the empty text.
PLATFORM_API std::optional<char32_t> firstScalar(std::string_view text);
// Whether the scalar has a numeric type (digits of every script, vulgar fractions, Roman numerals …).
PLATFORM_API bool hasNumericType(char32_t scalar);
// The value of a decimal digit of any script (Arabic-Indic, full-width …); none for another scalar.
PLATFORM_API std::optional<int> decimalDigitValue(char32_t scalar);

PLATFORM_API std::size_t utf16Length(std::string_view text);
PLATFORM_API std::u16string toUTF16(std::string_view text);
PLATFORM_API std::string fromUTF16(std::u16string_view text);

// A range in UTF-16 units is first clamped to the text, then widened to whole scalars where an end
// falls inside a surrogate pair, so an edit never leaves half a scalar behind; an empty range inside a
// pair is an insertion point before it.
PLATFORM_API std::string utf16Substring(std::string_view text, std::size_t location, std::size_t length);
PLATFORM_API std::string replacingUTF16Range(std::string_view text, std::size_t location, std::size_t length,
                                             std::string_view replacement);

// Equal once both are normalised (a precomposed letter equals its decomposed form).
PLATFORM_API bool canonicallyEqual(std::string_view a, std::string_view b);

// Full Unicode case mapping in the root locale (ß uppercases to SS).
PLATFORM_API std::string lowercased(std::string_view text);
PLATFORM_API std::string uppercased(std::string_view text);

PLATFORM_API std::string trimmingWhitespaces(std::string_view text);
// The pieces between every occurrence of the separator, empty ones kept: n separators give n + 1 pieces.
PLATFORM_API std::vector<std::string> components(std::string_view text, char separator);
PLATFORM_API std::string trimmingWhitespacesAndNewlines(std::string_view text);

}  // namespace Base
