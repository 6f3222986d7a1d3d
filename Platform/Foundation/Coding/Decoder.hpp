#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/CodingError.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/CodingOptions.hpp"
#include "Platform/Foundation/Coding/CodingScalar.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "Platform/Foundation/Coding/ValueLocation.hpp"

namespace Foundation {

template <class T>
struct Coding;

class KeyedDecodingContainer;
class UnkeyedDecodingContainer;
class SingleValueDecodingContainer;

// Reads one value out of a value tree, strictly: a boolean is not a number, a fraction is not an
// integer, a string is not a number. Decoders and containers are cheap to copy and valid while the
// tree they read lives. Include "Platform/Foundation/Coding/Codable.hpp" to decode values.
class PLATFORM_API Decoder {
public:
    template <class T>
    static T decodeTree(const Value& tree, const CodingOptions& options);

    std::vector<CodingKey> codingPath() const { return path_.keys(); }
    const CodingUserInfo& userInfo() const { return options_->userInfoOrEmpty(); }

    KeyedDecodingContainer container() const;
    UnkeyedDecodingContainer unkeyedContainer() const;
    SingleValueDecodingContainer singleValueContainer() const;

    // Reads a scalar at a location; the one place that decides what each scalar accepts.
    template <class T>
    static T unbox(const Value& value, const CodingOptions& options, const ValueLocation& location);

private:
    friend class KeyedDecodingContainer;
    friend class UnkeyedDecodingContainer;
    friend class SingleValueDecodingContainer;

    Decoder(const Value* node, CodingPath path, const CodingOptions* options)
        : node_(node), path_(std::move(path)), options_(options) {}

    static bool unboxBool(const Value& value, const ValueLocation& location);
    static std::int64_t unboxSigned(const Value& value, std::int64_t min, std::int64_t max, std::string_view type,
                                    const ValueLocation& location);
    static std::uint64_t unboxUnsigned(const Value& value, std::uint64_t max, std::string_view type,
                                       const ValueLocation& location);
    static double unboxReal(const Value& value, bool single, const ValueLocation& location);
    static std::string unboxString(const Value& value, const ValueLocation& location);
    static Data unboxData(const Value& value, const CodingOptions& options, const ValueLocation& location);
    static Date unboxDate(const Value& value, const CodingOptions& options, const ValueLocation& location);

    // Decodes a value of any type found at a location below this decoder's.
    template <class T>
    T decodeAt(const Value& value, const ValueLocation& location) const;

    const Value* node_;
    CodingPath path_;
    const CodingOptions* options_;
};

class PLATFORM_API KeyedDecodingContainer {
public:
    std::vector<CodingKey> codingPath() const { return decoder_.codingPath(); }
    // The keys present, in the order the input holds them.
    std::vector<CodingKey> allKeys() const;
    bool contains(const CodingKey& key) const { return object_->contains(key.stringValue); }
    // Whether the value under the key is null; keyNotFound when there is none.
    bool decodeNil(const CodingKey& key) const { return member(key).isNull(); }

    // keyNotFound when the key is absent, valueNotFound when it holds null.
    template <class T>
    T decode(const CodingKey& key) const {
        return decoder_.decodeAt<T>(member(key), ValueLocation{decoder_.path_, &key});
    }
    // None when the key is absent or holds null; other failures as decode.
    template <class T>
    std::optional<T> decodeIfPresent(const CodingKey& key) const {
        auto value = object_->find(key.stringValue);
        if (!value || value->isNull()) return std::nullopt;
        return decoder_.decodeAt<T>(*value, ValueLocation{decoder_.path_, &key});
    }

    KeyedDecodingContainer nestedContainer(const CodingKey& key) const;
    UnkeyedDecodingContainer nestedUnkeyedContainer(const CodingKey& key) const;
    // A decoder for the value under the key "super", or under the given key.
    Decoder superDecoder() const;
    Decoder superDecoder(const CodingKey& key) const;

private:
    friend class Decoder;
    KeyedDecodingContainer(const Value::Object* object, Decoder decoder)
        : object_(object), decoder_(std::move(decoder)) {}
    const Value& member(const CodingKey& key) const;
    Decoder memberDecoder(const CodingKey& key) const;

    const Value::Object* object_;
    Decoder decoder_;  // the decoder of the object itself
};

class PLATFORM_API UnkeyedDecodingContainer {
public:
    std::vector<CodingKey> codingPath() const { return decoder_.codingPath(); }
    std::size_t count() const { return array_->size(); }
    bool isAtEnd() const { return currentIndex_ >= array_->size(); }
    std::size_t currentIndex() const { return currentIndex_; }

    // Each read moves on by one element, only when it succeeds; valueNotFound at the end.
    template <class T>
    T decode() {
        auto result = decoder_.decodeAt<T>(current(scalarOrValueName<T>()), here());
        ++currentIndex_;
        return result;
    }
    // None at the end or for a null element.
    template <class T>
    std::optional<T> decodeIfPresent() {
        if (isAtEnd() || decodeNil()) return std::nullopt;
        return decode<T>();
    }
    // True, and moves on, when the next element is null.
    bool decodeNil();

    KeyedDecodingContainer nestedContainer();
    UnkeyedDecodingContainer nestedUnkeyedContainer();
    Decoder superDecoder();

private:
    friend class Decoder;
    UnkeyedDecodingContainer(const Value::Array* array, Decoder decoder)
        : array_(array), decoder_(std::move(decoder)) {}
    template <class T>
    static std::string_view scalarOrValueName() {
        if constexpr (DecodingScalar<T>) {
            return scalarTypeName<T>();
        } else {
            return "Value";
        }
    }
    ValueLocation here() const { return ValueLocation{decoder_.path_, nullptr, static_cast<int>(currentIndex_)}; }
    // The element at the current index; valueNotFound naming `type` when there is none.
    const Value& current(std::string_view type) const;
    Decoder elementDecoder();

    const Value::Array* array_;
    Decoder decoder_;
    std::size_t currentIndex_ = 0;
};

class PLATFORM_API SingleValueDecodingContainer {
public:
    std::vector<CodingKey> codingPath() const { return decoder_.codingPath(); }
    bool decodeNil() const { return decoder_.node_->isNull(); }
    template <class T>
    T decode() const {
        if constexpr (DecodingScalar<T>) {
            return Decoder::unbox<T>(*decoder_.node_, *decoder_.options_, ValueLocation{decoder_.path_});
        } else {
            auto decoder = decoder_;
            return Coding<T>::decode(decoder);
        }
    }

private:
    friend class Decoder;
    explicit SingleValueDecodingContainer(Decoder decoder) : decoder_(std::move(decoder)) {}

    Decoder decoder_;
};

template <class T>
T Decoder::decodeTree(const Value& tree, const CodingOptions& options) {
    Decoder decoder(&tree, CodingPath(), &options);
    return Coding<T>::decode(decoder);
}

template <class T>
T Decoder::unbox(const Value& value, const CodingOptions& options, const ValueLocation& location) {
    if constexpr (std::is_same_v<T, bool>) {
        return unboxBool(value, location);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return static_cast<T>(unboxSigned(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                          scalarTypeName<T>(), location));
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(unboxUnsigned(value, std::numeric_limits<T>::max(), scalarTypeName<T>(), location));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(unboxReal(value, std::is_same_v<T, float>, location));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return unboxString(value, location);
    } else if constexpr (std::is_same_v<T, Data>) {
        return unboxData(value, options, location);
    } else if constexpr (std::is_same_v<T, Date>) {
        return unboxDate(value, options, location);
    } else {
        static_assert(std::is_same_v<T, Value>);
        return value;
    }
}

template <class T>
T Decoder::decodeAt(const Value& value, const ValueLocation& location) const {
    if constexpr (DecodingScalar<T>) {
        return unbox<T>(value, *options_, location);
    } else {
        auto key = location.key ? *location.key : CodingKey::index(*location.position);
        Decoder nested(&value, location.container.appending(std::move(key)), options_);
        return Coding<T>::decode(nested);
    }
}

}  // namespace Foundation
