/*
 * Checks header names against a table built at compile time, and values for characters that would
 * end a line.
 */
#include "Platform/Foundation/URL/HTTPHeaderField.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace Foundation {

namespace {

// A table, since every header of every request and answer is checked.
constexpr std::array<bool, 256> tokenCharacters = [] {
    constexpr std::string_view separators = "()<>@,;:\\\"/[]?={} \t";
    std::array<bool, 256> table{};
    // Covers visible ASCII only; controls, the blank, DEL and the bytes above it stay false.
    for (int byte = 0x21; byte < 0x7F; ++byte)
        table[byte] = separators.find(static_cast<char>(byte)) == std::string_view::npos;
    return table;
}();

}  // namespace

bool HTTPHeaderField::isWellFormed() const {
    bool tokenName = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // char may be signed, and a negative value would index outside the table.
        return tokenCharacters[static_cast<unsigned char>(c)];
    });
    return tokenName &&
           std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

}  // namespace Foundation
