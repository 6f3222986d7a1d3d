#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"

namespace Foundation {

// A byte buffer with value semantics.
class PLATFORM_API Data {
public:
    Data() = default;
    explicit Data(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    Data(const void* bytes, std::size_t count);
    // The UTF-8 bytes of a text.
    static Data fromString(std::string_view text);
    // Strict base64: standard alphabet, padding required; none for anything else.
    static std::optional<Data> fromBase64(std::string_view text);
    // The whole content of a file, or none when it cannot be read.
    static std::optional<Data> contentsOfFile(const std::string& path);

    std::string base64EncodedString() const;
    // The bytes as text when they are valid UTF-8, else none.
    std::optional<std::string> utf8String() const;
    // The bytes as text, unchecked.
    std::string toString() const { return std::string(bytes_.begin(), bytes_.end()); }

    std::size_t count() const { return bytes_.size(); }
    bool isEmpty() const { return bytes_.empty(); }
    const std::uint8_t* bytes() const { return bytes_.data(); }
    const std::vector<std::uint8_t>& vector() const { return bytes_; }
    std::uint8_t operator[](std::size_t index) const { return bytes_[index]; }
    void append(const Data& other) { bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end()); }
    void append(const void* bytes, std::size_t count);

    auto begin() const { return bytes_.begin(); }
    auto end() const { return bytes_.end(); }

    bool operator==(const Data&) const = default;

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Foundation

template <>
struct std::hash<Foundation::Data> {
    std::size_t operator()(const Foundation::Data& data) const noexcept {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(data.bytes()), data.count()));
    }
};
