#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "Platform/Base/Export.hpp"
#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Values/Data.hpp"

namespace TevoKit {

// The JSON bytes that percent-encoded text holds: "%XX" is one byte, "+" stays "+", the result must be UTF-8.
// Otherwise throws DecodingError::dataCorrupted at the empty path with "<typeName>: removingPercentEncoding
// failed"; the text itself is never quoted.
TEVOKIT_API Foundation::Data percentDecodedJSON(std::string_view text, std::string_view typeName);

// Percent-encoded JSON text whose decoded form is a T, keeping the text that arrived and writing it back
// unchanged. Made only by decoding, from a single string value of any decoder; the inner JSON is always read
// with a fresh default decoder. T names itself with BASE_TYPE_NAME for the error text.
template <class T>
requires Foundation::Codable<T> && Base::HasTypeName<T>
class PercentEncoded {
public:
    const std::string& raw() const { return raw_; }
    const T& value() const { return value_; }

    void encode(Foundation::Encoder& encoder) const { encoder.singleValueContainer().encode(raw_); }
    static PercentEncoded decode(Foundation::Decoder& decoder) {
        auto raw = decoder.singleValueContainer().decode<std::string>();
        auto value = Foundation::JSONDecoder().decode<T>(percentDecodedJSON(raw, Base::TypeName<T>::value));
        return PercentEncoded(std::move(raw), std::move(value));
    }

    bool operator==(const PercentEncoded& other) const requires std::equality_comparable<T> {
        return raw_ == other.raw_ && value_ == other.value_;
    }

private:
    PercentEncoded(std::string raw, T value) : raw_(std::move(raw)), value_(std::move(value)) {}

    std::string raw_;
    T value_;
};

}  // namespace TevoKit
