#pragma once

#include <memory>
#include <string>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/DateFormatter.hpp"

namespace Core {

// An ISO 8601 layout: one formatter made once and shared.
template <class F>
concept ISO8601Format = requires {
    { F::formatter() } -> std::convertible_to<std::shared_ptr<Foundation::DateFormatter>>;
};

// "2020-01-02T03:04:05.678Z", or with an offset such as "+01:00".
struct CORE_API FractionalSeconds {
    static std::shared_ptr<Foundation::DateFormatter> formatter();
};

// "2020-01-02T03:04:05.678", read and written as UTC.
struct CORE_API FractionalSecondsNoTimeZone {
    static std::shared_ptr<Foundation::DateFormatter> formatter();
};

// The text of a date from year 1 to 9999; else throws EncodingError.invalidValue.
CORE_API std::string iso8601Text(const Foundation::DateFormatter& formatter, const Foundation::Date& date);

// Dates coded as text in one ISO 8601 layout.
template <ISO8601Format Format>
struct ISO8601 {
    using RawValue = std::string;

    static std::string encode(const Foundation::Date& date) { return iso8601Text(*Format::formatter(), date); }

    static Foundation::Date decode(const std::string& text) {
        if (auto date = Format::formatter()->date(text)) return *date;
        throw Foundation::DecodingError::dataCorrupted(
            Foundation::DecodingError::Context({}, "Unable to convert '" + text + "' to ISO8601 date"));
    }
};

}  // namespace Core
