/*
 * Turns UTF-8 text into the bytes of a chosen encoding, giving none when ASCII or Latin-1 cannot
 * hold a character.
 */
#include "Platform/Foundation/Text/StringEncoding.hpp"

#include <algorithm>
#include <vector>

#include "Platform/Base/Text.hpp"

namespace Foundation {

std::optional<Data> data(std::string_view text, StringEncoding using_) {
    switch (using_) {
        case StringEncoding::utf8:
            if (Base::isValidUTF8(text)) return Data(text.data(), text.size());
            // Malformed input is not refused but rewritten by way of UTF-16.
            return Data::fromString(Base::fromUTF16(Base::toUTF16(text)));
        case StringEncoding::ascii:
            // Without the cast, bytes from 0x80 up would be negative wherever char is signed and
            // would pass the test.
            if (std::ranges::any_of(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; })) {
                return std::nullopt;
            }
            return Data(text.data(), text.size());
        case StringEncoding::isoLatin1: {
            std::vector<std::uint8_t> bytes;
            for (char16_t unit : Base::toUTF16(text)) {
                // Latin-1 bytes equal the first 256 code points, so U+00E9 becomes 0xE9;
                // surrogates exceed the limit too.
                if (unit > 0xFF) return std::nullopt;
                bytes.push_back(static_cast<std::uint8_t>(unit));
            }
            return Data(std::move(bytes));
        }
    }
    return std::nullopt;
}

}  // namespace Foundation
