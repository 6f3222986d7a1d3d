#include "Platform/Foundation/Coding/InternetDateTime.hpp"

#include "Platform/Foundation/Formatters/ISO8601DateFormatter.hpp"

namespace Foundation {
namespace {

// One formatter for every coder: made once, then only read, which it allows from any thread.
const ISO8601DateFormatter& formatter() {
    static const auto shared = ISO8601DateFormatter::create();
    return *shared;
}

}  // namespace

std::string internetDateTimeText(const Date& date) {
    return formatter().string(date);
}

std::optional<Date> dateFromInternetDateTime(std::string_view text) {
    return formatter().date(text);
}

}  // namespace Foundation
