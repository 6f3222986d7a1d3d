#include "Core/Sources/Core/Extensions/Standard/StringExtensions.hpp"

#include "Core/Sources/Core/Extensions/Foundation/DataExtensions.hpp"
#include "Platform/Foundation/Text/NSRegularExpression.hpp"

namespace Core {

namespace {

// RFC 4291 section 2.2: eight groups, one run of zero groups written "::", or a dotted IPv4 address for
// the last 32 bits, its numbers without leading zeros.
std::string ipv6Pattern() {
    const std::string h16 = "[0-9A-Fa-f]{1,4}";
    const std::string octet = "(?:25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9][0-9]|[0-9])";
    const std::string ipv4 = octet + "(?:\\." + octet + "){3}";
    const std::string ls32 = "(?:" + h16 + ":" + h16 + "|" + ipv4 + ")";
    auto groups = [&](int count) { return "(?:" + h16 + ":){" + std::to_string(count) + "}"; };
    auto leading = [&](int most) {
        return most == 0 ? "(?:" + h16 + ")?" : "(?:(?:" + h16 + ":){0," + std::to_string(most) + "}" + h16 + ")?";
    };
    const std::string forms[] = {
        groups(6) + ls32,
        "::" + groups(5) + ls32,
        leading(0) + "::" + groups(4) + ls32,
        leading(1) + "::" + groups(3) + ls32,
        leading(2) + "::" + groups(2) + ls32,
        leading(3) + "::" + h16 + ":" + ls32,
        leading(4) + "::" + ls32,
        leading(5) + "::" + h16,
        leading(6) + "::",
    };
    std::string address;
    for (const auto& form : forms) address += (address.empty() ? "" : "|") + form;
    return "\\s*(?:" + address + ")(?:%.+)?\\s*";
}

}  // namespace

bool isIPv6(std::string_view text) {
    if (text.empty()) return false;
    try {
        return Foundation::matchesWholeString(text, ipv6Pattern());
    } catch (const Foundation::NSRegularExpression::PatternError&) {
        return false;
    }
}

bool isValidEmail(std::string_view text) {
    return validateWithRegex(text, "^[^@]+@[^@]+\\.[^@]+$");
}

bool validateWithRegex(std::string_view text, const std::string& pattern) {
    return Foundation::matchesWholeString(text, pattern);
}

std::optional<Foundation::Value> json(std::string_view text, Foundation::StringEncoding using_) {
    auto bytes = Foundation::data(text, using_);
    if (!bytes) return std::nullopt;
    return json(*bytes);
}

}  // namespace Core
