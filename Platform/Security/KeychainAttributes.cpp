/*
 * Converts item classes to and from the text they are stored under, with one table serving both
 * directions.
 */
#include "Platform/Security/KeychainAttributes.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace Security {
namespace {

// These texts are written into stored items, so changing one would leave existing items of that
// class unfound.
constexpr std::array<std::pair<ItemClass, std::string_view>, 5> itemClassNames = {{
    {ItemClass::genericPassword, "genericPassword"},
    {ItemClass::internetPassword, "internetPassword"},
    {ItemClass::certificate, "certificate"},
    {ItemClass::key, "key"},
    {ItemClass::identity, "identity"},
}};

}  // namespace

// Every enumerator has a row, so the search finds one. A new enumerator needs its own row, as the
// result is read without a check.
std::string_view rawValue(ItemClass itemClass) {
    return std::find_if(itemClassNames.begin(), itemClassNames.end(),
                        [&](const auto& entry) { return entry.first == itemClass; })
        ->second;
}

std::optional<ItemClass> itemClassFromRawValue(std::string_view text) {
    for (const auto& [itemClass, name] : itemClassNames) {
        if (name == text) return itemClass;
    }
    return std::nullopt;
}

}  // namespace Security
