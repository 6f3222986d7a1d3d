#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Hashing.hpp"
#include "Platform/Base/Text.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

namespace TevoKit {

// A key and an optional text value: what headers and parameters share. An absent value differs from
// every text, the empty one included.
template <class Derived, class KeyType>
class HTTPField {
public:
    using Key = KeyType;

    Key key;
    std::optional<std::string> value;

    HTTPField(Key key, std::optional<std::string> value) : key(std::move(key)), value(std::move(value)) {}
    // Numbers are stored in their decimal text form.
    template <std::integral Number>
    requires(!std::same_as<Number, bool>) HTTPField(Key key, Number value)
        : key(std::move(key)), value(std::to_string(value)) {}

    // Between two of the same kind, alike on both sides so that the reversed form is no rival.
    friend bool operator==(const Derived& left, const Derived& right) {
        return left.key == right.key && left.value == right.value;
    }
    // Compares the key only, without regard to case.
    bool operator==(std::string_view keyText) const { return key.lowercased() == Base::lowercased(keyText); }

    void encode(Foundation::Encoder& encoder) const {
        auto container = encoder.container();
        container.encode(key, "key");
        container.encodeIfPresent(value, "value");
    }
    static Derived decode(Foundation::Decoder& decoder) {
        auto container = decoder.container();
        return Derived(container.decode<Key>("key"), container.decodeIfPresent<std::string>("value"));
    }
};

}  // namespace TevoKit

#define TEVOKIT_HTTP_FIELD_HASH(Field)                                                                        \
    template <>                                                                                               \
    struct std::hash<Field> {                                                                                 \
        std::size_t operator()(const Field& field) const { return Base::hashValues(field.key, field.value); } \
    }
