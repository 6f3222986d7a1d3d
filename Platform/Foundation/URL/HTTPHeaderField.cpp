#include "Platform/Foundation/URL/HTTPHeaderField.hpp"

#include <algorithm>

namespace Foundation {

bool HTTPHeaderField::isWellFormed() const {
    static constexpr std::string_view separators = "()<>@,;:\\\"/[]?={} \t";
    bool tokenName = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7F && separators.find(c) == std::string_view::npos;
    });
    return tokenName && value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

}  // namespace Foundation
