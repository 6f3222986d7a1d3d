#pragma once

// The coding machinery records are written with. A type opts in with two members:
//
//   struct Token {
//       std::string jwt;
//       std::optional<std::int64_t> expiresIn;
//       Foundation::Date issued;
//
//       void encode(Foundation::Encoder& encoder) const {
//           auto container = encoder.container();
//           container.encode(jwt, "jwt");
//           container.encodeIfPresent(expiresIn, "expires_in");
//           container.encode(issued, "issued");
//       }
//       static Token decode(Foundation::Decoder& decoder) {
//           auto container = decoder.container();
//           return {container.decode<std::string>("jwt"), container.decodeIfPresent<std::int64_t>("expires_in"),
//                   container.decode<Foundation::Date>("issued")};
//       }
//   };
//
// A plain record whose keys are its field names needs only `CODABLE(Token, jwt, expiresIn, issued)` in its body.
// Then: `Foundation::JSONEncoder().encode(token)`, `Foundation::JSONDecoder().decode<Token>(data)`.
// bool, every integer width (range-checked), float, double, std::string, Data, Date, Value, std::optional,
// std::vector and maps with text keys code out of the box; Coding<T> may be specialised for other types.

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/Coding/Encoder.hpp"

namespace Foundation {

// How values of a type are coded: by default through the type's own members.
template <class T>
struct Coding {
    static void encode(const T& value, Encoder& encoder) requires requires { value.encode(encoder); }
    { value.encode(encoder); }
    static T decode(Decoder& decoder) requires requires {
        { T::decode(decoder) } -> std::same_as<T>;
    }
    { return T::decode(decoder); }
};

template <class T>
concept Encodable = requires(const T& value, Encoder& encoder) {
    Coding<T>::encode(value, encoder);
};

template <class T>
concept Decodable = requires(Decoder& decoder) {
    { Coding<T>::decode(decoder) } -> std::same_as<T>;
};

template <class T>
concept Codable = Encodable<T> && Decodable<T>;

template <class T>
requires DecodingScalar<T>
struct Coding<T> {
    static void encode(const T& value, Encoder& encoder) { encoder.singleValueContainer().encode(value); }
    static T decode(Decoder& decoder) { return decoder.singleValueContainer().decode<T>(); }
};

// Absent is null.
template <class T>
struct Coding<std::optional<T>> {
    static void encode(const std::optional<T>& value, Encoder& encoder) {
        auto container = encoder.singleValueContainer();
        if (value) {
            container.encode(*value);
        } else {
            container.encodeNil();
        }
    }
    static std::optional<T> decode(Decoder& decoder) {
        auto container = decoder.singleValueContainer();
        if (container.decodeNil()) return std::nullopt;
        return container.decode<T>();
    }
};

template <class T>
struct Coding<std::vector<T>> {
    static void encode(const std::vector<T>& values, Encoder& encoder) {
        auto container = encoder.unkeyedContainer();
        for (const auto& value : values) container.encode(value);
    }
    static std::vector<T> decode(Decoder& decoder) {
        auto container = decoder.unkeyedContainer();
        std::vector<T> values;
        values.reserve(container.count());
        while (!container.isAtEnd()) values.push_back(container.decode<T>());
        return values;
    }
};

// Maps with text keys code as keyed records.
template <class Map>
struct MapCoding {
    using Element = typename Map::mapped_type;
    static void encode(const Map& values, Encoder& encoder) {
        auto container = encoder.container();
        for (const auto& [key, value] : values) container.encode(value, key);
    }
    static Map decode(Decoder& decoder) {
        auto container = decoder.container();
        Map values;
        for (const auto& key : container.allKeys()) values.emplace(key.stringValue, container.decode<Element>(key));
        return values;
    }
};

template <class T>
struct Coding<std::map<std::string, T>> : MapCoding<std::map<std::string, T>> {};
template <class T>
struct Coding<std::unordered_map<std::string, T>> : MapCoding<std::unordered_map<std::string, T>> {};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A record field: optional fields are left out when absent and read as absent when missing or null.
template <class T>
void encodeField(KeyedEncodingContainer& container, const char* key, const T& value) {
    if constexpr (IsOptional<T>::value) {
        container.encodeIfPresent(value, key);
    } else {
        container.encode(value, key);
    }
}

template <class T>
T decodeField(const KeyedDecodingContainer& container, const char* key) {
    if constexpr (IsOptional<T>::value) {
        return container.decodeIfPresent<typename T::value_type>(key);
    } else {
        return container.decode<T>(key);
    }
}

}  // namespace detail
}  // namespace Foundation

// Runs `macro(argument)` for each argument (up to 64).
#define CODING_PARENS ()
#define CODING_EXPAND(...) CODING_EXPAND3(CODING_EXPAND3(CODING_EXPAND3(CODING_EXPAND3(__VA_ARGS__))))
#define CODING_EXPAND3(...) CODING_EXPAND2(CODING_EXPAND2(CODING_EXPAND2(CODING_EXPAND2(__VA_ARGS__))))
#define CODING_EXPAND2(...) CODING_EXPAND1(CODING_EXPAND1(CODING_EXPAND1(CODING_EXPAND1(__VA_ARGS__))))
#define CODING_EXPAND1(...) __VA_ARGS__
#define CODING_FOR_EACH(macro, ...) __VA_OPT__(CODING_EXPAND(CODING_FOR_EACH_NEXT(macro, __VA_ARGS__)))
#define CODING_FOR_EACH_NEXT(macro, first, ...) \
    macro(first) __VA_OPT__(CODING_FOR_EACH_AGAIN CODING_PARENS(macro, __VA_ARGS__))
#define CODING_FOR_EACH_AGAIN() CODING_FOR_EACH_NEXT

#define CODING_ENCODE_FIELD(field) ::Foundation::detail::encodeField(container, #field, field);
#define CODING_DECODE_FIELD(field) \
    ::Foundation::detail::decodeField<std::remove_cv_t<decltype(Self::field)>>(container, #field),
#define CODING_ASSIGN_FIELD(field) \
    value.field = ::Foundation::detail::decodeField<std::remove_cv_t<decltype(Self::field)>>(container, #field);

// Gives a plain record encode and decode members with its field names as keys, in the order given.
// Aggregates are built from the fields in order (list every field, in declaration order); other types
// are default-constructed and then assigned.
#define CODABLE(Type, ...)                                                      \
    void encode(::Foundation::Encoder& encoder) const {                         \
        auto container = encoder.container();                                   \
        CODING_FOR_EACH(CODING_ENCODE_FIELD, __VA_ARGS__)                       \
    }                                                                           \
    static Type decode(::Foundation::Decoder& decoder) {                        \
        auto container = decoder.container();                                   \
        return [&]<class Self>(std::type_identity<Self>) {                      \
            if constexpr (std::is_aggregate_v<Self>) {                          \
                return Self{CODING_FOR_EACH(CODING_DECODE_FIELD, __VA_ARGS__)}; \
            } else {                                                            \
                Self value;                                                     \
                CODING_FOR_EACH(CODING_ASSIGN_FIELD, __VA_ARGS__)               \
                return value;                                                   \
            }                                                                   \
        }(std::type_identity<Type>{});                                          \
    }
