#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Formatters/DateFormatter.hpp"
#include "Platform/Foundation/Time/Date.hpp"

namespace Core {

// An ISO 8601 layout: one formatter made once and shared, and whether the text ends in a zone.
template <class F>
concept ISO8601Format = requires {
    { F::formatter() } -> std::convertible_to<std::shared_ptr<Foundation::DateFormatter>>;
    { F::hasTimeZone } -> std::convertible_to<bool>;
};

// "2020-01-02T03:04:05.678Z", or with an offset such as "+01:00".
struct CORE_API FractionalSeconds {
    static constexpr bool hasTimeZone = true;
    static std::shared_ptr<Foundation::DateFormatter> formatter();
};

// "2020-01-02T03:04:05.678", read and written as UTC.
struct CORE_API FractionalSecondsNoTimeZone {
    static constexpr bool hasTimeZone = false;
    static std::shared_ptr<Foundation::DateFormatter> formatter();
};

// The text of a date from year 1 to 9999; else throws EncodingError.invalidValue.
CORE_API std::string iso8601Text(const Foundation::DateFormatter& formatter, const Foundation::Date& date);
// The date of a text of exactly the layout: four-digit year, three fraction digits, then "Z" or "+hh:mm" /
// "-hh:mm" when it has a zone, nothing when it has none.
CORE_API std::optional<Foundation::Date> iso8601Date(const Foundation::DateFormatter& formatter, std::string_view text,
                                                     bool hasTimeZone);

// Dates coded as text in one ISO 8601 layout.
template <ISO8601Format Format>
struct ISO8601 {
    using RawValue = std::string;

    static std::string encode(const Foundation::Date& date) { return iso8601Text(*Format::formatter(), date); }

    static Foundation::Date decode(const std::string& text) {
        if (auto date = iso8601Date(*Format::formatter(), text, Format::hasTimeZone)) return *date;
        throw Foundation::DecodingError::dataCorrupted(
            Foundation::DecodingError::Context({}, "Unable to convert '" + text + "' to ISO8601 date"));
    }
};

}  // namespace Core
