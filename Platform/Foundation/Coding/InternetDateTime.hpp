#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Time/Date.hpp"

namespace Foundation {

// The ISO 8601 date strategy's text, through the platform's formatter: whole seconds in GMT, such as
// 2020-01-02T03:04:05Z.
std::string internetDateTimeText(const Date& date);
// Reads that form, with Z or a +hh:mm / -hh:mm offset; none for anything else.
std::optional<Date> dateFromInternetDateTime(std::string_view text);

}  // namespace Foundation
