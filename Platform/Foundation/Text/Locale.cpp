/*
 * Chooses the process's locale from environment variables and asks ICU for the language, region
 * and currency of an identifier. The identifier string is the only state, so each query has ICU
 * parse it again.
 */
#include "Platform/Foundation/Text/Locale.hpp"

#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <cstdlib>

#include "Platform/Base/UnicodeText.hpp"

namespace Foundation {
namespace {

// Folds null, as getenv gives for an unset variable, and the empty string into "none"; an empty
// LC_ALL thus falls through to LANG.
std::optional<std::string> nonEmpty(const char* text) {
    if (text == nullptr || *text == '\0') return std::nullopt;
    return std::string(text);
}

}  // namespace

Locale Locale::current() {
    std::optional<std::string> name = nonEmpty(std::getenv("LC_ALL"));
    if (!name) name = nonEmpty(std::getenv("LANG"));
    if (!name) return en_US_POSIX();
    // The suffix goes before the comparison below, so "C.UTF-8" is recognised as "C".
    std::string identifier = name->substr(0, name->find_first_of(".@"));
    if (identifier.empty() || identifier == "C" || identifier == "POSIX") return en_US_POSIX();
    return Locale(identifier);
}

std::optional<std::string> Locale::languageCode() const {
    return nonEmpty(icu::Locale(identifier_.c_str()).getLanguage());
}

std::optional<std::string> Locale::regionCode() const {
    return nonEmpty(icu::Locale(identifier_.c_str()).getCountry());
}

std::optional<std::string> Locale::currencyCode() const {
    UErrorCode status = U_ZERO_ERROR;
    // Room for a three-letter code and its terminating zero, which the UnicodeString constructor
    // below relies on.
    UChar code[4] = {};
    ucurr_forLocale(identifier_.c_str(), code, 4, &status);
    if (U_FAILURE(status) || code[0] == 0) return std::nullopt;
    return Base::utf8(icu::UnicodeString(code));
}

}  // namespace Foundation
