#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// A locale named by its identifier ("en_US", "de_DE", "en_US_POSIX").
class PLATFORM_API Locale {
public:
    explicit Locale(std::string identifier) : identifier_(std::move(identifier)) {}

    // From the environment: LC_ALL, then LANG, with any encoding or modifier dropped ("de_DE.UTF-8"
    // gives de_DE); the C and POSIX locales, or none set, give en_US_POSIX.
    static Locale current();
    // Fixed formats that never follow a user's preferences.
    static Locale en_US_POSIX() { return Locale("en_US_POSIX"); }

    const std::string& identifier() const { return identifier_; }
    std::optional<std::string> languageCode() const;
    std::optional<std::string> regionCode() const;
    // The ISO 4217 code of the locale's currency, when it has one.
    std::optional<std::string> currencyCode() const;

    bool operator==(const Locale&) const = default;

private:
    std::string identifier_;
};

}  // namespace Foundation

template <>
struct std::hash<Foundation::Locale> {
    std::size_t operator()(const Foundation::Locale& locale) const noexcept {
        return std::hash<std::string>{}(locale.identifier());
    }
};
