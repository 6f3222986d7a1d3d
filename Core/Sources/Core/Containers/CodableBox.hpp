#pragma once

#include "Platform/Foundation/Coding/Codable.hpp"

namespace Core {

// Codes a bare value as a record with the one key "value".
template <class T>
struct CodableBox {
    T value;

    explicit CodableBox(T value) : value(std::move(value)) {}

    void encode(Foundation::Encoder& encoder) const { encoder.container().encode(value, "value"); }
    static CodableBox decode(Foundation::Decoder& decoder) {
        return CodableBox(decoder.container().decode<T>("value"));
    }
};

}  // namespace Core
