#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// A universally unique identifier: 16 bytes, written as 32 hexadecimal digits in five groups.
class PLATFORM_API UUID {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // A new random (version 4) identifier.
    UUID();
    explicit UUID(const Bytes& bytes) : bytes_(bytes) {}
    // The identifier written in text, in either case; none for anything else.
    static std::optional<UUID> fromUUIDString(std::string_view uuidString);

    // The 36-character text form in upper case, such as "E621E1F8-C36C-495A-93FC-0C247A3E6E5F".
    std::string uuidString() const;
    const Bytes& bytes() const { return bytes_; }

    bool operator==(const UUID&) const = default;
    auto operator<=>(const UUID&) const = default;

private:
    Bytes bytes_;
};

}  // namespace Foundation

template <>
struct std::hash<Foundation::UUID> {
    std::size_t operator()(const Foundation::UUID& uuid) const noexcept {
        const auto& bytes = uuid.bytes();
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
};
