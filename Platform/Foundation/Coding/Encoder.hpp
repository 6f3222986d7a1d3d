#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Export.hpp"
#include "Platform/Foundation/Coding/CodingKey.hpp"
#include "Platform/Foundation/Coding/CodingOptions.hpp"
#include "Platform/Foundation/Coding/CodingScalar.hpp"
#include "Platform/Foundation/Coding/Value.hpp"
#include "Platform/Foundation/Coding/ValueLocation.hpp"

namespace Foundation {

template <class T>
struct Coding;

class KeyedEncodingContainer;
class UnkeyedEncodingContainer;
class SingleValueEncodingContainer;

// Builds the value tree of one value; JSON and property lists then only write the tree out.
// An encoder and its containers are valid while the encode call that handed them out runs.
// Include "Platform/Foundation/Coding/Codable.hpp" to encode values.
class PLATFORM_API Encoder {
public:
    template <class T>
    static Value encodeTree(const T& value, const CodingOptions& options);

    std::vector<CodingKey> codingPath() const { return path_.keys(); }
    const CodingUserInfo& userInfo() const { return options_->userInfoOrEmpty(); }

    KeyedEncodingContainer container();
    UnkeyedEncodingContainer unkeyedContainer();
    SingleValueEncodingContainer singleValueContainer();

private:
    friend class KeyedEncodingContainer;
    friend class UnkeyedEncodingContainer;
    friend class SingleValueEncodingContainer;

    // Where the encoder writes: the whole tree, or one place of an array or object that may still grow
    // (so the place is found again by position, never kept as a pointer into the parent).
    struct Slot {
        Value* root = nullptr;
        Value::Array* array = nullptr;
        Value::Object* object = nullptr;
        std::size_t position = 0;
        Value& resolve() const;
    };

    Encoder(Slot slot, CodingPath path, const CodingOptions* options, std::vector<Value>* replaced)
        : slot_(slot), path_(std::move(path)), options_(options), replaced_(replaced) {}

    // Writes over a place of the tree. An array or object written over is kept until the run ends, since a
    // container handed out for it may still write into it; the later write is the one in the tree.
    void overwrite(Value& target, Value value) const;

    // The scalar as this run writes it: dates and bytes by the run's options. `at` names it in an error.
    template <class T>
    Value box(const T& value, const ValueLocation& at) const;
    Value boxDate(const Date& date, const ValueLocation& at) const;
    Value boxData(const Data& data) const;

    Slot slot_;
    CodingPath path_;
    const CodingOptions* options_;
    std::vector<Value>* replaced_;
};

class PLATFORM_API KeyedEncodingContainer {
public:
    std::vector<CodingKey> codingPath() const { return encoder_.codingPath(); }

    // Writes the value under the key; a key written twice keeps its first position and the last value.
    template <class T>
    void encode(const T& value, const CodingKey& key);
    // Writes nothing when the value is absent.
    template <class T>
    void encodeIfPresent(const std::optional<T>& value, const CodingKey& key) {
        if (value) encode(*value, key);
    }
    void encodeNil(const CodingKey& key);

    KeyedEncodingContainer nestedContainer(const CodingKey& key);
    UnkeyedEncodingContainer nestedUnkeyedContainer(const CodingKey& key);
    // An encoder for the value under the key "super", or under the given key.
    Encoder superEncoder();
    Encoder superEncoder(const CodingKey& key);

private:
    friend class Encoder;
    friend class UnkeyedEncodingContainer;
    KeyedEncodingContainer(Value::Object* object, Encoder encoder) : object_(object), encoder_(std::move(encoder)) {}
    Encoder memberEncoder(const CodingKey& key);
    void put(const CodingKey& key, Value value);

    Value::Object* object_;
    Encoder encoder_;  // the encoder of the object itself: its path and options
};

class PLATFORM_API UnkeyedEncodingContainer {
public:
    std::vector<CodingKey> codingPath() const { return encoder_.codingPath(); }
    std::size_t count() const { return array_->size(); }

    template <class T>
    void encode(const T& value);
    void encodeNil();

    KeyedEncodingContainer nestedContainer();
    UnkeyedEncodingContainer nestedUnkeyedContainer();
    Encoder superEncoder();

private:
    friend class Encoder;
    friend class KeyedEncodingContainer;
    UnkeyedEncodingContainer(Value::Array* array, Encoder encoder) : array_(array), encoder_(std::move(encoder)) {}
    Encoder elementEncoder();

    Value::Array* array_;
    Encoder encoder_;
};

class PLATFORM_API SingleValueEncodingContainer {
public:
    std::vector<CodingKey> codingPath() const { return encoder_.codingPath(); }

    template <class T>
    void encode(const T& value);
    void encodeNil();

private:
    friend class Encoder;
    explicit SingleValueEncodingContainer(Encoder encoder) : encoder_(std::move(encoder)) {}

    Encoder encoder_;
};

template <class T>
Value Encoder::encodeTree(const T& value, const CodingOptions& options) {
    Value root;
    std::vector<Value> replaced;
    Encoder encoder(Slot{&root}, CodingPath(), &options, &replaced);
    Coding<T>::encode(value, encoder);
    return root;
}

template <class T>
Value Encoder::box(const T& value, const ValueLocation& at) const {
    if constexpr (std::is_same_v<T, Date>) {
        return boxDate(value, at);
    } else if constexpr (std::is_same_v<T, Data>) {
        return boxData(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, Value>) {
        return Value(std::string_view(value));
    } else {
        return Value(value);
    }
}

template <class T>
void KeyedEncodingContainer::encode(const T& value, const CodingKey& key) {
    if constexpr (CodingScalar<T>) {
        put(key, encoder_.box(value, ValueLocation{encoder_.path_, &key}));
    } else {
        auto member = memberEncoder(key);
        Coding<T>::encode(value, member);
    }
}

template <class T>
void UnkeyedEncodingContainer::encode(const T& value) {
    if constexpr (CodingScalar<T>) {
        array_->push_back(
            encoder_.box(value, ValueLocation{encoder_.path_, nullptr, static_cast<int>(array_->size())}));
    } else {
        auto element = elementEncoder();
        Coding<T>::encode(value, element);
    }
}

template <class T>
void SingleValueEncodingContainer::encode(const T& value) {
    if constexpr (CodingScalar<T>) {
        encoder_.overwrite(encoder_.slot_.resolve(), encoder_.box(value, ValueLocation{encoder_.path_}));
    } else {
        Coding<T>::encode(value, encoder_);
    }
}

}  // namespace Foundation
