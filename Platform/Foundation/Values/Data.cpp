/*
 * Implements the parts of the byte buffer that do more than forward to its vector: copying in raw
 * memory, base64 both ways, reading a file and checked conversion to text. Input that cannot be
 * converted or read gives an empty optional rather than an error.
 */
#include "Platform/Foundation/Values/Data.hpp"

#include <algorithm>

#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Files/FileError.hpp"
#include "Platform/Foundation/Files/FileManager.hpp"

namespace Foundation {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of alphabet: the position of a character in it, or -1 for one outside it, which
// includes '='.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

Data::Data(const void* bytes, std::size_t count)
    : bytes_(static_cast<const std::uint8_t*>(bytes), static_cast<const std::uint8_t*>(bytes) + count) {}

Data Data::fromString(std::string_view text) {
    return Data(text.data(), text.size());
}

// The source must not lie inside this buffer, since growing the vector may move its bytes while
// they are copied.
void Data::append(const void* bytes, std::size_t count) {
    auto begin = static_cast<const std::uint8_t*>(bytes);
    bytes_.insert(bytes_.end(), begin, begin + count);
}

// Four characters of 6 bits each make a 24-bit group, which is cut into three bytes. "TWE=" gives
// the group 0x4D6100 and, with one padding character, the two bytes "Ma"; "TQ==" gives only "M".
// Empty text gives empty data.
std::optional<Data> Data::fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            int value;
            // Padding counts only as the third or fourth character of the last group; anywhere
            // else '=' falls through to sextet() and is refused.
            if (c == '=' && last && k >= 2) {
                value = 0;
                ++padding;
            } else {
                if (padding > 0) return std::nullopt;  // data after padding
                value = sextet(c);
                if (value < 0) return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
    }
    return Data(std::move(out));
}

std::optional<Data> Data::contentsOfFile(const std::string& path) {
    try {
        return FileManager::default_()->contents(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::string Data::base64EncodedString() const {
    std::string out;
    // Rounds up to whole groups, which is the exact length of the result: 4 bytes need 2 groups,
    // so 8 characters.
    out.reserve((bytes_.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes_.size(); i += 3) {
        // The last group may hold one or two bytes. Its missing bits stay zero and '=' fills the
        // places without data: "Ma" becomes "TWE=", "M" becomes "TQ==".
        std::size_t n = std::min<std::size_t>(3, bytes_.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes_[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes_[i + 1]) << 8;
        if (n > 2) group |= bytes_[i + 2];
        out.push_back(alphabet[(group >> 18) & 63]);
        out.push_back(alphabet[(group >> 12) & 63]);
        out.push_back(n > 1 ? alphabet[(group >> 6) & 63] : '=');
        out.push_back(n > 2 ? alphabet[group & 63] : '=');
    }
    return out;
}

std::optional<std::string> Data::utf8String() const {
    std::string text = toString();
    if (!Base::isValidUTF8(text)) return std::nullopt;
    return text;
}

}  // namespace Foundation
