#pragma once

#include <any>
#include <map>
#include <string>

namespace Foundation {

// Values a caller hands to the types being coded, by text key.
using CodingUserInfo = std::map<std::string, std::any>;

// How a coder writes and reads dates in a format that has no date of its own (JSON).
enum class DateCodingStrategy {
    deferredToDate,  // seconds since 2001-01-01 00:00:00 UTC, as a number
    secondsSince1970,
    millisecondsSince1970,
    iso8601,  // text such as 2020-01-02T03:04:05Z
};

// What one encoding or decoding run needs besides the value: set by the JSON and property-list
// coders, read by every container of the run.
struct CodingOptions {
    // Property lists hold dates and bytes as they are; JSON needs the strategy and base64.
    bool nativeDatesAndData = false;
    DateCodingStrategy dateStrategy = DateCodingStrategy::deferredToDate;
    const CodingUserInfo* userInfo = nullptr;  // none reads as empty

    const CodingUserInfo& userInfoOrEmpty() const {
        static const CodingUserInfo empty;
        return userInfo ? *userInfo : empty;
    }
};

}  // namespace Foundation
